/*
 * Creates the configuration and definitions databases, as two SQLite files or inside one
 * PostgreSQL database, and registers a data source for each. Both ways run in the same order:
 * check the names and the existing data sources, install the configuration part, list the system
 * in it, install the definitions part, and register last, so that odbc.ini does not name a
 * database whose creation failed. Each Install commits on its own, and its statements skip what is
 * already there, so a run that stopped halfway can be repeated.
 */
#include "tools/schema/DatabaseSetup.h"

#include "platform/base/StrUtil.h"
#include "platform/odbc/Database.h"
#include "shell/OdbcStatement.h"
#include "tools/schema/BuiltInListDocRows.h"
#include "tools/schema/BuiltInReportRows.h"
#include "tools/schema/OdbcIniRegistry.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <stdexcept>
#include <unistd.h>

namespace {

// Equals the VARCHAR(30) that ListSystem casts the name to.
constexpr std::size_t kMaxSystemNameLength = 30;
constexpr const char* kSqliteDriver = "SQLite3";

// Runs a statement whose values are all texts, bound as parameters in marker order.
void ExecuteWithTexts(CDatabase& db, const std::string& sql, std::vector<std::string> values) {
    OdbcStatement(db, sql).Execute(std::move(values));
}

// Adds the built-in stored queries that are not there yet; a row of the same type and name is kept as it
// is, whoever changed it.
void InsertBuiltInQueries(CDatabase& db, const SchemaDdl& ddl) {
    const std::string table = ddl.QualifiedName("TQuery");
    OdbcStatement insert(
        db,
        "INSERT INTO " + table +
            " (QryType, QryName, DESCRIPT, SelColList, SortColList, SortDirList, FltrColList, FltrValList, "
            "FltrPrmtList, FltrOprList, QryFlags) SELECT CAST(? AS INTEGER), CAST(? AS VARCHAR(40)), "
            "CAST(? AS VARCHAR(250)), CAST(? AS VARCHAR(1024)), CAST(? AS VARCHAR(255)), "
            "CAST(? AS VARCHAR(255)), CAST(? AS VARCHAR(1024)), CAST(? AS VARCHAR(2048)), "
            "CAST(? AS VARCHAR(2048)), CAST(? AS VARCHAR(1000)), CAST(? AS INTEGER) WHERE NOT EXISTS "
            "(SELECT 1 FROM " +
            table + " WHERE QryType = CAST(? AS INTEGER) AND QryName = ?)");
    // Thirteen texts for thirteen markers: the eleven column values, then type and name again for
    // the NOT EXISTS test. A new column needs its place in the column list, the SELECT and this
    // list alike.
    for (const StoredQueryRow& row : ConfigurationQueryRows())
        insert.Execute({std::to_string(row.type), row.name, row.description, row.selectColumns,
                        row.sortColumns, row.sortDirections, row.filterColumns, row.filterValues,
                        row.filterPrompts, row.filterOperators, std::to_string(row.flags),
                        std::to_string(row.type), row.name});
}

// An ODBC connection-string value must not be able to end its own entry.
void CheckConnectValue(const std::string& value) {
    if (value.find_first_of(";{}") != std::string::npos)
        throw std::invalid_argument("The path \"" + value +
                                    "\" cannot be used in an ODBC connection string.");
}

std::string SqliteConnect(const std::string& file) {
    CheckConnectValue(file);
    return std::string("Driver=") + kSqliteDriver + ";Database=" + file + ";";
}

void CheckSystem(const SystemSetup& system) {
    if (!IsSystemName(system.name))
        throw std::invalid_argument("\"" + system.name +
                                    "\" cannot be a system name: use up to 30 letters, digits, '_' and '-'.");
    // The user goes into the data source keys, where a line break would end the INI line. An empty
    // user is refused, so the UID key is not written blank.
    if (system.user.empty() || system.user.find_first_of(";{}\r\n") != std::string::npos)
        throw std::invalid_argument("\"" + system.user + "\" cannot be a user ID.");
}

bool IsPasswordKey(const std::string& key) {
    const std::string upper = str::Upper(str::Trim(key));
    return upper == "PWD" || upper == "PASSWORD";
}

bool IsUserKey(const std::string& key) {
    const std::string upper = str::Upper(str::Trim(key));
    return upper == "UID" || upper == "USERNAME";
}

// The keys of a data source that reaches the same server as the connection string, without passwords.
// The user is the connection's, or the given one when the string names none. psqlODBC takes a data
// source's user from "Username" only (UID only from a connection string), while the client reads "UID"
// when the driver reports no user, so the data source carries both.
OdbcIniKeys ServerKeys(const std::string& connect, const std::string& givenUser) {
    // For "Driver={PostgreSQL Unicode};Server=db1;UID=ann;PWD=x" the result is Driver=PostgreSQL
    // Unicode, Server=db1, UID=ann and Username=ann.
    OdbcIniKeys keys;
    std::string user = givenUser;
    std::string text = connect;
    if (str::StartsWith(str::Upper(text), "ODBC;"))
        text.erase(0, 5);
    for (const std::string& part : str::Split(text, ';')) {
        const auto equals = part.find('=');
        // Parts without '=' carry no key, such as the empty one after a closing semicolon.
        if (equals == std::string::npos)
            continue;
        const std::string key = str::Trim(part.substr(0, equals));
        const std::string value = str::Trim(part.substr(equals + 1), " {}");
        if (key.empty() || IsPasswordKey(key))
            continue;
        // The user is held back rather than copied, so that whichever spelling the string used,
        // both keys are written once with the same value.
        if (IsUserKey(key))
            user = value;
        else
            keys.emplace_back(key, value);
    }
    keys.emplace_back("UID", user);
    keys.emplace_back("Username", user);
    return keys;
}

// A data source that already reaches another database (or logs in as another user) is the user's to
// change: the setup stops before it creates anything rather than re-point it.
void CheckDataSourceFree(const std::string& dsn, const OdbcIniKeys& keys) {
    // Only keys held with another value count as a conflict. If Config41 already names
    // /a/Config41.db, a setup in folder /b stops here, while a second run in /a passes.
    const std::string held = DifferingKey(dsn, keys);
    if (!held.empty())
        throw std::invalid_argument(
            "The data source \"" + dsn + "\" in " + UserDataSourceFile() + " already holds " + held +
            " and is left as it is: it reaches another database or logs in as another "
            "user. Give the new data source another name, or remove that one first.");
}

} // namespace

bool IsSystemName(const std::string& name) {
    // The name becomes "<folder>/<name>.db", and without '/' or '.' it cannot point outside the
    // folder. "ACME-01" passes, "a b" and "x.y" do not. The cast is needed because isalnum is
    // undefined for negative char values.
    return !name.empty() && name.size() <= kMaxSystemNameLength &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
           });
}

void DatabaseSetup::Install(CDatabase& db, const SchemaDdl& ddl, SchemaPart part) {
    // When BeginTrans returns false the statements still run, but nothing is committed or rolled
    // back here.
    const bool transaction = db.BeginTrans();
    try {
        for (const std::string& statement : ddl.Statements(part))
            db.ExecuteSQL(statement);
        if (part == SchemaPart::Configuration) {
            // The three inserts need the tables that the loop above creates.
            InsertBuiltInQueries(db, ddl);
            InsertBuiltInListDocs(db, ddl);
            InsertBuiltInReports(db, ddl);
        }
        if (transaction)
            db.CommitTrans();
    } catch (...) {
        if (transaction)
            db.Rollback();
        // The caller must see the failure, since it goes on to list the system and register data
        // sources only when Install returns.
        throw;
    }
}

void DatabaseSetup::ListSystem(CDatabase& config, const SchemaDdl& ddl, const SystemSetup& system) {
    const std::string table = ddl.QualifiedName("TLogicalDB");
    // The name is bound three times: as DBName, as RunDSN, because the system's data source has
    // the same name, and for the test. An existing row keeps its old qualifier even when another
    // one is given. TLogicalDB must exist, so the configuration part is installed first.
    ExecuteWithTexts(config,
                     "INSERT INTO " + table +
                         " (DBName, RunDSN, RunLoc) SELECT CAST(? AS VARCHAR(30)), CAST(? AS VARCHAR(60)), "
                         "CAST(? AS VARCHAR(40)) WHERE NOT EXISTS (SELECT 1 FROM " +
                         table + " WHERE DBName = ?)",
                     {system.name, system.name, system.qualifier, system.name});
}

void DatabaseSetup::CreateSqlite(const std::string& folder, const SystemSetup& system) {
    CheckSystem(system);
    if (!system.qualifier.empty())
        throw std::invalid_argument("An embedded SQLite system keeps its definitions in its own file; "
                                    "give a qualifier only for PostgreSQL.");
    const std::string configFile = folder + "/" + kConfigDsn + ".db";
    const std::string systemFile = folder + "/" + system.name + ".db";
    const OdbcIniKeys configKeys{{"Driver", kSqliteDriver}, {"Database", configFile}, {"UID", system.user}};
    const OdbcIniKeys systemKeys{{"Driver", kSqliteDriver}, {"Database", systemFile}, {"UID", system.user}};
    // Both data sources are checked before the folder is made, so a conflict on the second one
    // leaves nothing behind from the first.
    CheckDataSourceFree(kConfigDsn, configKeys);
    CheckDataSourceFree(system.name, systemKeys);
    std::filesystem::create_directories(folder);
    const SchemaDdl ddl(SqlDialect::SQLite, "");
    {
        // Without a qualifier the tables of both parts have plain names, and each part has its own
        // EDIPSVL, so they go into separate files over separate connections. A second system in
        // the same folder and under the same user shares Config41.db and adds its row there.
        CDatabase config;
        config.OpenEx(SqliteConnect(configFile), CDatabase::noOdbcDialog);
        Install(config, ddl, SchemaPart::Configuration);
        ListSystem(config, ddl, system);
    }
    {
        CDatabase definitions;
        definitions.OpenEx(SqliteConnect(systemFile), CDatabase::noOdbcDialog);
        Install(definitions, ddl, SchemaPart::Definitions);
    }
    RegisterDataSource(kConfigDsn, configKeys);
    RegisterDataSource(system.name, systemKeys);
}

void DatabaseSetup::CreatePostgres(const std::string& connect, const std::string& configDsn,
                                   const std::string& configQualifier, const SystemSetup& system) {
    CheckSystem(system);
    // The system's name was checked by CheckSystem; this one also becomes a section of odbc.ini
    // and follows the same rule.
    if (!IsSystemName(configDsn))
        throw std::invalid_argument(
            "\"" + configDsn + "\" cannot be a data source name: use up to 30 letters, digits, '_' and '-'.");
    const SchemaDdl configDdl(SqlDialect::PostgreSQL, configQualifier);
    const SchemaDdl systemDdl(SqlDialect::PostgreSQL, system.qualifier);
    // Both data sources get identical keys, as they reach the same database; the qualifiers tell
    // the two sets of tables apart.
    const OdbcIniKeys keys = ServerKeys(connect, system.user);
    CheckDataSourceFree(configDsn, keys);
    CheckDataSourceFree(system.name, keys);
    CDatabase db;
    db.OpenEx(connect, CDatabase::noOdbcDialog);
    Install(db, configDdl, SchemaPart::Configuration);
    ListSystem(db, configDdl, system);
    // The two qualifiers may be equal: this run then finds the EDIPSVL table and its 'V' row from
    // the first one and leaves them.
    Install(db, systemDdl, SchemaPart::Definitions);
    RegisterDataSource(configDsn, keys);
    RegisterDataSource(system.name, keys);
}

std::string DatabaseSetup::DefaultDataFolder() {
    // A variable that is set but empty counts as unset. With XDG_DATA_HOME=/data the folder is
    // /data/veltrane.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::string(data) + "/veltrane";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.local/share/veltrane";
}

std::string DatabaseSetup::LoginName() {
    // Goes by the effective user ID, then by USER, then by a fixed word, so the result is never
    // empty and passes the empty-user test in CheckSystem.
    if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_name && *entry->pw_name)
        return entry->pw_name;
    const char* user = std::getenv("USER");
    return user && *user ? user : "user";
}
