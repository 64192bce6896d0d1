// CProfNetworkObject: the stored object of a network profile (kind 102). Its export asks which related kinds
// travel with it (dialog 210); Cancel fails the export and appends nothing.
#pragma once

#include "core/EDIObject.h"

class CProfNetworkObject : public CEDIObject {
    DECLARE_DYNCREATE(CProfNetworkObject)

public:
    BOOL GetExportOptions(ExportOptions& options, CEIFile* file, CEDIObRow* row) override;
};
