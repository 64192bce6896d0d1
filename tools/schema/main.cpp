// vlschema: writes the DDL of the client's databases, and creates the configuration database and one
// system's definitions database with their data sources (the embedded default on SQLite, or schemas on a
// PostgreSQL server).
#include "platform/base/Exceptions.h"
#include "tools/schema/DatabaseSetup.h"
#include "tools/schema/OdbcIniRegistry.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

// Both create commands fall back to this name when SYSTEM is left out. The usage text spells it
// out as a literal, so change the two together.
constexpr const char* kDefaultSystem = "Local";

// Printed only when a command returns 2. The argument positions shown here are the ones the
// functions below read by index.
constexpr const char* kUsage =
    "usage:\n"
    "  vlschema ddl sqlite|postgresql configuration|definitions [QUALIFIER]\n"
    "      prints the statements that create the database\n"
    "  vlschema create-sqlite [SYSTEM]\n"
    "      creates Config41.db and SYSTEM.db (default \"Local\") under $XDG_DATA_HOME/veltrane\n"
    "  vlschema create-postgresql CONNECT QUALIFIER [SYSTEM [CONFIG_QUALIFIER [CONFIG_DSN]]]\n"
    "      creates the configuration tables (under CONFIG_QUALIFIER, default none) and the system's\n"
    "      definitions under QUALIFIER on the server of the ODBC connection string CONNECT, and\n"
    "      registers the configuration as the data source CONFIG_DSN (default \"Config41\"); the\n"
    "      password is not stored: the driver reads it from the password file (PGPASSFILE, else\n"
    "      ~/.pgpass)\n"
    "Both create commands register the configuration's data source and SYSTEM as the current user's, in\n"
    "the file the driver manager reads (ODBCINI, else .odbc.ini in the account's home directory);\n"
    "running them again changes nothing. A data source of that name that reaches another database is\n"
    "left as it is, and the command stops before it creates anything.\n";

// Works without a database, since it only prints. args[0] is the command word itself, so "ddl
// sqlite definitions" has size 3 and a qualifier makes it 4.
int PrintDdl(const std::vector<std::string>& args) {
    if (args.size() < 3 || args.size() > 4)
        return 2;
    const std::string& dialect = args[1];
    const std::string& part = args[2];
    // The match is exact and case-sensitive. Once it has passed, the conditionals below can take
    // "not sqlite" as PostgreSQL and "not configuration" as definitions.
    if ((dialect != "sqlite" && dialect != "postgresql") ||
        (part != "configuration" && part != "definitions"))
        return 2;
    // A qualifier that is not an identifier throws here, before anything is printed; main then
    // reports it and returns 1, without the usage text.
    const SchemaDdl ddl(dialect == "sqlite" ? SqlDialect::SQLite : SqlDialect::PostgreSQL,
                        args.size() == 4 ? args[3] : "");
    for (const std::string& statement :
         ddl.Statements(part == "configuration" ? SchemaPart::Configuration : SchemaPart::Definitions))
        std::printf("%s;\n", statement.c_str());
    return 0;
}

int CreateSqlite(const std::vector<std::string>& args) {
    if (args.size() > 2)
        return 2;
    // The empty second field is the place where CreatePostgres puts QUALIFIER.
    const SystemSetup system{args.size() == 2 ? args[1] : kDefaultSystem, "", DatabaseSetup::LoginName()};
    const std::string folder = DatabaseSetup::DefaultDataFolder();
    DatabaseSetup::CreateSqlite(folder, system);
    std::printf("Data sources \"%s\" and \"%s\" are ready in %s (databases in %s).\n", kConfigDsn,
                system.name.c_str(), UserDataSourceFile().c_str(), folder.c_str());
    return 0;
}

int CreatePostgres(const std::vector<std::string>& args) {
    // CONNECT and QUALIFIER are required, which with the command word gives the minimum of 3.
    if (args.size() < 3 || args.size() > 6)
        return 2;
    const SystemSetup system{args.size() >= 4 ? args[3] : kDefaultSystem, args[2],
                             DatabaseSetup::LoginName()};
    const std::string configDsn = args.size() == 6 ? args[5] : kConfigDsn;
    // Optional arguments are positional, so naming CONFIG_DSN requires a CONFIG_QUALIFIER before
    // it; an empty argument "" there still means no qualifier.
    const std::string configQualifier = args.size() >= 5 ? args[4] : "";
    DatabaseSetup::CreatePostgres(args[1], configDsn, configQualifier, system);
    std::printf("Data sources \"%s\" and \"%s\" are ready in %s.\n", configDsn.c_str(), system.name.c_str(),
                UserDataSourceFile().c_str());
    // The client is started on the configuration, never on the system: say which words name it.
    const std::string words = configQualifier.empty() ? configDsn : configDsn + " " + configQualifier;
    std::printf("Start VL Client on this configuration with: vlclient %s\n", words.c_str());
    return 0;
}

int Run(const std::vector<std::string>& args) {
    if (args.empty())
        return 2;
    if (args[0] == "ddl")
        return PrintDdl(args);
    if (args[0] == "create-sqlite")
        return CreateSqlite(args);
    if (args[0] == "create-postgresql")
        return CreatePostgres(args);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Stays 1 if Run throws, so a failure is told apart from success (0) and from wrong usage (2).
    int result = 1;
    try {
        result = Run(args);
    } catch (const CException& e) {
        std::fprintf(stderr, "vlschema: %s\n", e.GetErrorMessage().c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vlschema: %s\n", e.what());
    }
    // Usage and errors go to stderr, which keeps redirected DDL output free of them.
    if (result == 2)
        std::fputs(kUsage, stderr);
    return result;
}
