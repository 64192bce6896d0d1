// The shared-server counterpart of FreshSystem.h for running-program tests: the configuration and one
// system on the PostgreSQL test server, each under a schema of its own that is dropped again at the end,
// with their data sources registered as the schema tool registers them. The program reaches the server
// over its local socket, where the test cluster trusts its users, so no password is written anywhere.
#pragma once

#include "platform/base/Exceptions.h"
#include "platform/odbc/Database.h"
#include "tests/support/ScratchDatabase.h"
#include "tools/schema/DatabaseSetup.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

class FreshPostgresSystem {
public:
    // The system under `name`; nullptr with the reason in whyNot when there is no test server.
    static std::unique_ptr<FreshPostgresSystem> Create(const std::string& name, std::string& whyNot) {
        if (PostgresConnectString(whyNot).empty())
            return nullptr;
        const std::string connect = SocketConnect();
        if (connect.empty()) {
            whyNot = "no PostgreSQL test server: its cluster file names no socket";
            return nullptr;
        }
        std::unique_ptr<FreshPostgresSystem> made(new FreshPostgresSystem(connect));
        DatabaseSetup::CreatePostgres(connect, kConfigDsn, made->m_configQualifier,
                                      {name, made->m_qualifier, DatabaseSetup::LoginName()});
        return made;
    }

    ~FreshPostgresSystem() {
        try {
            CDatabase server;
            server.OpenEx(m_connect, CDatabase::noOdbcDialog);
            server.ExecuteSQL("DROP SCHEMA IF EXISTS " + m_qualifier + " CASCADE");
            server.ExecuteSQL("DROP SCHEMA IF EXISTS " + m_configQualifier + " CASCADE");
        } catch (const CException&) {
            // The cluster is thrown away after the run; schemas left behind harm nothing.
        }
    }
    FreshPostgresSystem(const FreshPostgresSystem&) = delete;
    FreshPostgresSystem& operator=(const FreshPostgresSystem&) = delete;

    // The system's and the configuration's qualifiers (schemas).
    const std::string& Qualifier() const { return m_qualifier; }
    const std::string& ConfigQualifier() const { return m_configQualifier; }
    // The words after the program's name that start it on this configuration: its data source and qualifier.
    std::vector<std::string> ProgramWords() const { return {kConfigDsn, m_configQualifier}; }

private:
    static constexpr const char* kUser = "vltest";

    explicit FreshPostgresSystem(std::string connect)
        : m_connect(std::move(connect)), m_qualifier("SWS" + std::to_string(getpid())),
          m_configQualifier("SWC" + std::to_string(getpid())) {}

    // The test database over the server's local socket, as the user the cluster made for the tests.
    static std::string SocketConnect() {
        const char* state = std::getenv("VL_PG_STATE");
        std::ifstream in(std::string(state ? state : "") + "/cluster");
        std::string line, socket, port;
        while (std::getline(in, line)) {
            if (line.rfind("SOCK=", 0) == 0)
                socket = line.substr(5);
            if (line.rfind("PORT=", 0) == 0)
                port = line.substr(5);
        }
        if (socket.empty() || port.empty())
            return {};
        return "Driver=PostgreSQL Unicode;Servername=" + socket + ";Port=" + port +
               ";Database=vltest;UID=" + kUser + ";";
    }

    std::string m_connect;
    std::string m_qualifier;
    std::string m_configQualifier;
};
