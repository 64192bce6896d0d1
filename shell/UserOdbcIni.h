// The user's own odbc.ini: the file unixODBC reads the current user's data sources from.
#pragma once

#include <string>

// ODBCINI when it is set, else ~/.odbc.ini.
std::string UserOdbcIniPath();
