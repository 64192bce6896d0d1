#include "platform/odbc/Odbc.h"

#include "platform/base/Exceptions.h"

namespace {
// Freed at exit so leak checkers stay quiet; every connection is closed by then.
struct Environment {
    SQLHENV handle = SQL_NULL_HENV;
    Environment() {
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &handle)))
            throw CDBException(SQL_ERROR, "", 0, "The ODBC driver manager could not be loaded.");
        SQLSetEnvAttr(handle, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    }
    ~Environment() { SQLFreeHandle(SQL_HANDLE_ENV, handle); }
};
} // namespace

SQLHENV AfxGetHENV() {
    static Environment environment;
    return environment.handle;
}
