// Stored queries: writing a definition (insert, then update), reading it back, read-only built-in queries
// and a name that is not stored.
#include "objmgr/QueryMessages.h"
#include "tests/objmgr/QueryDbFixture.h"

#include <gtest/gtest.h>

namespace {

// Saves, loads and deletes stored queries, and reads TQuery directly by SQL to see what really
// reached the table. Rows get there through Save or through a plain INSERT, the latter where a
// test needs flags or a column list of its own choosing. User answers are queued before the call
// that asks for them, and reported messages are collected for checking. The whole suite runs once
// with an empty qualifier and once with "qual1", so expected conditions take the table name from
// Qualified.
constexpr int kCodeLists = 304;

class QueryStoreDb : public QueryDbTest {};

TEST_P(QueryStoreDb, SavedDefinitionReadsBack) {
    ConditionQuery written("Short lists", kCodeLists);
    // Nothing is stored under this name yet; Load succeeds all the same and the definition is then
    // filled in.
    ASSERT_TRUE(written.Load());
    written.SetSelectedColumns({1, 0});
    // The four lists run in parallel: column 3 takes "?,,?" with the prompt "Length" and BETWEEN,
    // column 0 the literal with "?" for no prompt. The literal holds a doubled quote, a comma and
    // double quotes, so storing and splitting the list must not break it.
    written.SetConditions({3, 0}, {"?,,?", "'O''B, \"x\"'"}, {"Length", "?"}, {" BETWEEN ", " = "});
    ASSERT_TRUE(written.Save()) << m_messages->AllTexts();
    // The second save updates the row the first one inserted.
    written.SetTexts("", "", "TBLDSC DESC");
    ASSERT_TRUE(written.Save()) << m_messages->AllTexts();
    EXPECT_EQ(Rows("SELECT QryType, QryName, SelColList, FltrColList, StrOrder FROM TQuery"),
              (std::vector<std::vector<std::string>>{{"304", "Short lists", "1,0", "3,0", "TBLDSC DESC"}}));

    ConditionQuery read("Short lists", kCodeLists);
    ASSERT_TRUE(read.Load());
    EXPECT_TRUE(read.IsLoaded());
    EXPECT_FALSE(read.IsMissing());
    EXPECT_EQ(read.GetSelectedColumns(), (std::vector<int>{1, 0}));
    EXPECT_EQ(read.GetDisplayOrder(), (std::vector<int>{0, 1}));
    // One prompt dialog with two answers: 2 becomes the lower bound and 4 the upper. The condition
    // on column 0 has a stored literal and asks nothing.
    m_services->answers.push_back({"2", "4"});
    CEDIObSet* set = m_system->GetSet(kCodeLists);
    std::string where;
    EXPECT_TRUE(read.BuildWhere(where, set));
    m_system->ReleaseSet(set);
    const std::string table = Qualified("EDIPSTD");
    EXPECT_EQ(where, table + ".KEYLN BETWEEN 2 AND 4 AND " + table + ".TBLID = 'O''B, \"x\"'");
}

TEST_P(QueryStoreDb, ASaveThatDoesNotFitWritesNothing) {
    constexpr UINT kValueTooLong = 11032;
    // With its quotes the value is 2102 characters long. It is a well-formed literal, so its
    // length alone makes the save fail.
    const std::vector<std::string> tooLong{"'" + std::string(2100, 'x') + "'"};
    ConditionQuery query("Long values", kCodeLists);
    ASSERT_TRUE(query.LoadColumns());
    query.SetConditions({0}, tooLong, {"?"}, {" = "});
    EXPECT_FALSE(query.Save());
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{kValueTooLong});
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM TQuery"), (std::vector<std::vector<std::string>>{{"0"}}));

    // A stored query keeps its definition when a later save does not fit.
    query.SetConditions({}, {}, {}, {});
    query.SetTexts("", "", "TBLID");
    ASSERT_TRUE(query.Save()) << m_messages->AllTexts();
    query.SetConditions({0}, tooLong, {"?"}, {" = "});
    // The sort order changes along with the long value. Finding TBLID still stored shows that the
    // refused save wrote no part of the definition.
    query.SetTexts("", "", "TBLDSC");
    EXPECT_FALSE(query.Save());
    EXPECT_EQ(Rows("SELECT QryName, StrOrder FROM TQuery"),
              (std::vector<std::vector<std::string>>{{"Long values", "TBLID"}}));
}

TEST_P(QueryStoreDb, ReadOnlyQueryIsNeitherWrittenNorDeleted) {
    Run("INSERT INTO TQuery (QryType, QryName, StrOrder, QryFlags) VALUES (304, 'Built in', 'TBLID', 1)");
    ConditionQuery query("Built in", kCodeLists);
    ASSERT_TRUE(query.Load());
    EXPECT_EQ(query.GetFlags(), 1);
    query.SetTexts("", "", "TBLDSC");
    // Save answers TRUE for a read-only query although it writes nothing, so only the table shows
    // that the change was dropped.
    EXPECT_TRUE(query.Save());
    EXPECT_EQ(Rows("SELECT StrOrder FROM TQuery"), (std::vector<std::vector<std::string>>{{"TBLID"}}));

    // The user agrees, so the FALSE from Delete comes from the read-only flag and not from the
    // answer.
    m_messages->Answer(IDYES);
    EXPECT_FALSE(query.Delete());
    // The question carries no id in its text; the refusal does.
    EXPECT_NE(m_messages->AllTexts().find("Are you sure you want to delete this query?"), std::string::npos);
    EXPECT_EQ(m_messages->Ids().back(), kQueryReadOnly);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM TQuery"), (std::vector<std::vector<std::string>>{{"1"}}));
}

TEST_P(QueryStoreDb, DeleteAsksFirst) {
    Run("INSERT INTO TQuery (QryType, QryName, QryFlags) VALUES (304, 'Mine', 0)");
    CQuery query("Mine", kCodeLists);
    m_messages->Answer(IDNO);
    EXPECT_FALSE(query.Delete());
    m_messages->Answer(IDYES);
    EXPECT_TRUE(query.Delete()) << m_messages->AllTexts();
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM TQuery"), (std::vector<std::vector<std::string>>{{"0"}}));
}

TEST_P(QueryStoreDb, MissingQueryReportsAndRunsWithNoRows) {
    // With a code list in the table, the row count of 0 below is due to the missing query and not
    // to an empty table.
    AddCodeList("A", "one", 0);
    CQuery query("Map Send Usages", kCodeLists);
    ASSERT_TRUE(query.Load());
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{kQueryMissing});
    EXPECT_EQ(m_messages->TextOf(kQueryMissing).find("The query \"Map Send Usages\" of type \"") !=
                  std::string::npos,
              true)
        << m_messages->AllTexts();
    EXPECT_TRUE(query.IsLoaded());
    EXPECT_TRUE(query.IsMissing());
    EXPECT_EQ(query.GetRowCount(), 0);
}

TEST_P(QueryStoreDb, StoredListNamingNoColumnIsNotLoaded) {
    // Column 0 exists and 99 does not; one unknown number is enough to make the whole Load fail.
    Run("INSERT INTO TQuery (QryType, QryName, SelColList, QryFlags) VALUES (304, 'Broken', '0,99', 0)");
    CQuery query("Broken", kCodeLists);
    EXPECT_FALSE(query.Load());
    EXPECT_FALSE(query.IsLoaded());
}

// GoogleTest does not accept an empty name for a parameter, so the empty qualifier is shown as
// "none".
INSTANTIATE_TEST_SUITE_P(Qualifier, QueryStoreDb, ::testing::Values("", "qual1"),
                         [](const auto& info) { return info.param.empty() ? "none" : info.param; });

} // namespace
