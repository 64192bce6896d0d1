// Action queries: the qualifier placeholder in every table name, and statements run on the system's link
// with their values bound.
#include "objmgr/ActionQuery.h"
#include "tests/core/DbLinkFixture.h"
#include "tests/core/SchemaProbe.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Checks how an action query turns its SQL into the text sent to the database and how that text
// runs, once per qualifier the suite is instantiated with. The database cases open the query on
// m_system, set SQL written with &HLQ. and compare the result with names built by Qualified, so
// one expectation serves both qualifiers. m_statements collects what is sent over the system's
// link, so a case clears it right before the run it judges.
class ActionQueryDb : public DefinedSystemTest {};

TEST_P(ActionQueryDb, EveryPlaceholderTakesTheQualifier) {
    CActionQuery query(450);
    ASSERT_TRUE(query.Open(m_system.get()));
    // Three placeholders, one after a comma and one in the second half of the UNION, so replacing
    // just the first would show.
    ASSERT_TRUE(query.SetSQL("SELECT A.TBLID FROM &HLQ.EDIPSTD A, &HLQ.EDIPSTP B WHERE A.TBLID = B.TPNICKN "
                             "UNION SELECT TBLID FROM &HLQ.EDIPSTD"));
    EXPECT_EQ(query.GetSelectText(),
              "SELECT A.TBLID FROM " + Qualified("EDIPSTD") + " A, " + Qualified("EDIPSTP") +
                  " B WHERE A.TBLID = B.TPNICKN UNION SELECT TBLID FROM " + Qualified("EDIPSTD"));
    ASSERT_TRUE(query.SetSQL(std::nullopt));
    EXPECT_EQ(query.GetSelectText(), "");
}

TEST_P(ActionQueryDb, ExecutesWithBoundValues) {
    m_db->Direct().ExecuteSQL("INSERT INTO " + Qualified("EDIPSTD") +
                              " (TBLID, TBLTYPE) VALUES ('O''B', 'V'), ('KEEP', 'V')");
    CActionQuery query(450);
    ASSERT_TRUE(query.Open(m_system.get()));
    ASSERT_TRUE(query.SetSQL("DELETE FROM &HLQ.EDIPSTD WHERE TBLID=?"));
    // Drops what opening the query may have sent, since the comparison below wants the DELETE as
    // the sole statement.
    m_statements.clear();
    ASSERT_TRUE(query.Execute({"O'B"}));
    EXPECT_EQ(m_statements,
              std::vector<std::string>{"DELETE FROM " + Qualified("EDIPSTD") + " WHERE TBLID=?"});
    // A statement that matches nothing has run as well.
    EXPECT_TRUE(query.Execute({"NONE"}));
    EXPECT_EQ(QueryRows(m_db->Direct(), "SELECT TBLID FROM " + Qualified("EDIPSTD")),
              std::vector<std::vector<std::string>>{{"KEEP"}});

    // SetSQL accepts a table that does not exist; the error first shows when the statement runs.
    ASSERT_TRUE(query.SetSQL("DELETE FROM &HLQ.NOSUCHTABLE"));
    EXPECT_FALSE(query.Execute());
}

TEST_P(ActionQueryDb, ASelectOfItsOwnShapeRunsAsAQueryWithItsValuesBound) {
    m_db->Direct().ExecuteSQL("INSERT INTO " + Qualified("EDIADFSTRUCT") +
                              " (DICTIONARYNAME, STRUCTNAME) VALUES ('D', 'O''B'), ('D', 'KEEP')");
    CActionQuery query(405);
    ASSERT_TRUE(query.Open(m_system.get()));
    const std::string text = "SELECT DICTIONARYNAME, STRUCTNAME FROM &HLQ.EDIADFSTRUCT WHERE STRUCTNAME=? "
                             "UNION SELECT DICTIONARYNAME, LOOPNAME FROM &HLQ.EDIADFLOOP WHERE LOOPNAME=?";
    ASSERT_TRUE(query.SetSQL(text));
    // Two columns, where a query of the kind would read all of its character columns.
    query.SetResultColumns({0, 1});
    // One value per ? in order: O'B matches a row in the first half, NONE nothing in the second,
    // which leaves one row.
    query.SetValues({"O'B", "NONE"});
    m_statements.clear();
    ASSERT_TRUE(query.CQuery::Execute(m_system.get(), nullptr, FALSE));
    ASSERT_EQ(query.GetRowCount(), 1);
    EXPECT_EQ(query.GetCellText(0, 0), "D");
    EXPECT_EQ(query.GetCellText(0, 1), "O'B");
    // One run of the statement with its values bound (around it the database's read-only switches).
    EXPECT_EQ(std::count(m_statements.begin(), m_statements.end(), query.GetSelectText()), 1);
    EXPECT_EQ(query.GetSelectText().find("O'B"), std::string::npos);
    for (const std::string& statement : m_statements)
        EXPECT_EQ(statement.find("O'B"), std::string::npos) << statement;
}

TEST(ActionQuery, WithoutQualifierTableNamesStayUnqualified) {
    CActionQuery query(450);
    EXPECT_FALSE(query.Execute());
    CEDILogicalDB undefined;
    ASSERT_TRUE(query.Open(&undefined));
    ASSERT_TRUE(query.SetSQL("DELETE FROM &HLQ.EDIPSTD"));
    // The dot of the placeholder goes with it: &HLQ.EDIPSTD becomes EDIPSTD and not .EDIPSTD.
    EXPECT_EQ(query.GetSelectText(), "DELETE FROM EDIPSTD");
}

INSTANTIATE_TEST_SUITE_P(Qualifier, ActionQueryDb, ::testing::Values("", "qual1"),
                         [](const auto& info) { return info.param.empty() ? "none" : info.param; });

} // namespace
