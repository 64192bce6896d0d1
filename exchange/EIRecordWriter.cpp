/*
 * Builds one export line for a row in the file's shared record buffer: the format adds each
 * exported field in the owner's order, and the file writes the line once the last field is in.
 */
#include "exchange/EIRecordWriter.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "exchange/EIFile.h"
#include "exchange/EIFormat.h"
#include "services/MessageLog.h"

BOOL CEIRecordWriter::WriteRecord(CEIFile& file, CEDIObRow& row) {
    CEDIObject& owner = *row.GetObject();
    CEIFormat& format = file.GetFormat();
    std::string& record = file.GetRecord();
    record.clear();
    for (int position = 0; position < owner.GetExportFieldCount(); ++position) {
        if (GetMessageLog().PumpStatusMessages()) {
            // A stop discards the half-built record, so nothing of this row is written.
            record.clear();
            return FALSE;
        }
        const int field = owner.GetExportField(position);
        if (!format.FormatField(file, owner, field, row.GetValue(field), record, 0, &row))
            return FALSE;
    }
    return file.WriteLine(record);
}
