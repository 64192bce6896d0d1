// CEIRecordWriter: a row's export record written through the export file's own formatter, one field after
// another; window messages are dispatched before each field, so "Stop" is heard in a long export.
#pragma once

#include "core/ExportRecordWriter.h"

class CEIRecordWriter : public IExportRecordWriter {
public:
    BOOL WriteRecord(CEIFile& file, CEDIObRow& row) override;
};
