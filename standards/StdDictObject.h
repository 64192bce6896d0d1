// CStdDictObject: the stored object of an EDI standard dictionary (kind 300). Its name may not be one of
// the reserved envelope-standard names, a new name has at most 8 characters, its export asks which related
// kinds travel with it (dialog 108), and a new name reaches its members and the map rule usages, map syntax
// rows and map references that name it.
#pragma once

#include "editor/MemberOwnerObject.h"

class CStdDictObject : public CMemberOwnerObject {
    DECLARE_DYNCREATE(CStdDictObject)

public:
    // The longest name a new, copied or renamed dictionary takes.
    static constexpr int kNewNameLength = 8;

    // 15218 for the names E, I, T, U and X (exactly these capitals).
    BOOL ValidateRow(CEDIObRow* row) override;
    int GetFieldLength(int field, CEDIObRow* row) override;
    // Cancel fails the export; OK adds the envelope standard, the code lists and the envelope profile of the
    // dictionary's envelope type, as ticked.
    BOOL GetExportOptions(ExportOptions& options, CEIFile* file, CEDIObRow* row) override;
    BOOL RenameRecord(CEDIObRow* oldRow, CEDIObRow* newRow) override;
};
