// CADFDictionaryObject: the stored object of a data-format dictionary (kind 400). Its export asks which
// related kinds travel with it (dialog 347), and a new name reaches the map rule usages, map syntax rows and
// map references that name it. An import that replaces a stored dictionary clears the stored items of the
// old one in the save that deletes its row, since the import then inserts the file's items without looking.
#pragma once

#include "core/EDIObject.h"

#include <functional>
#include <string>

class CADFDictionaryObject : public CEDIObject {
    DECLARE_DYNCREATE(CADFDictionaryObject)

public:
    // Cancel fails the export; OK adds the record-ID infos and, when asked, the code lists.
    BOOL GetExportOptions(ExportOptions& options, CEIFile* file, CEDIObRow* row) override;
    BOOL RenameRecord(CEDIObRow* oldRow, CEDIObRow* newRow) override;
    // The base; when an import replaces the row, its stored items are cleared when the row is next saved.
    BOOL DeleteRecord() override;
    // A step run first in every save, inside its transaction (the copybook import clears the rows it
    // replaces there); none for nothing. FALSE from the step fails the save.
    void SetBeforeWrite(std::function<BOOL()> step) { m_beforeWrite = std::move(step); }
    BOOL Save(BOOL unlock) override;
    BOOL CommitRows() override;
    // A row that goes takes its request to clear the stored items with it.
    void DetachRow(CEDIObRow* row) override;

private:
    // One statement per item table, by the dictionary's name.
    BOOL ClearStoredItems();

    std::function<BOOL()> m_beforeWrite;
    // The replaced row whose stored items the next save clears, and its name as it was asked for.
    CEDIObRow* m_pReplacedRow = nullptr;
    std::string m_strReplacedName;
};
