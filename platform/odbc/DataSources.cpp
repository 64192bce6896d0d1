#include "platform/odbc/DataSources.h"

#include <cstring>

// odbcinst.h wants these Windows types too (HWND for its setup dialogs, never shown here).
using HWND = void*;
using LPDWORD = DWORD*;
using LPCWSTR = const WCHAR*;
#include <odbcinst.h>

std::vector<DataSourceInfo> EnumDataSources(SQLUSMALLINT direction) {
    std::vector<DataSourceInfo> sources;
    SQLCHAR name[SQL_MAX_DSN_LENGTH + 1];
    SQLCHAR description[1024];
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT descriptionLength = 0;
    while (SQL_SUCCEEDED(SQLDataSources(AfxGetHENV(), direction, name, sizeof name, &nameLength, description,
                                        sizeof description, &descriptionLength))) {
        sources.push_back({reinterpret_cast<const char*>(name), reinterpret_cast<const char*>(description)});
        direction = SQL_FETCH_NEXT;
    }
    return sources;
}

std::string GetOdbcIniString(const std::string& dataSource, const std::string& key) {
    char value[1024] = {};
    SQLGetPrivateProfileString(dataSource.c_str(), key.c_str(), "", value, sizeof value, "odbc.ini");
    return std::string(value, strnlen(value, sizeof value));
}
