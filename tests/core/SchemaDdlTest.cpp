/*
 * Generates the SQL that creates the configuration and definitions databases and checks the text
 * of the statements without running them. SchemaDdl takes a dialect and an optional qualifier, and
 * Statements returns the statements of one part in the order they are to run. The tests search
 * that list for tables, keys, views and the version record. The last test checks the rows of the
 * built-in queries against the table descriptions they refer to by number.
 */
#include "tools/schema/SchemaDdl.h"

#include "core/QuotedList.h"
#include "core/TypedValue.h"
#include "tools/schema/BuiltInQueryRows.h"
#include "tools/schema/SchemaViews.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <stdexcept>

namespace {

std::string Join(const std::vector<std::string>& statements) {
    std::string all;
    for (const std::string& s : statements)
        all += s + ";\n";
    return all;
}

// Moves on by one character after a match, so overlapping matches count as well.
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Returns the first statement that begins with the given text, or null. The pointer leads into the
// vector, so the vector must outlive it and stay unchanged. Callers end the text with a space or
// parenthesis where a longer table name could match too.
const std::string* Find(const std::vector<std::string>& statements, const std::string& start) {
    for (const std::string& s : statements)
        if (s.rfind(start, 0) == 0)
            return &s;
    return nullptr;
}

TEST(SchemaDdl, ColumnTypes) {
    const struct {
        int type;
        int length;
        const char* sqlite;
        const char* postgres;
    } cases[] = {
        {tcTrimmedText, 30, "VARCHAR(30)", "VARCHAR(30)"},
        {tcTrimmedText, 0, "VARCHAR(255)", "VARCHAR(255)"},
        {tcLongText, 2048, "VARCHAR(2048)", "VARCHAR(2048)"},
        {tcFlagYN, 1, "VARCHAR(1)", "VARCHAR(1)"},
        {tcDate8, 8, "VARCHAR(8)", "VARCHAR(8)"},
        {tcBinary, 1, "BLOB", "BYTEA"},
        {tcLongBinary, 4002, "BLOB", "BYTEA"},
        {tcFlag, 1, "INTEGER", "INTEGER"},
        {tcSmallInt, 2, "INTEGER", "INTEGER"},
        {tcInteger, 0, "INTEGER", "INTEGER"},
        {tcDateTimeStampWrite, 4, "INTEGER", "INTEGER"},
        {tcByte21, 1, "INTEGER", "INTEGER"},
        {tcDouble, 0, "DOUBLE PRECISION", "DOUBLE PRECISION"},
        {tcFloat16, 0, "REAL", "REAL"},
        {tcTimestamp, 0, "TIMESTAMP", "TIMESTAMP"},
    };
    // One generator per dialect is enough for all cases, as the column type depends only on the
    // description passed in. Of the types listed, only the binary ones differ: BLOB against BYTEA.
    // A text column of length 0 becomes VARCHAR(255).
    const SchemaDdl sqlite(SqlDialect::SQLite, "");
    const SchemaDdl postgres(SqlDialect::PostgreSQL, "");
    for (const auto& c : cases) {
        const ColumnDesc column{c.type, 0, c.length, "C", ""};
        EXPECT_EQ(sqlite.ColumnType(column), c.sqlite) << c.type;
        EXPECT_EQ(postgres.ColumnType(column), c.postgres) << c.type;
    }
}

TEST(SchemaDdl, EveryRegistryTableIsCreatedInOneOfTheTwoDatabases) {
    const SchemaDdl ddl(SqlDialect::SQLite, "");
    const std::string config = Join(ddl.Statements(SchemaPart::Configuration));
    const std::string definitions = Join(ddl.Statements(SchemaPart::Definitions));
    for (const TableRegistryEntry& entry : TableRegistry()) {
        // The spaces on both sides keep a name from being found inside a longer one.
        const std::string table = std::string(" ") + entry.desc->tableName + " ";
        const bool inConfig = config.find(table) != std::string::npos;
        const bool inDefinitions = definitions.find(table) != std::string::npos;
        // This table is the one exception that must exist in both databases, so it skips the
        // either-or checks that follow.
        if (std::string(entry.desc->tableName) == "EDIPSVL") {
            EXPECT_TRUE(inConfig && inDefinitions);
            continue;
        }
        // Exactly one of the two must hold, and the kind in the table's description decides which.
        EXPECT_NE(inConfig, inDefinitions) << table;
        EXPECT_EQ(inConfig, entry.desc->kind == TABLE_KIND_CONFIGURATION) << table;
    }
    // Text columns are VARCHAR, never CHAR: drivers pad CHAR values differently.
    for (const std::string* sql : {&config, &definitions})
        EXPECT_EQ(Count(*sql, "CHAR("), Count(*sql, "VARCHAR("));
}

TEST(SchemaDdl, KeysComeFromTheKeyFlags) {
    const SchemaDdl ddl(SqlDialect::SQLite, "");
    const auto definitions = ddl.Statements(SchemaPart::Definitions);
    const std::string* elements = Find(definitions, "CREATE TABLE IF NOT EXISTS EDIMAPELE ");
    ASSERT_NE(elements, nullptr);
    EXPECT_NE(
        elements->find("PRIMARY KEY (MAPID, TABLENO, POSNO, OCCURNO, ELEPOSNO, ELEREPEATNO, SUBELEPOSNO, "
                       "ELEOCCURNO, QUALPATH, UNIQUEID)"),
        std::string::npos);
    // A text key column of no stated length gets the default of 255, and being part of the key it
    // is NOT NULL.
    EXPECT_NE(elements->find("QUALPATH VARCHAR(255) NOT NULL"), std::string::npos);

    // Code lists and translation tables share EDIPSTD: all their columns, TBLTYPE once.
    const std::string* codeLists = Find(definitions, "CREATE TABLE IF NOT EXISTS EDIPSTD ");
    ASSERT_NE(codeLists, nullptr);
    EXPECT_NE(codeLists->find("FLAGS BLOB"), std::string::npos);
    // The first and last occurrence coincide, so the shared column is not repeated when the
    // descriptions are merged.
    EXPECT_EQ(codeLists->find("TBLTYPE"), codeLists->rfind("TBLTYPE"));

    // The message log's key is its write time: several messages a second must all be kept.
    const auto config = ddl.Statements(SchemaPart::Configuration);
    const std::string* log = Find(config, "CREATE TABLE IF NOT EXISTS TMsgLog ");
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->find("PRIMARY KEY"), std::string::npos);
    EXPECT_NE(
        Find(config, "CREATE TABLE IF NOT EXISTS TAppState ")->find("PRIMARY KEY (UserID, ObType, ObName)"),
        std::string::npos);
}

TEST(SchemaDdl, QualifierNamesTheSchemaOfTablesAndViews) {
    const SchemaDdl ddl(SqlDialect::PostgreSQL, "SYS1");
    const auto statements = ddl.Statements(SchemaPart::Definitions);
    // The schema has to exist before anything is created in it, so its statement comes first.
    EXPECT_EQ(statements.front(), "CREATE SCHEMA IF NOT EXISTS SYS1");
    EXPECT_NE(Find(statements, "CREATE TABLE IF NOT EXISTS SYS1.EDIMAPHEAD ("), nullptr);
    const std::string* view = Find(statements, "CREATE OR REPLACE VIEW SYS1.EDISTDSTHTXHQ AS SELECT");
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->find("FROM SYS1.EDISTDTXH T INNER JOIN SYS1.EDISTDSTH H"), std::string::npos);
    // Joining all statements lets one search prove that no placeholder was left in tables, views
    // or inserts.
    EXPECT_EQ(Join(statements).find("&HLQ."), std::string::npos);
    // Every table a view reads is the qualifier's: "FROM (((T AS A" as much as "JOIN T AS B" or ", T AS C".
    const std::regex tableWithAlias(R"((?:FROM|JOIN|,)\s*\(*([A-Z][A-Z0-9_.]*)\s+(?:AS\s+)?[A-Z]\b)");
    for (const std::string& statement : statements) {
        if (statement.rfind("CREATE OR REPLACE VIEW", 0) != 0)
            continue;
        // Walks through all matches within one view. Group 1 is the table name with its dots, so
        // "JOIN SYS1.EDISTDSTH H" yields SYS1.EDISTDSTH, which must begin with the qualifier. The
        // pattern needs a one-letter alias after the name.
        for (std::sregex_iterator it(statement.begin(), statement.end(), tableWithAlias), end; it != end;
             ++it)
            EXPECT_EQ((*it)[1].str().rfind("SYS1.", 0), 0u)
                << (*it)[1].str() << " in " << statement.substr(0, 60);
    }
    // The version record goes in last, when its table exists. The NOT EXISTS condition lets the
    // script run again without a second row or a change to a stored version.
    EXPECT_EQ(statements.back(), "INSERT INTO SYS1.EDIPSVL (SYSKEY, SYSDATA) SELECT 'V', '0401004.1   NN' "
                                 "WHERE NOT EXISTS (SELECT 1 FROM SYS1.EDIPSVL WHERE SYSKEY = 'V')");

    const auto plain = SchemaDdl(SqlDialect::SQLite, "").Statements(SchemaPart::Definitions);
    EXPECT_NE(Find(plain, "CREATE VIEW IF NOT EXISTS EDISTDSTHTXHQ AS SELECT"), nullptr);
    // Without a qualifier no schema is created and names stand alone.
    EXPECT_EQ(Join(plain).find("SCHEMA"), std::string::npos);
}

// The qualifier is written into the SQL as it is, so the constructor throws for anything but a
// plain identifier. The longest accepted name has 40 characters; the last bad one has 41.
TEST(SchemaDdl, QualifierMustBeAnIdentifier) {
    for (const char* bad :
         {"1ABC", "A-B", "A;DROP TABLE X", "A.B", "Q'", "ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJX"})
        EXPECT_THROW(SchemaDdl(SqlDialect::PostgreSQL, bad), std::invalid_argument) << bad;
    for (const char* good : {"SYS1", "_Q", "ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJ"})
        EXPECT_NO_THROW(SchemaDdl(SqlDialect::PostgreSQL, good)) << good;
}

TEST(SchemaDdl, VersionRecordReadsAsTheCurrentRelease) {
    const std::string text = SchemaDdl::VersionRecordText();
    // The record is read by position: six characters of release number, then "4.1" padded with
    // three spaces to six, then two single-letter flags, 14 in all. Dropping the padding would
    // shift both flags.
    EXPECT_EQ(text.substr(0, 6), "040100");
    EXPECT_EQ(text.substr(6, 6), "4.1   ");
    ASSERT_GE(text.size(), 14u);
    EXPECT_EQ(text[12], 'N');
    EXPECT_EQ(text[13], 'N');    // not a PC database: no fix-pack file update
    EXPECT_EQ(text.size(), 14u); // no update mark yet: the client's own fix-pack step sets it
}

TEST(SchemaDdl, EveryViewIsARegistryTableOrTheMapReportView) {
    std::set<std::string> tables;
    // Collecting names in a set folds together registry entries that share one table.
    for (const TableRegistryEntry& entry : TableRegistry())
        tables.insert(entry.desc->tableName);
    for (const ViewDefinition& view : SchemaViews())
        EXPECT_TRUE(tables.contains(view.name) || std::string(view.name) == "EDIMAPRPT") << view.name;
}

TEST(SchemaDdl, TransactionStoreTablesComeBeforeTheirViewsWithTheirNamedKeys) {
    const auto statements = SchemaDdl(SqlDialect::SQLite, "").Statements(SchemaPart::Definitions);
    const std::string* transactions = Find(statements, "CREATE TABLE IF NOT EXISTS EDITSTU (");
    ASSERT_NE(transactions, nullptr);
    EXPECT_NE(transactions->find("CONSTRAINT EDITSTUX PRIMARY KEY (TPNICKNM, DIREC, INTCTLNO, RECVERID, "
                                 "GRPCTLNO, TRNCTLNO, DOCID)"),
              std::string::npos);
    EXPECT_NE(Find(statements, "CREATE TABLE IF NOT EXISTS EDITSTH (THANDLE VARCHAR(26) NOT NULL"), nullptr);
    // The registry's transaction-store entries are views, not tables of their own.
    EXPECT_EQ(Find(statements, "CREATE TABLE IF NOT EXISTS EDIVTSIS "), nullptr);
    const std::string* view = Find(statements, "CREATE VIEW IF NOT EXISTS EDIVTSIS AS SELECT");
    ASSERT_NE(view, nullptr);
    // Both pointers lead into the same vector, so the lower address is the earlier statement. The
    // table must come first because the view reads from it.
    EXPECT_LT(transactions, view);
    EXPECT_EQ(view->find('['), std::string::npos);

    const std::string* report = Find(statements, "CREATE VIEW IF NOT EXISTS EDIMAPRPT AS SELECT");
    ASSERT_NE(report, nullptr);
    // MID is not a built-in function of SQLite or PostgreSQL, so it must not appear in the view
    // text.
    EXPECT_EQ(report->find("MID("), std::string::npos);
}

TEST(BuiltInQueryRows, EachQueryOnceWithAColumnOfItsTypeForEveryNumberAndOneEntryPerCondition) {
    const std::vector<StoredQueryRow> rows = BuiltInQueryRows();
    std::set<std::pair<int, std::string>> keys;
    for (const StoredQueryRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.type) + " " + row.name);
        // The key is type and name together, so two types may each have a query of the same name.
        EXPECT_TRUE(keys.insert({row.type, row.name}).second);
        EXPECT_LE(row.name.size(), 40u);
        const TableDesc* desc = FindTableDesc(row.type);
        ASSERT_NE(desc, nullptr);
        for (const std::string* list : {&row.selectColumns, &row.sortColumns, &row.filterColumns}) {
            std::vector<int> numbers;
            // ExchangeIntList takes its text by reference and writes to it when it is empty, so it
            // gets a copy. An empty list stays empty, because there are no numbers to write.
            std::string text = *list;
            ASSERT_TRUE(ExchangeIntList(text, numbers));
            // The conversion to an unsigned type turns a negative number into a huge one, so the
            // single upper bound catches both ends.
            for (int number : numbers)
                EXPECT_LT(std::size_t(number), desc->columns.size());
        }
        std::vector<int> conditions;
        std::string text = row.filterColumns;
        ExchangeIntList(text, conditions);
        // Values, prompts and operators run parallel to the filter columns, so a missing or extra
        // entry would pair conditions with the wrong data.
        for (const std::string* list : {&row.filterValues, &row.filterPrompts, &row.filterOperators}) {
            std::vector<std::string> items;
            ASSERT_TRUE(SplitToStringArray(items, *list, TRUE));
            EXPECT_EQ(items.size(), conditions.size());
        }
        // Three sort columns have two commas and so need three directions of 1. An empty sort list
        // would still ask for one.
        EXPECT_EQ(Count(row.sortDirections, "1"), Count(row.sortColumns, ",") + 1);
    }
    const StoredQueryRow& find = rows.at(1);
    EXPECT_EQ(find.type, 601);
    EXPECT_EQ(find.name, "Find");
    // A column may occur more than once, as 20 and 21 do, so these are 16 separate conditions and
    // each needs its own value, prompt and operator.
    EXPECT_EQ(find.filterColumns, "6,0,1,44,48,2,4,5,64,53,20,20,21,21,9,43");
    EXPECT_EQ(find.flags, 1);
}

} // namespace
