// IExportRecordWriter: writes a row's own export record, field by field in the object's export order, into
// an open export file in that file's layout. The export files provide it and the composition root installs
// it; until then no record can be written.
#pragma once

#include "platform/base/Types.h"

class CEDIObRow;
class CEIFile;

class IExportRecordWriter {
public:
    virtual ~IExportRecordWriter() = default;
    // FALSE after a reported failure or when the user stopped the export (the record is then left empty).
    virtual BOOL WriteRecord(CEIFile& file, CEDIObRow& row) = 0;
};

// The installed writer, or nullptr.
IExportRecordWriter* GetExportRecordWriter();
void SetExportRecordWriter(IExportRecordWriter* writer);
