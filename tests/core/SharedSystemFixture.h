// Several clients of one system, as on a shared server: each client is a system object with a connection
// of its own under a user id of its own (a login role of its own on PostgreSQL).
#pragma once

#include "core/EDILogicalDB.h"
#include "core/EDIObject.h"
#include "tests/core/DbLinkFixture.h"

#include <memory>
#include <string>
#include <vector>

class SharedSystem {
public:
    // nullptr with the reason when the driver has no server.
    static std::unique_ptr<SharedSystem> Create(std::string& whyNot);

    // A client of the system connected as `user`; nullptr when it cannot connect.
    std::unique_ptr<CEDILogicalDB> Connect(const std::string& user);
    TestSystemDatabase& Db() { return *m_db; }

private:
    std::unique_ptr<TestSystemDatabase> m_db;
    std::vector<std::pair<std::string, std::string>> m_keys; // of the system's data source
    int m_clients = 0;
};

// Test base: one shared system and its message service.
class SharedSystemTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<RecordedMessages> m_messages;
    std::unique_ptr<SharedSystem> m_shared;
};
