// The data sources the driver manager knows (user and system odbc.ini, honouring ODBCINI) and the
// values of their sections.
#pragma once

#include "platform/odbc/Odbc.h"

#include <optional>
#include <string>
#include <utility>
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

// The files the driver manager reads data sources from: the user's (ODBCINI when set, else .odbc.ini in
// the home directory of the account in the password database, whatever $HOME says) and the system's.
std::string UserDataSourceFile();
std::string SystemDataSourceFile();

// The value of `key` in the user data source `dsn`; nullopt when the key or the data source is missing.
std::optional<std::string> GetUserDataSourceValue(const std::string& dsn, const std::string& key);

using DataSourceKeys = std::vector<std::pair<std::string, std::string>>;
// Gives the user data source `dsn` these keys through the driver manager's installer, which writes the
// file the driver manager reads (UserDataSourceFile()); a new data source is registered with the driver
// its "Driver" key names. Other keys of the section are kept, and nothing is written when every value is
// already there; returns whether something was. Throws std::runtime_error with the installer's reason when
// the file cannot be written.
bool WriteUserDataSource(const std::string& dsn, const DataSourceKeys& keys);
