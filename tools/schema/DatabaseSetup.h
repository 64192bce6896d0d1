// Creates the databases a client runs on: the configuration database with the system listed in it, and
// that system's definitions database, both stamped with the current release, and registers their data
// sources with the driver manager. Running it again on what it created changes nothing, and a data source
// of the same name that reaches another database stops it before anything is created.
#pragma once

#include "tools/schema/SchemaDdl.h"

#include <string>

class CDatabase;

// The data source of the configuration database.
inline constexpr const char* kConfigDsn = "Config41";

struct SystemSetup {
    std::string name;      // the system's name, also its data source name
    std::string qualifier; // its definitions' qualifier (PostgreSQL schema); empty for none
    std::string user;      // the UID its data sources carry (PostgreSQL: when the connection names none)
};

class DatabaseSetup {
public:
    // The embedded default: SQLite files "Config41.db" and "<system>.db" in the folder.
    static void CreateSqlite(const std::string& folder, const SystemSetup& system);
    // A shared server: the configuration tables under configQualifier and the system's definitions under
    // its own qualifier, on the database of the connection string, registered as the data sources
    // configDsn and the system's name. Passwords in it are used to connect but never written to odbc.ini.
    static void CreatePostgres(const std::string& connect, const std::string& configDsn,
                               const std::string& configQualifier, const SystemSetup& system);

    // Runs the part's statements in one transaction; the configuration part also adds the built-in stored
    // queries.
    static void Install(CDatabase& db, const SchemaDdl& ddl, SchemaPart part);
    // Lists the system in TLogicalDB unless a row of that name is there.
    static void ListSystem(CDatabase& config, const SchemaDdl& ddl, const SystemSetup& system);

    // The folder of the embedded default: $XDG_DATA_HOME/veltrane, else ~/.local/share/veltrane.
    static std::string DefaultDataFolder();
    // The login name of the current user.
    static std::string LoginName();
};

// TRUE when the name can be a system name: it becomes a data source name and a file name, so letters,
// digits, '_' and '-' only, at most 30 characters (the length of the system name column).
bool IsSystemName(const std::string& name);
