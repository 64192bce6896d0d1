// Descriptions of the recordset's own error numbers (see DBErrors.h), as a CDBException shows them.
#pragma once

#include "platform/odbc/DBErrors.h"

// Pairs each recordset error number with a fixed sentence, so that code holding only the number
// can show a readable reason. The rows carry their own code and are found by comparing it, not by
// position, so their order is free. A number without a row has no text here, and a lookup has to
// cope with that.
struct RecordsetErrorTextEntry {
    short code;
    const char* text;
};

// Inline, so every source file that includes the header shares one table.
inline constexpr RecordsetErrorTextEntry kRecordsetErrorTexts[] = {
    {AFX_SQL_ERROR_RECORDSET_FORWARD_ONLY, "The recordset only moves forward."},
    {AFX_SQL_ERROR_FIELD_SCHEMA_MISMATCH, "The recordset's bound fields do not match its field count."},
    {AFX_SQL_ERROR_ILLEGAL_MODE, "Update was called without AddNew or Edit."},
    {AFX_SQL_ERROR_NO_CURRENT_RECORD, "There is no current record."},
    {AFX_SQL_ERROR_NO_ROWS_AFFECTED,
     "No row was changed: the record was changed or deleted by someone else."},
    {AFX_SQL_ERROR_RECORDSET_READONLY, "The recordset is read-only."},
    {AFX_SQL_ERROR_DYNASET_NOT_SUPPORTED, "The ODBC driver does not support dynasets."},
    {AFX_SQL_ERROR_SNAPSHOT_NOT_SUPPORTED, "The ODBC driver does not support snapshots."},
    {AFX_SQL_ERROR_ROW_UPDATE_NOT_SUPPORTED, "The recordset does not know the key columns of its table."},
    {AFX_SQL_ERROR_LOCK_MODE_NOT_SUPPORTED, "The ODBC driver does not support the requested locking mode."},
};
