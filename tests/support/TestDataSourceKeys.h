// The keys of a data source registered for a test or benchmark connection string.
#pragma once

#include "platform/odbc/DataSources.h"

#include <string>

// The keys of a data source for a test connection string, its login kept (the throwaway server's login is
// no secret); for PostgreSQL the user and password also under the names psqlODBC reads them by.
DataSourceKeys TestDataSourceKeys(const std::string& connect, bool postgres);
