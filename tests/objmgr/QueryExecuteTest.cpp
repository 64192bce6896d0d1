// Runs of a query: the first section of rows at once and the rest one by one, rows the code-list table marks
// unlisted, a condition value bound rather than written, Stop Loading, a window closed while rows arrive, and
// the stored SQL texts.
#include "objmgr/ActionQuery.h"
#include "objmgr/QueryMessages.h"
#include "platform/base/Seams.h"
#include "platform/base/StrUtil.h"
#include "tests/objmgr/QueryDbFixture.h"
#include "tests/support/FillTurnsPerRow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

constexpr int kCodeLists = 304;

std::vector<std::string> Cells(const CQueryRow& row) {
    std::vector<std::string> cells;
    for (std::size_t i = 0; i < row.GetCellCount(); ++i)
        cells.emplace_back(row.GetCell(i));
    return cells;
}

class QueryExecuteDb : public QueryDbTest {
protected:
    void SetUp() override {
        QueryDbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // 30 listed rows and three marked unlisted among them.
        for (int i = 0; i < 30; ++i) {
            AddCodeList(str::Format("L%02d", i), "listed", 0);
            if (i % 10 == 5)
                AddCodeList(str::Format("L%02dX", i), "unlisted", 0x21);
        }
    }
    void TearDown() override {
        SetMessagePump(nullptr);
        QueryDbTest::TearDown();
    }
    std::string CodeListCount() { return Rows("SELECT COUNT(*) FROM " + Qualified("EDIPSTD")).at(0).at(0); }
    // A new recorder in place of the current one, which uninstalls itself first.
    void FreshMessages() {
        m_messages.reset();
        m_messages = std::make_unique<RecordedMessages>();
    }

    // The tests act at chosen rows.
    FillTurnsPerRow m_perRow;
};

TEST_P(QueryExecuteDb, FirstSectionAtOnceThenRowByRow) {
    int pumps = 0;
    SetMessagePump([&] { ++pumps; });
    CQuery query(kCodeLists);
    ASSERT_TRUE(query.Load());
    RecordingGrid grid;
    ASSERT_TRUE(query.Execute(m_system.get(), &grid, TRUE)) << m_messages->AllTexts();
    EXPECT_EQ(grid.events,
              (std::vector<std::string>{"section 25", "row 25", "row 26", "row 27", "row 28", "row 29"}));
    ASSERT_EQ(query.GetRowCount(), 30);
    EXPECT_TRUE(query.IsMissing());
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(query.GetCellText(i, 0), str::Format("L%02d", i));
    EXPECT_EQ(query.GetCellText(0, 1), "listed");
    // Messages are dispatched before each row read after the first section is shown, the unlisted L25X
    // included.
    EXPECT_EQ(pumps, 5);
    EXPECT_EQ(query.GetRows()[3]->GetKeyCount(), 1u);
}

// A mailbox list shows that a password is set, never the password.
TEST_P(QueryExecuteDb, APasswordIsShownAsSetNeverAsItIs) {
    Run("INSERT INTO " + Qualified("EDIPSRQ") +
        " (REQID, LOGLOCK, NETPASS) VALUES ('BOX1', '', 'PASSWORD9'), " + "('BOX2', '', '')");
    constexpr int kMailboxes = 101;
    CQuery query(kMailboxes);
    ASSERT_TRUE(query.Load());
    ASSERT_TRUE(query.Execute(m_system.get(), nullptr, FALSE)) << m_messages->AllTexts();
    ASSERT_EQ(query.GetRowCount(), 2);
    const std::vector<std::string> withPassword = Cells(*query.GetRows()[0]);
    const std::vector<std::string> without = Cells(*query.GetRows()[1]);
    EXPECT_EQ(std::count(withPassword.begin(), withPassword.end(), "PASSWORD9"), 0);
    EXPECT_EQ(std::count(withPassword.begin(), withPassword.end(), "********"), 1);
    EXPECT_EQ(std::count(without.begin(), without.end(), "********"), 0);
}

// A query's own SELECT fills the shown columns by position: whatever column a password lands under, in
// whatever spelling it is read, it shows masked.
TEST_P(QueryExecuteDb, APasswordUnderAnotherColumnOfAStoredSelectIsShownMasked) {
    constexpr int kMailboxes = 101;
    const std::string table = Qualified("EDIPSRQ");
    Run("INSERT INTO " + table +
        " (REQID, LOGLOCK, DESCRIPT, NETPASS) VALUES ('BOX1', '', 'Box', 'PASSWORD9')");
    const struct {
        const char* what;
        std::string select;
        std::vector<std::string> shown; // under DESCRIPT and NETPASS
    } cases[] = {
        {"plain", "SELECT REQID, DESCRIPT, NETPASS FROM " + table, {"Box", "********"}},
        {"twice", "SELECT REQID, NETPASS, NETPASS FROM " + table, {"********", "********"}},
        {"lower case, qualified",
         "SELECT REQID, edipsrq.netpass, DESCRIPT FROM " + table + " edipsrq",
         {"********", "********"}},
        {"in an expression",
         "SELECT REQID, 'x' || NETPASS, DESCRIPT FROM " + table,
         {"********", "********"}},
        {"in a subquery",
         "SELECT REQID, (SELECT MAX(NETPASS) FROM " + table + "), DESCRIPT FROM " + table,
         {"********", "********"}},
        {"from a derived table",
         "SELECT REQID, P, DESCRIPT FROM (SELECT REQID, NETPASS AS P, DESCRIPT FROM " + table + ") T",
         {"********", "********"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ConditionQuery query(kMailboxes);
        ASSERT_TRUE(query.Load());
        // Key, description, password.
        query.SetSelectedColumns({0, 4, 8});
        query.SetTexts(c.select, "", "");
        ASSERT_TRUE(query.Execute(m_system.get(), nullptr, FALSE)) << m_messages->AllTexts();
        ASSERT_EQ(query.GetRowCount(), 1);
        EXPECT_EQ(query.GetCellText(0, 1), c.shown[0]);
        EXPECT_EQ(query.GetCellText(0, 2), c.shown[1]);
        for (int cell = 0; cell < 3; ++cell)
            EXPECT_EQ(query.GetCellText(0, cell).find("PASSWORD9"), std::string::npos) << cell;
    }
}

TEST_P(QueryExecuteDb, ShortListIsShownOnceAtTheEnd) {
    ConditionQuery query(kCodeLists);
    ASSERT_TRUE(query.Load());
    query.SetConditions({0}, {"'L0%'"}, {"?"}, {" LIKE "});
    RecordingGrid grid;
    ASSERT_TRUE(query.Execute(m_system.get(), &grid, FALSE)) << m_messages->AllTexts();
    EXPECT_EQ(grid.events, std::vector<std::string>{"section 10"});
    // Without a grid the same run just fills the rows.
    ASSERT_TRUE(query.Execute(m_system.get(), nullptr, FALSE));
    EXPECT_EQ(query.GetRowCount(), 10);
}

TEST_P(QueryExecuteDb, ABoundConditionValueIsMatchedAsItStandsAndNeverWrittenIntoTheStatement) {
    ConditionQuery query(kCodeLists);
    ASSERT_TRUE(query.Load());
    query.SetConditions({0, 1}, {"?", "'listed'"}, {"Code List", "?"}, {" = ", " = "});
    const struct {
        const char* value;
        int rows;
    } cases[] = {{"L03", 1}, {"L03' OR '1'='1", 0}, {"L0", 0}, {"", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        ASSERT_TRUE(query.BindFilterValue(0, c.value));
        m_statements.clear();
        ASSERT_TRUE(query.Execute(m_system.get(), nullptr, FALSE)) << m_messages->AllTexts();
        EXPECT_EQ(query.GetRowCount(), c.rows);
        ASSERT_FALSE(m_statements.empty());
        for (const std::string& sql : m_statements) {
            if (*c.value != '\0') {
                EXPECT_EQ(sql.find(c.value), std::string::npos) << sql;
            }
        }
    }
    // A condition without a single value takes none.
    query.SetConditions({0}, {"?,,?"}, {"From,,To"}, {" BETWEEN "});
    EXPECT_FALSE(query.BindFilterValue(0, "L03"));
    EXPECT_FALSE(query.BindFilterValue(1, "L03"));
}

TEST_P(QueryExecuteDb, StopLoadingEndsTheRunKeepingRowsTaken) {
    SetMessagePump([this] { m_services->loading = FALSE; });
    CQuery query(kCodeLists);
    ASSERT_TRUE(query.Load());
    RecordingGrid grid;
    EXPECT_FALSE(query.Execute(m_system.get(), &grid, FALSE));
    EXPECT_FALSE(query.IsMissing());
    EXPECT_EQ(query.GetRowCount(), 26);
}

TEST_P(QueryExecuteDb, WindowClosedWhileRowsArriveStopsTheRun) {
    auto query = std::make_unique<CQuery>(kCodeLists);
    auto grid = std::make_unique<RecordingGrid>();
    ASSERT_TRUE(query->Load());
    CQuery* running = query.get();
    // Closing the list window frees its grid and its query.
    SetMessagePump([&] {
        grid.reset();
        query.reset();
    });
    EXPECT_FALSE(running->Execute(m_system.get(), grid.get(), FALSE));
    EXPECT_EQ(query, nullptr);
    // The system got its recordset back and serves the next run.
    CQuery next(kCodeLists);
    ASSERT_TRUE(next.Load());
    EXPECT_TRUE(next.Execute(m_system.get(), nullptr, FALSE));
    EXPECT_EQ(next.GetRowCount(), 30);
}

TEST_P(QueryExecuteDb, StoredWhereTextReplacesTheConditions) {
    ConditionQuery query(kCodeLists);
    ASSERT_TRUE(query.Load());
    query.SetConditions({0}, {"?"}, {"Id"}, {" = "});
    query.SetTexts("", "TBLID IN ('L01', 'L02')", "");
    ASSERT_TRUE(query.Execute(m_system.get(), nullptr, FALSE)) << m_messages->AllTexts();
    EXPECT_EQ(query.GetRowCount(), 2);
    EXPECT_TRUE(m_services->prompts.empty());
}

TEST_P(QueryExecuteDb, StoredSelectTextRunsWithoutOrderBy) {
    ConditionQuery query(kCodeLists);
    ASSERT_TRUE(query.Load());
    query.SetSelectedColumns({1});
    query.SetTexts("SELECT TBLID, TBLDSC, FLAGS, TBLTYPE FROM " + Qualified("EDIPSTD"), "TBLID = 'L07'", "");
    m_statements.clear();
    ASSERT_TRUE(query.Execute(m_system.get(), nullptr, FALSE)) << m_messages->AllTexts();
    ASSERT_EQ(query.GetRowCount(), 1);
    EXPECT_EQ(query.GetCellText(0, 0), "listed");
    ASSERT_FALSE(m_statements.empty());
    EXPECT_EQ(m_statements.back().find("ORDER BY"), std::string::npos) << m_statements.back();
}

TEST_P(QueryExecuteDb, StoredTextThatIsNoSingleClauseIsNotRun) {
    ConditionQuery query(kCodeLists);
    ASSERT_TRUE(query.Load());
    query.SetTexts("", "TBLID = 'L01'; DELETE FROM TQuery", "");
    EXPECT_FALSE(query.Execute(m_system.get(), nullptr, FALSE));
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{kQueryTextRefused});
    EXPECT_EQ(query.GetRowCount(), 0);
}

TEST_P(QueryExecuteDb, StoredOperatorThatIsNoOperatorRefusesTheQuery) {
    const std::string table = Qualified("EDIPSTD");
    // One would run a statement of its own, the other widen the selection to every row.
    const std::string attacks[] = {" = 'L01') ; DELETE FROM " + table + "; SELECT 1 FROM " + table +
                                       " WHERE (TBLID = ",
                                   " <> 'L01' OR TBLID = "};
    for (const std::string& attack : attacks) {
        SCOPED_TRACE(attack);
        Run("DELETE FROM TQuery");
        ConditionQuery written("One list", kCodeLists);
        ASSERT_TRUE(written.Load());
        written.SetConditions({0}, {"'L01'"}, {"?"}, {attack});
        ASSERT_TRUE(written.Save()) << m_messages->AllTexts();

        FreshMessages();
        CQuery stored("One list", kCodeLists);
        ASSERT_TRUE(stored.Load());
        EXPECT_FALSE(stored.Execute(m_system.get(), nullptr, FALSE));
        EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{kQueryOperatorRefused}) << m_messages->AllTexts();
        EXPECT_EQ(stored.GetRowCount(), 0);
        EXPECT_EQ(CodeListCount(), "33");
    }
}

TEST_P(QueryExecuteDb, StoredTextsRunReadOnlyAndAsOneStatement) {
    const std::string table = Qualified("EDIPSTD");
    const std::string columns = "SELECT TBLID, TBLDSC, FLAGS, TBLTYPE FROM " + table;
    const struct {
        std::string select, where;
        UINT message; // 0: the database refuses the statement
    } cases[] = {
        // what the text check refuses first
        {"", "TBLDSC = $$'$$; COMMIT; DELETE FROM " + table + "; SELECT 1 WHERE 'x' = $$'$$",
         kQueryTextRefused},
        {"", "TBLDSC = E'\\''; COMMIT; DELETE FROM " + table + "; SELECT 1 WHERE 'x' = E'\\''",
         kQueryTextRefused},
        // one statement that writes
        {"DELETE FROM " + table, "", 0},
        {"WITH gone AS (DELETE FROM " + table +
             " RETURNING *) SELECT TBLID, TBLDSC, FLAGS, TBLTYPE FROM gone",
         "", 0},
        {"UPDATE " + table + " SET TBLDSC = 'changed'", "", 0},
        // several statements by SQLite's reading of [...] names
        {columns, "TBLID = [a'] ; DELETE FROM " + table + "; SELECT [']", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.select + " | " + c.where);
        FreshMessages();
        ConditionQuery query(kCodeLists);
        ASSERT_TRUE(query.Load());
        query.SetSelectedColumns({1});
        query.SetTexts(c.select, c.where, "");
        EXPECT_FALSE(query.Execute(m_system.get(), nullptr, FALSE));
        ASSERT_FALSE(m_messages->Ids().empty());
        if (c.message != 0) {
            EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{c.message}) << m_messages->AllTexts();
        }
        EXPECT_EQ(CodeListCount(), "33");
        EXPECT_EQ(Rows("SELECT COUNT(*) FROM " + table + " WHERE TBLDSC = 'changed'"),
                  (std::vector<std::vector<std::string>>{{"0"}}));
    }
    // The connection writes again afterwards.
    CActionQuery update(kCodeLists);
    ASSERT_TRUE(update.Open(m_system.get()) && update.SetSQL("UPDATE &HLQ.EDIPSTD SET TBLDSC = 'changed'") &&
                update.Execute())
        << m_messages->AllTexts();
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM " + table + " WHERE TBLDSC = 'changed'"),
              (std::vector<std::vector<std::string>>{{"33"}}));
}

TEST_P(QueryExecuteDb, OnlyStoredOrUserWrittenTextsRunUnderTheReadOnlyGuard) {
    const struct {
        const char* name;
        std::function<bool(CQuery&)> build;
        bool guarded;
    } cases[] = {
        {"stored", [](CQuery& q) { return q.Load() == TRUE; }, true},
        {"a condition the user added",
         [](CQuery& q) {
             q.AddCondition({0, "'L03'", "?", " = "});
             return true;
         },
         true},
        {"a bound condition of the program",
         [](CQuery& q) { return q.AddFilter(0, "", " = ", FALSE) && q.BindFilterValue(0, "L03"); }, false},
        {"a bound selection of the program",
         [](CQuery& q) {
             q.SetBoundWhere("TBLID = ?", {"L03"});
             return true;
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CQuery query(kCodeLists);
        ASSERT_TRUE(query.LoadColumns());
        ASSERT_TRUE(c.build(query));
        m_statements.clear();
        ASSERT_TRUE(query.Execute(m_system.get(), nullptr, FALSE)) << m_messages->AllTexts();
        const bool guard = std::any_of(m_statements.begin(), m_statements.end(), [](const std::string& sql) {
            return sql.find("query_only") != std::string::npos || sql.find("READ ONLY") != std::string::npos;
        });
        EXPECT_EQ(guard, c.guarded);
        if (!c.guarded) {
            ASSERT_EQ(m_statements.size(), 1u);
            EXPECT_EQ(m_statements[0].rfind("SELECT", 0), 0u) << m_statements[0];
            EXPECT_EQ(query.GetRowCount(), 1);
        }
    }
    // The guard stays with a query once its texts came from outside.
    CQuery edited(kCodeLists);
    ASSERT_TRUE(edited.LoadColumns());
    edited.AddCondition({0, "'L03'", "?", " = "});
    ASSERT_TRUE(edited.SetCondition(0, {0, "'L04'", "?", " = "}));
    m_statements.clear();
    ASSERT_TRUE(edited.Execute(m_system.get(), nullptr, FALSE));
    EXPECT_GT(m_statements.size(), 1u);
}

TEST_P(QueryExecuteDb, ASaveInAnotherWindowDuringAStoredQueryFillIsWritten) {
    const std::string table = Qualified("EDIPSTD");
    BOOL saved = FALSE;
    int pumps = 0;
    SetMessagePump([&] {
        if (pumps++ != 0)
            return;
        CActionQuery save(kCodeLists);
        saved = save.Open(m_system.get()) &&
                save.SetSQL("UPDATE &HLQ.EDIPSTD SET TBLDSC = 'saved' WHERE TBLID = 'L00'") && save.Execute();
    });
    ConditionQuery query(kCodeLists);
    ASSERT_TRUE(query.Load());
    query.SetSelectedColumns({1});
    query.SetTexts("SELECT TBLID, TBLDSC, FLAGS, TBLTYPE FROM " + table, "TBLTYPE = 'V'", "TBLID");
    RecordingGrid grid;
    ASSERT_TRUE(query.Execute(m_system.get(), &grid, FALSE)) << m_messages->AllTexts();
    EXPECT_TRUE(saved) << m_messages->AllTexts();
    EXPECT_EQ(query.GetRowCount(), 30);
    EXPECT_EQ(Rows("SELECT TBLDSC FROM " + table + " WHERE TBLID = 'L00'"),
              (std::vector<std::vector<std::string>>{{"saved"}}));
}

TEST_P(QueryExecuteDb, AQueryDuringAnUpdateLeavesTheUpdateAbleToWrite) {
    ASSERT_TRUE(m_system->BeginTrans());
    CQuery query(kCodeLists);
    ASSERT_TRUE(query.Load());
    // SQLite makes the connection query-only for the statement; a read-only transaction would end the
    // update's right to write, so there the query is refused instead.
    const bool sqlite = TestDriver() == ScratchDatabase::Driver::SQLite;
    EXPECT_EQ(query.Execute(m_system.get(), nullptr, FALSE) != FALSE, sqlite) << m_messages->AllTexts();
    CActionQuery update(kCodeLists);
    ASSERT_TRUE(update.Open(m_system.get()) &&
                update.SetSQL("UPDATE &HLQ.EDIPSTD SET TBLDSC = 'updated' WHERE TBLID = 'L00'") &&
                update.Execute())
        << m_messages->AllTexts();
    ASSERT_TRUE(m_system->CommitTrans()) << m_messages->AllTexts();
    EXPECT_EQ(Rows("SELECT TBLDSC FROM " + Qualified("EDIPSTD") + " WHERE TBLID = 'L00'"),
              (std::vector<std::vector<std::string>>{{"updated"}}));
}

INSTANTIATE_TEST_SUITE_P(Qualifier, QueryExecuteDb, ::testing::Values("", "qual1"),
                         [](const auto& info) { return info.param.empty() ? "none" : info.param; });

} // namespace
