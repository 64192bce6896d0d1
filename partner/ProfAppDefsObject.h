// CProfAppDefsObject: the stored object of a application defaults profile (kind 103). Its export asks which
// related kinds travel with it (dialog 118); Cancel fails the export and appends nothing.
#pragma once

#include "core/EDIObject.h"

class CProfAppDefsObject : public CEDIObject {
    DECLARE_DYNCREATE(CProfAppDefsObject)

public:
    BOOL GetExportOptions(ExportOptions& options, CEIFile* file, CEDIObRow* row) override;
};
