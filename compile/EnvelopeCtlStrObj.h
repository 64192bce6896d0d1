// CEnvelopeCtlStrObj: the stored object of an envelope standard's control string (kind 704), compiled by
// the envelope standard's editor. Like a map's control string it travels in tagged export files only.
#pragma once

#include "core/EDIObject.h"

class CEnvelopeCtlStrObj : public CEDIObject {
    DECLARE_DYNCREATE(CEnvelopeCtlStrObj)

public:
    int GetCompileObjectType() override;
    // A fixed or comma-separated export file is refused with 16881 before anything is written.
    BOOL GetExportOptions(ExportOptions& options, CEIFile* file, CEDIObRow* row) override;
};
