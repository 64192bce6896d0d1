// A fresh configuration database made by the schema tool (SQLite, or PostgreSQL when ctest runs the test
// as a `pg` test), registered as the data source "Config41" in the test's odbc.ini, an empty profile
// of its own, and the application state and configuration agent wired as the application object wires them.
#pragma once

#include "platform/base/ProfileStore.h"
#include "platform/odbc/Database.h"
#include "shell/AppState.h"
#include "shell/ConfigAgent.h"
#include "tests/core/DbLinkFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class ConfigDbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // An application state and an agent as one start of the client makes them.
    void StartAgent(const std::string& commandLine = "");
    // Registers this database as "Config41" and empties the profile (once per test program: the driver
    // manager caches the data sources it has read).
    void UseDefaultDataSource();
    // A new recorder of boxes and log rows in place of the current one.
    void FreshMessages();
    // The rows, or the first value, of a query on the direct connection (texts; empty when no row).
    std::vector<std::vector<std::string>> Rows(const std::string& sql);
    std::string Value(const std::string& sql);
    // The SQL expression that shows a byte column as upper-case hexadecimal.
    std::string HexOf(const std::string& column) const;

    std::unique_ptr<ScratchDatabase> m_scratch;
    std::vector<std::pair<std::string, std::string>> m_keys;
    std::unique_ptr<CDatabase> m_direct;
    std::unique_ptr<ProfileStore> m_profile;
    std::unique_ptr<RecordedMessages> m_messages;
    std::unique_ptr<CAppState> m_appState;
    std::unique_ptr<CConfigAgent> m_agent;
};
