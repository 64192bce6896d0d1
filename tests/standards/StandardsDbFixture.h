// What the standards database tests share: a defined system (SQLite or the PostgreSQL test server, with and
// without qualifier) holding the small standard D1 of the fixture writer, and objects opened as the lists
// and editors open them.
#pragma once

#include "objmgr/EDIObManager.h"
#include "tests/core/SchemaProbe.h"
#include "tests/support/StandardsFixture.h"
#include "tests/support/StoredObjectDbTest.h"

#include <memory>
#include <string>
#include <vector>

class CEDIObRow;

using TextRows = std::vector<std::vector<std::string>>;

class StandardsDbTest : public StoredObjectDbTest {
protected:
    static constexpr const char* kDictionary = "D1";

    void SetUp() override;
    void TearDown() override;

    StandardsFixture& Writer() { return *m_writer; }
    TextRows Query(const std::string& sql) { return QueryRows(m_db->Direct(), sql); }
    void Execute(const std::string& sql) { m_db->Direct().ExecuteSQL(sql); }
    TextRows Rows(const std::string& select, const std::string& table, const std::string& rest = "") {
        return Query("SELECT " + select + " FROM " + Qualified(table) + rest);
    }

    // A manager of the kind over one selected object, loaded as a list's action loads it.
    std::unique_ptr<CEDIObManager> Selected(int kind, const std::string& name);

private:
    std::unique_ptr<StandardsFixture> m_writer;
};

// The test parameter: no qualifier, and a qualifier.
#define STANDARDS_DB_TEST_SUITE(suite)                                                                       \
    INSTANTIATE_TEST_SUITE_P(Qualifier, suite, ::testing::Values("", "qual1"),                               \
                             [](const auto& info) { return info.param.empty() ? "none" : info.param; })
