// CStdTranObject: the stored object of an EDI standard transaction (kind 301). Its segment usages and notes
// live under its dictionary and id: they go with it when it is deleted or renamed, and an import that
// rewrites it replaces them. A rename also carries the map rules and map rows that name it, and the maps of
// its own dictionary made for it with their receive usages.
#pragma once

#include "standards/StdPartObject.h"

class CStdTranObject : public CStdPartObject {
    DECLARE_DYNCREATE(CStdTranObject)

public:
    // Dialog 346: the envelope profiles, the envelope standard and the code lists as ticked, then always the
    // dictionary's own definitions.
    BOOL GetExportOptions(ExportOptions& options, CEIFile* file, CEDIObRow* row) override;
    BOOL RenameRecord(CEDIObRow* oldRow, CEDIObRow* newRow) override;

protected:
    int GetNotesKind() const override;
};
