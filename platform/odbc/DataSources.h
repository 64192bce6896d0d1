// The data sources the driver manager knows (user and system odbc.ini, honouring ODBCINI) and the
// values of their sections.
#pragma once

#include "platform/odbc/Odbc.h"

#include <string>
#include <vector>

struct DataSourceInfo {
    std::string name;
    std::string description; // the driver's description
};

// direction SQL_FETCH_FIRST lists user and system data sources, SQL_FETCH_FIRST_USER or
// SQL_FETCH_FIRST_SYSTEM only one kind.
std::vector<DataSourceInfo> EnumDataSources(SQLUSMALLINT direction = SQL_FETCH_FIRST);

// The value of `key` in the data source's section of "odbc.ini" (the user's file first, then the system's);
// empty when there is none.
std::string GetOdbcIniString(const std::string& dataSource, const std::string& key);
