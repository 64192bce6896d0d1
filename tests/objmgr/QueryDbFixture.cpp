/*
 * Builds a database that serves both as the system under test and as the configuration system, and
 * answers the query engine's requests from it. SetUp installs the configuration tables, empties
 * the stored queries, opens the configuration system and registers the scripted services over it;
 * TearDown undoes this in reverse. Test data goes in through direct SQL, with byte values and
 * number series written in the dialect of the driver in use.
 */
#include "tests/objmgr/QueryDbFixture.h"

#include "core/EDIObSet.h"
#include "platform/base/StrUtil.h"
#include "tests/core/SchemaProbe.h"
#include "tools/schema/DatabaseSetup.h"

// Filters on the type in column 0 and, when a name is given, on the name in column 1, keeping
// columns and values parallel. An empty name therefore selects all queries of the type. On failure
// the set is released here; on success the caller returns it through CloseRecordset.
CEDIObSet* ScriptedQueryServices::OpenQuerySet(int queryType, const std::string& queryName) {
    CEDIObSet* set = m_config->GetSet(4);
    if (set == nullptr)
        return nullptr;
    const LONG type = queryType;
    std::vector<int> columns{0};
    std::vector<const void*> values{&type};
    if (!queryName.empty()) {
        columns.push_back(1);
        values.push_back(&queryName);
    }
    if (set->SetSelectColumns() && set->SetFilter(columns, {}, TRUE) && set->SetParameterValues(values) &&
        set->Open(CRecordset::dynaset, CRecordset::none))
        return set;
    m_config->ReleaseSet(set);
    return nullptr;
}

void ScriptedQueryServices::CloseRecordset(CEDIObSet* set) {
    m_config->ReleaseSet(set);
}

BOOL ScriptedQueryServices::AskPromptValues(const CQuery&, const std::vector<std::string>& asked,
                                            const std::vector<int>&, std::vector<std::string>& given) {
    // The prompts are recorded before an answer is chosen, so a cancelled dialog shows up too.
    prompts.push_back(asked);
    if (answers.empty() && everyAnswer) {
        given.assign(asked.size(), *everyAnswer);
        return TRUE;
    }
    if (answers.empty())
        return FALSE;
    given = answers.front();
    answers.pop_front();
    return TRUE;
}

void QueryDbTest::SetUp() {
    DefinedSystemTest::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so it is checked
    // again here.
    if (IsSkipped() || HasFatalFailure())
        return;
    const SchemaDdl ddl(TestDriver() == ScratchDatabase::Driver::PostgreSQL ? SqlDialect::PostgreSQL
                                                                            : SqlDialect::SQLite,
                        "");
    DatabaseSetup::Install(m_db->Direct(), ddl, SchemaPart::Configuration);
    // The tests write the stored queries they read.
    Run("DELETE FROM TQuery");
    m_config = std::make_unique<CEDILogicalDB>();
    ASSERT_TRUE(m_config->SetDefinition("CONFIG", m_db->DataSource())) << m_messages->AllTexts();
    m_services = std::make_unique<ScriptedQueryServices>(m_config.get());
}

void QueryDbTest::TearDown() {
    // The services hold a plain pointer to the configuration system, so they go first.
    m_services.reset();
    m_config.reset();
    DefinedSystemTest::TearDown();
}

void QueryDbTest::Run(const std::string& sql) {
    m_db->Direct().ExecuteSQL(sql);
}

std::vector<std::vector<std::string>> QueryDbTest::Rows(const std::string& sql) {
    return QueryRows(m_db->Direct(), sql);
}

void QueryDbTest::AddCodeList(const std::string& id, const std::string& description, int flags) {
    // Two digits make one whole byte: flags 10 gives "0A", written as X'0A' for SQLite and
    // decode('0A', 'hex') for PostgreSQL.
    const std::string hex = str::Format("%02X", flags);
    const std::string bytes = TestDriver() == ScratchDatabase::Driver::PostgreSQL
                                  ? "decode('" + hex + "', 'hex')"
                                  : "X'" + hex + "'";
    Run("INSERT INTO " + Qualified("EDIPSTD") + " (TBLID, TBLDSC, FLAGS, TBLTYPE) VALUES ('" + id + "', '" +
        description + "', " + bytes + ", 'V')");
}

void QueryDbTest::AddCodeLists(int count) {
    const bool server = TestDriver() == ScratchDatabase::Driver::PostgreSQL;
    // Both forms yield a column i counting from 1, so one INSERT serves either driver: a count of
    // 3 stores M1, M2 and M3.
    const std::string numbers =
        server ? "generate_series(1, " + std::to_string(count) + ") AS n(i)"
               : "(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                     std::to_string(count) + ") SELECT i FROM n)";
    Run("INSERT INTO " + Qualified("EDIPSTD") +
        " (TBLID, TBLDSC, FLAGS, TBLTYPE) SELECT 'M' || i, 'Code list ' || i, " +
        (server ? "decode('00', 'hex')" : "X'00'") + ", 'V' FROM " + numbers);
}
