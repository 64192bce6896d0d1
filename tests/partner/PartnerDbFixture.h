// What the partner database tests share: a defined system (SQLite or the PostgreSQL test server, with and
// without qualifier) that the partner fixture writer fills, and objects opened as the lists and editors open
// them.
#pragma once

#include "objmgr/EDIObManager.h"
#include "tests/core/SchemaProbe.h"
#include "tests/support/PartnerFixture.h"
#include "tests/support/StoredObjectDbTest.h"

#include <memory>
#include <string>
#include <vector>

class CEDIObRow;

using TextRows = std::vector<std::vector<std::string>>;

class PartnerDbTest : public StoredObjectDbTest {
protected:
    void SetUp() override;
    void TearDown() override;

    PartnerFixture& Writer() { return *m_writer; }
    void Execute(const std::string& sql) { m_db->Direct().ExecuteSQL(sql); }
    TextRows Rows(const std::string& select, const std::string& table, const std::string& rest = "") {
        return QueryRows(m_db->Direct(), "SELECT " + select + " FROM " + Qualified(table) + rest);
    }

    // A manager of the kind over the records whose field 0 holds the name, opened for edit on the first.
    std::unique_ptr<CEDIObManager> Edited(int kind, const std::string& name) {
        return Opened(kind, name, TRUE);
    }
    // The same, positioned on the first record as a list's action finds it, nothing locked.
    std::unique_ptr<CEDIObManager> Listed(int kind, const std::string& name) {
        return Opened(kind, name, FALSE);
    }
    static void SetNumber(CEDIObRow* row, int field, long number);
    static long Number(const CEDIObRow* row, int field);

private:
    std::unique_ptr<CEDIObManager> Opened(int kind, const std::string& name, BOOL forEdit);

    std::unique_ptr<PartnerFixture> m_writer;
};

// The test parameter: no qualifier, and a qualifier.
#define PARTNER_DB_TEST_SUITE(suite)                                                                         \
    INSTANTIATE_TEST_SUITE_P(Qualifier, suite, ::testing::Values("", "qual1"),                               \
                             [](const auto& info) { return info.param.empty() ? "none" : info.param; })
