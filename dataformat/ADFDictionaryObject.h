// CADFDictionaryObject: the stored object of a data-format dictionary (kind 400). Its export asks which
// related kinds travel with it (dialog 347), and a new name reaches the map rule usages, map syntax rows and
// map references that name it.
#pragma once

#include "core/EDIObject.h"

class CADFDictionaryObject : public CEDIObject {
    DECLARE_DYNCREATE(CADFDictionaryObject)

public:
    // Cancel fails the export; OK adds the record-ID infos and, when asked, the code lists.
    BOOL GetExportOptions(ExportOptions& options, CEIFile* file, CEDIObRow* row) override;
    BOOL RenameRecord(CEDIObRow* oldRow, CEDIObRow* newRow) override;
};
