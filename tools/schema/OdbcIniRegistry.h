// Registering the client's data sources with the driver manager.
#pragma once

#include "platform/odbc/DataSources.h"

#include <string>

using OdbcIniKeys = DataSourceKeys;

// Gives the user data source `dsn` these keys (other keys of the section are kept), in the file the driver
// manager reads (UserDataSourceFile()). The file is written only when a value changes; returns whether it
// was. Throws std::invalid_argument when a name or value cannot stand in an INI line, std::runtime_error
// when the file cannot be written.
bool RegisterDataSource(const std::string& dsn, const OdbcIniKeys& keys);

// The first of `keys` that the user data source `dsn` holds with another value, as "key=value held", or
// empty when the data source is new or agrees with every key it holds. A data source that holds another
// value reaches another database or logs in as someone else; keys it lacks only complete it.
std::string DifferingKey(const std::string& dsn, const OdbcIniKeys& keys);
