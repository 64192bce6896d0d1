/*
 * Gives each test a new scratch database with the configuration tables and one system, SYSA, and
 * makes it reachable through an ODBC data source. SetUp turns the scratch connection string into
 * data source keys, registers them under a fresh name and writes that name to a new profile.
 * StartAgent then builds the application state and the agent on that profile, so SetUp has to run
 * first. Tests look at the tables through a direct connection, separate from the agent's.
 */
#include "tests/shell/ConfigDbFixture.h"

#include "platform/base/StrUtil.h"
#include "tests/core/SchemaProbe.h"
#include "tools/schema/DatabaseSetup.h"
#include "tools/schema/OdbcIniRegistry.h"

#include <algorithm>

namespace {
int g_profiles = 0;
} // namespace

void ConfigDbTest::SetUp() {
    VL_SCRATCH_DATABASE_OR_SKIP(m_scratch, DriverUnderTest());
    const std::string connect = m_scratch->ConnectString();
    m_direct = std::make_unique<CDatabase>();
    m_direct->OpenEx(connect);
    const SchemaDdl ddl(DriverUnderTest() == ScratchDatabase::Driver::PostgreSQL ? SqlDialect::PostgreSQL
                                                                                 : SqlDialect::SQLite,
                        "");
    DatabaseSetup::Install(*m_direct, ddl, SchemaPart::Configuration);
    // A configuration of the base release: its built-in queries come with the agent's fix-pack step.
    m_direct->ExecuteSQL("DELETE FROM TQuery");
    m_direct->ExecuteSQL("INSERT INTO TLogicalDB (DBName, RunDSN, RunLoc) VALUES ('SYSA', 'SYSA', '')");

    OdbcIniKeys keys;
    // Takes "UID=joe;PWD=a=b" apart into UID with joe and PWD with a=b: only the first equals sign
    // splits, and a part without one is skipped.
    for (const std::string& part : str::Split(connect, ';')) {
        const std::size_t equals = part.find('=');
        if (equals != std::string::npos)
            keys.emplace_back(str::Trim(part.substr(0, equals)), str::Trim(part.substr(equals + 1)));
    }
    // The PostgreSQL driver reads a data source's user and password under names of its own.
    const std::size_t given = keys.size();
    // The loop appends to the list it walks, so it stops at the size taken before and goes by
    // index, which growth does not invalidate.
    for (std::size_t i = 0; i < given; ++i) {
        if (str::EqualsNoCase(keys[i].first, "PWD"))
            keys.emplace_back("Password", keys[i].second);
        if (str::EqualsNoCase(keys[i].first, "UID"))
            keys.emplace_back("Username", keys[i].second);
    }
    const bool hasUser = std::any_of(keys.begin(), keys.end(),
                                     [](const auto& key) { return str::EqualsNoCase(key.first, "UID"); });
    // A connection string without a user still gets one in the data source.
    if (!hasUser)
        keys.emplace_back("UID", "tester");
    m_keys = keys;
    // The driver manager caches odbc.ini within a process: every test gets a data source name of its own.
    const std::string serial = std::to_string(++g_profiles);
    RegisterDataSource("CFG" + serial, keys);

    m_profile = std::make_unique<ProfileStore>("QRV" + serial, "VLClient");
    m_profile->SetRegistryKey("QRV" + serial, "Veltrane Client");
    m_profile->WriteProfileString("Config.4.1", "Config DSN", "CFG" + serial);
    FreshMessages();
}

// With the section gone the agent falls back on its default name, so that name has to be
// registered with the same keys.
void ConfigDbTest::UseDefaultDataSource() {
    RegisterDataSource(kConfigDsn, m_keys);
    m_profile->DeleteProfileSection("Config.4.1");
}

void ConfigDbTest::FreshMessages() {
    // The old recorder uninstalls itself when it goes: it must go before the new one installs.
    m_messages.reset();
    m_messages = std::make_unique<RecordedMessages>();
}

// The agent goes first because it is attached to the application state. The direct connection is
// declared after the scratch database and so closes before it.
void ConfigDbTest::TearDown() {
    m_agent.reset();
    m_appState.reset();
    m_messages.reset();
}

void ConfigDbTest::StartAgent(const std::string& commandLine) {
    // The old agent has to go before the state it is attached to is replaced.
    m_agent.reset();
    m_appState = std::make_unique<CAppState>();
    m_agent = std::make_unique<CConfigAgent>();
    m_appState->Attach(m_agent.get(), m_profile.get(), nullptr);
    m_agent->Attach(m_profile.get(), commandLine, m_appState.get());
}

// A failing query marks the test as failed but returns no rows, so callers check the size before
// they index.
std::vector<std::vector<std::string>> ConfigDbTest::Rows(const std::string& sql) {
    try {
        return QueryRows(*m_direct, "SELECT " + sql);
    } catch (const CDBException& e) {
        ADD_FAILURE() << "SELECT " << sql << ": " << e.m_strError << " " << e.m_strStateNativeOrigin;
        return {};
    }
}

std::string ConfigDbTest::Value(const std::string& sql) {
    const auto rows = Rows(sql);
    return rows.empty() || rows.front().empty() ? std::string() : rows.front().front();
}

std::string ConfigDbTest::HexOf(const std::string& column) const {
    return DriverUnderTest() == ScratchDatabase::Driver::PostgreSQL ? "UPPER(ENCODE(" + column + ", 'hex'))"
                                                                    : "HEX(" + column + ")";
}
