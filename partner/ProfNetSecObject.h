// CProfNetSecObject: the stored object of a network security profile (kind 106). Its export asks which
// related kinds travel with it (dialog 121); Cancel fails the export and appends nothing.
#pragma once

#include "core/EDIObject.h"

class CProfNetSecObject : public CEDIObject {
    DECLARE_DYNCREATE(CProfNetSecObject)

public:
    BOOL GetExportOptions(ExportOptions& options, CEIFile* file, CEDIObRow* row) override;
};
