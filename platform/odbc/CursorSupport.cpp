/*
 * Settles a recordset's cursor in two steps: the scroll options rule out a missing one before the
 * open, and the granted type shows a substitution afterwards.
 */
#include "platform/odbc/CursorSupport.h"

#include "platform/odbc/Recordset.h"

CursorChoice ChooseCursor(UINT openType, SQLUINTEGER scrollOptions) {
    switch (openType) {
    case CRecordset::dynaset:
        return {SQL_CURSOR_KEYSET_DRIVEN,
                short((scrollOptions & SQL_SO_KEYSET_DRIVEN) ? 0 : AFX_SQL_ERROR_DYNASET_NOT_SUPPORTED)};
    case CRecordset::snapshot:
        return {SQL_CURSOR_STATIC,
                short((scrollOptions & SQL_SO_STATIC) ? 0 : AFX_SQL_ERROR_SNAPSHOT_NOT_SUPPORTED)};
    // Not checked against the scroll options, so error stays 0 even when the driver lacks it.
    case CRecordset::dynamic:
        return {SQL_CURSOR_DYNAMIC, 0};
    default:
        return {SQL_CURSOR_FORWARD_ONLY, 0};
    }
}

short CheckGrantedCursor(UINT openType, SQLULEN granted) {
    if (openType == CRecordset::dynaset && granted != SQL_CURSOR_KEYSET_DRIVEN)
        return AFX_SQL_ERROR_DYNASET_NOT_SUPPORTED;
    if (openType == CRecordset::snapshot && granted != SQL_CURSOR_STATIC)
        return AFX_SQL_ERROR_SNAPSHOT_NOT_SUPPORTED;
    // Dynamic and forward-only types end here whatever was granted.
    return 0;
}
