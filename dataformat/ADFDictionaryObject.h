// CADFDictionaryObject: the stored object of a data-format dictionary (kind 400). Its export asks which
// related kinds travel with it (dialog 347), and a new name reaches the map rule usages, map syntax rows and
// map references that name it.
#pragma once

#include "core/EDIObject.h"

#include <functional>

class CADFDictionaryObject : public CEDIObject {
    DECLARE_DYNCREATE(CADFDictionaryObject)

public:
    // Cancel fails the export; OK adds the record-ID infos and, when asked, the code lists.
    BOOL GetExportOptions(ExportOptions& options, CEIFile* file, CEDIObRow* row) override;
    BOOL RenameRecord(CEDIObRow* oldRow, CEDIObRow* newRow) override;
    // A step run first in every save, inside its transaction (the copybook import clears the rows it
    // replaces there); none for nothing. FALSE from the step fails the save.
    void SetBeforeWrite(std::function<BOOL()> step) { m_beforeWrite = std::move(step); }
    BOOL Save(BOOL unlock) override;

private:
    std::function<BOOL()> m_beforeWrite;
};
