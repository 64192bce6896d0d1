// Data sources in the user's odbc.ini: the file unixODBC reads for user DSNs.
#pragma once

#include "shell/UserOdbcIni.h"

#include <string>
#include <utility>
#include <vector>

using OdbcIniKeys = std::vector<std::pair<std::string, std::string>>;

// Gives the section `dsn` these keys (other keys of the section are kept). The file is written only when
// a value changes; returns whether it was. Throws CFileException when the file cannot be read or written,
// std::invalid_argument when a name or value cannot stand in an INI line.
bool RegisterDataSource(const std::string& iniPath, const std::string& dsn, const OdbcIniKeys& keys);
