// The built-in stored queries the schema tool writes: each one loads and runs on a fresh system, with every
// prompted condition answered, so its columns, conditions and the views it reads fit together.
#include "objmgr/Query.h"
#include "tests/core/SchemaProbe.h"
#include "tests/objmgr/QueryDbFixture.h"
#include "tools/schema/BuiltInQueryRows.h"
#include "tools/schema/DatabaseSetup.h"

#include <gtest/gtest.h>

namespace {

using BuiltInQueriesDb = QueryDbTest;

TEST_P(BuiltInQueriesDb, EveryBuiltInQueryLoadsAndRunsWithItsConditionsAnswered) {
    const SchemaDdl ddl(TestDriver() == ScratchDatabase::Driver::PostgreSQL ? SqlDialect::PostgreSQL
                                                                            : SqlDialect::SQLite,
                        "");
    DatabaseSetup::Install(m_db->Direct(), ddl, SchemaPart::Configuration);
    m_services->everyAnswer = "'X'";
    for (const StoredQueryRow& row : BuiltInQueryRows()) {
        SCOPED_TRACE(std::to_string(row.type) + " " + row.name);
        CQuery query(row.name, row.type);
        ASSERT_TRUE(query.Load());
        EXPECT_FALSE(query.IsMissing());
        EXPECT_EQ(query.GetFlags(), 1);
        EXPECT_TRUE(query.Execute(m_system.get(), nullptr, FALSE));
        EXPECT_EQ(query.GetRowCount(), 0);
    }
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{}) << m_messages->AllTexts();
}

INSTANTIATE_TEST_SUITE_P(Qualifier, BuiltInQueriesDb, ::testing::Values("", "qual1"),
                         [](const auto& info) { return info.param.empty() ? "none" : info.param; });

} // namespace
