// Building and throwing CDBException from ODBC diagnostics.
#pragma once

#include "platform/base/Exceptions.h"
#include "platform/odbc/Odbc.h"

#include <string>

class CDatabase;

// Fills the exception's state, native code and text from the diagnostic records of the statement, else of
// the database's connection, else of the environment. For the recordset's own error numbers the text is
// the number's description.
void BuildErrorString(CDBException& e, CDatabase* pdb, HSTMT hstmt);

// A CDBException for the return code, filled as BuildErrorString does.
CDBException MakeDBException(RETCODE nRetCode, CDatabase* pdb, HSTMT hstmt);

[[noreturn]] void AfxThrowDBException(RETCODE nRetCode, CDatabase* pdb, HSTMT hstmt);

// True when the SQLSTATE says the connection is gone, so the caller reconnects instead of reporting.
bool IsConnectionLostState(const std::string& sqlState);
