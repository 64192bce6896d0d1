// The class library's own recordset error numbers beyond those in platform/base/Exceptions.h, raised where
// the driver itself reports no ODBC failure, and the texts a CDBException carries for each.
#pragma once

#include "platform/base/Exceptions.h"

inline constexpr short AFX_SQL_ERROR_RECORDSET_FORWARD_ONLY = 1002;
inline constexpr short AFX_SQL_ERROR_FIELD_SCHEMA_MISMATCH = 1004;
inline constexpr short AFX_SQL_ERROR_ILLEGAL_MODE = 1005;
inline constexpr short AFX_SQL_ERROR_NO_CURRENT_RECORD = 1007;
inline constexpr short AFX_SQL_ERROR_NO_ROWS_AFFECTED = 1008;
inline constexpr short AFX_SQL_ERROR_ROW_UPDATE_NOT_SUPPORTED = 1017;

// The description of one of the numbers above or in Exceptions.h; nullptr for any other value.
const char* RecordsetErrorText(short code);
