// IUsageExportDialog: dialog 201 "Export Usages" as the export of an object's usages runs it: the stored
// query of the usage kind lists the usages of the exported object and the user picks those that go with
// it. The export-file dialogs implement it and the composition root installs it.
#pragma once

#include "platform/base/Object.h"
#include "platform/base/Types.h"

#include <memory>
#include <string>
#include <vector>

class CEDILogicalDB;

// What the exported object tells about the usages of one kind (CEDIObject::GetUsageExportInfo): the stored
// query that lists them, the key text of the object, the dialog's title and the key index (-1: the query's
// own first condition restricts the list; else its usages are those naming the key as either partner).
struct UsageQuery {
    std::string queryName;
    std::string keyText;
    std::string title;
    int keyIndex = -1;
};

// The usages chosen, in the order of the list: the key values of each, in the query's key columns and
// types. The values belong to the owner (the query that listed them).
struct ChosenUsages {
    std::vector<int> keyColumns;
    std::vector<int> keyTypes;
    std::vector<std::vector<const void*>> keys;
    std::unique_ptr<CObject> owner;
};

class IUsageExportDialog {
public:
    // The dialog's answers besides IDOK and IDCANCEL: the list could not be made, or it was empty.
    static constexpr int kListFailed = IDABORT;
    static constexpr int kNoUsages = IDIGNORE;

    virtual ~IUsageExportDialog() = default;
    // Shows the usages of the kind that the query lists on the system; IDOK with the chosen ones.
    virtual int ChooseUsages(CEDILogicalDB* system, int kind, const UsageQuery& query,
                             ChosenUsages& chosen) = 0;
};

// nullptr until the composition root installs the dialog; an export that asks for usages then fails.
IUsageExportDialog* GetUsageExportDialog();
void SetUsageExportDialog(IUsageExportDialog* dialog);
