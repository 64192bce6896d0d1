// The embedded default of a running-program test made from scratch: the configuration and one new SQLite
// system registered under the given name, handed back open for the test's own rows.
#pragma once

#include "platform/odbc/Database.h"
#include "tools/schema/DatabaseSetup.h"
#include "tools/schema/OdbcIniRegistry.h"

#include <filesystem>
#include <memory>
#include <string>

// Adds the system to the data folder as it stands (a test may make several).
inline std::unique_ptr<CDatabase> CreateSqliteSystem(const std::string& system) {
    DatabaseSetup::CreateSqlite(DatabaseSetup::DefaultDataFolder(), {system, "", DatabaseSetup::LoginName()});
    auto db = std::make_unique<CDatabase>();
    db->OpenEx("DSN=" + system);
    return db;
}

// Empties the data folder first, so nothing of an earlier test is left.
inline std::unique_ptr<CDatabase> FreshSqliteSystem(const std::string& system) {
    std::filesystem::remove_all(DatabaseSetup::DefaultDataFolder());
    return CreateSqliteSystem(system);
}
