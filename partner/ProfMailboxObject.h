// CProfMailboxObject: the stored object of a mailbox profile (kind 101). Its export asks which related kinds
// travel with it (dialog 120); Cancel fails the export and appends nothing.
#pragma once

#include "core/EDIObject.h"

class CProfMailboxObject : public CEDIObject {
    DECLARE_DYNCREATE(CProfMailboxObject)

public:
    BOOL GetExportOptions(ExportOptions& options, CEIFile* file, CEDIObRow* row) override;
};
