// A list grid filled by a query run: the first section appears at once, later rows arrive while window
// events run, and Stop Loading keeps what was fetched; a long fill at a real window's pace.
#include "editor/ListGrid.h"

#include "editor/ListRowOrder.h"
#include "platform/base/Seams.h"
#include "platform/base/StrUtil.h"
#include "platform/grid/GridTestDriver.h"
#include "platform/ui/UiApplication.h"
#include "tests/editor/ListGridHost.h"
#include "tests/objmgr/QueryDbFixture.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/support/FillTurnsPerRow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {
constexpr int kCodeLists = 304;
constexpr int kRows = 60;

class ListGridDb : public QueryDbTest {
protected:
    void SetUp() override {
        QueryDbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (int i = 0; i < kRows; ++i)
            AddCodeList(str::Format("L%02d", i), "listed", 0);
        host.Open();
    }
    void TearDown() override {
        SetMessagePump(nullptr);
        host.DestroyWindow();
        QueryDbTest::TearDown();
    }

    ListGridHost host;
    // The tests act at chosen rows.
    FillTurnsPerRow m_perRow;
};

TEST_P(ListGridDb, TheFirstSectionIsShownBeforeTheRestArrives) {
    std::vector<int> shownAtPump;
    SetMessagePump([&] {
        ui::ProcessPendingEvents();
        shownAtPump.push_back(host.grid.GetRowCount());
        if (shownAtPump.size() == 1)
            guitest::Screenshot(host, "list_grid_first_section");
    });
    CQuery query(kCodeLists);
    ASSERT_TRUE(query.Load());
    ASSERT_TRUE(query.Execute(m_system.get(), &host.grid, FALSE)) << m_messages->AllTexts();
    ASSERT_FALSE(shownAtPump.empty());
    // The section and the row after it are in the grid when window events first run.
    EXPECT_EQ(shownAtPump.front(), CQuery::kFirstSection + 1);
    EXPECT_EQ(shownAtPump.back(), kRows - 1);
    EXPECT_EQ(host.grid.GetRowCount(), kRows);
    EXPECT_EQ(gridtest::ShownRowCount(host.grid), kRows);
    EXPECT_EQ(host.grid.GetValueRowCol(kRows, 1), str::Format("L%02d", kRows - 1));
    EXPECT_EQ(host.grid.GetValueRowCol(0, 1), query.GetColumnLabel(query.GetSelectedColumns()[0]));
}

TEST_P(ListGridDb, StopLoadingKeepsTheRowsFetched) {
    SetMessagePump([this] {
        if (host.grid.GetRowCount() >= 40)
            m_services->loading = FALSE;
    });
    CQuery query(kCodeLists);
    ASSERT_TRUE(query.Load());
    EXPECT_FALSE(query.Execute(m_system.get(), &host.grid, FALSE));
    EXPECT_EQ(host.grid.GetRowCount(), 40);
    EXPECT_EQ(host.grid.GetValueRowCol(40, 1), "L39");
}

// A grid on a slow line, where each row takes two milliseconds to arrive; the user clicks a cell of the
// first section while row kClickAt arrives.
class SlowLineGrid : public CListGrid {
public:
    static constexpr int kClickAt = 30;
    BOOL LoadRow(CQuery* section, int i) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (i == kClickAt)
            gridtest::PostClick(*this, 3, 1);
        return CListGrid::LoadRow(section, i);
    }
    int rowsWhenClickHandled = -1;

protected:
    BOOL OnLButtonClickedRowCol(int row, int col) override {
        rowsWhenClickHandled = GetRowCount();
        return CListGrid::OnLButtonClickedRowCol(row, col);
    }
};

TEST_P(ListGridDb, AClickWhileRowsArriveIsHandledBeforeTheFillEnds) {
    CFillPacer::SetInterval(CFillPacer::kDefaultInterval); // the fixture's guard brings per-row turns back
    SetMessagePump(&ui::ProcessPendingEvents);
    ListGridHost page;
    SlowLineGrid grid;
    page.Open(grid);
    CQuery query(kCodeLists);
    ASSERT_TRUE(query.Load());
    ASSERT_TRUE(query.Execute(m_system.get(), &grid, FALSE)) << m_messages->AllTexts();
    // The page heard the click while rows were still arriving, and the fill went on to the end.
    EXPECT_EQ(page.messages, (std::vector<std::pair<UINT, WPARAM>>{{WM_LISTGRID_CLICK, 1}}));
    EXPECT_GT(grid.rowsWhenClickHandled, SlowLineGrid::kClickAt);
    EXPECT_LT(grid.rowsWhenClickHandled, kRows);
    EXPECT_EQ(grid.GetRowCount(), kRows);
    page.DestroyWindow();
}

// 100,000 rows at the pace of a real window.
class LongListGridFill : public QueryDbTest {
protected:
    static constexpr int kLongRows = 100000;

    void SetUp() override {
        QueryDbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        AddCodeLists(kLongRows);
        host.Open();
        SetMessagePump([this] {
            ui::ProcessPendingEvents();
            if (++eventRuns == stopAtEventRun)
                m_services->loading = FALSE;
        });
        ASSERT_TRUE(query.Load());
    }
    void TearDown() override {
        SetMessagePump(nullptr);
        host.DestroyWindow();
        QueryDbTest::TearDown();
    }

    // Every cell of every row holds the query's text of its shown column, and the view shows every row.
    void ExpectCellsAreTheRows() {
        const int rows = query.GetRowCount();
        ASSERT_EQ(host.grid.GetRowCount(), rows);
        const std::vector<int>& order = query.GetDisplayOrder();
        ASSERT_EQ(host.grid.GetColCount(), int(order.size()));
        for (int row = 0; row < rows; ++row)
            for (std::size_t col = 0; col < order.size(); ++col)
                ASSERT_EQ(host.grid.GetValueRowCol(row + 1, int(col) + 1), query.GetCellText(row, order[col]))
                    << "row " << row << ", column " << col;
        gridtest::Settle();
        EXPECT_EQ(gridtest::ShownRowCount(host.grid), rows);
        EXPECT_EQ(gridtest::LookAt(host.grid, rows, 1).text, query.GetCellText(rows - 1, order[0]));
    }

    ListGridHost host;
    CQuery query{kCodeLists};
    int eventRuns = 0;
    int stopAtEventRun = -1;
};

TEST_P(LongListGridFill, HoldsEveryRowsCells) {
    ASSERT_TRUE(query.Execute(m_system.get(), &host.grid, FALSE)) << m_messages->AllTexts();
    ASSERT_EQ(query.GetRowCount(), kLongRows);
    EXPECT_GT(eventRuns, 1) << "window events ran while rows arrived";
    ExpectCellsAreTheRows();
}

TEST_P(LongListGridFill, StopLoadingKeepsTheRowsTaken) {
    stopAtEventRun = 3;
    EXPECT_FALSE(query.Execute(m_system.get(), &host.grid, FALSE));
    EXPECT_GT(query.GetRowCount(), CQuery::kFirstSection);
    EXPECT_LT(query.GetRowCount(), kLongRows);
    ExpectCellsAreTheRows();
}

// The grid keeps no texts of its own: after a sort, a deleted object and a changed row, every grid row
// still shows the texts of the list row it stands for, in the order the sort gave.
TEST_P(LongListGridFill, ASortADeleteAndARowChangeKeepEveryRowsCells) {
    ASSERT_TRUE(query.Execute(m_system.get(), &host.grid, FALSE)) << m_messages->AllTexts();
    CListGrid& grid = host.grid;
    const std::vector<int>& order = query.GetDisplayOrder();
    ASSERT_GE(order.size(), 2u);
    std::vector<std::string> sortTexts;
    for (int row = 0; row < kLongRows; ++row)
        sortTexts.push_back(query.GetCellText(row, order[1]));
    ASSERT_TRUE(grid.SortByColumn(2, FALSE));

    constexpr int kDeleted = 7;
    constexpr int kChanged = 11;
    ASSERT_TRUE(grid.HideRow(kDeleted));
    query.GetRows()[kDeleted]->m_nDeleted = 1;
    query.GetRows()[kChanged]->SetCell(std::size_t(order[0]), "changed elsewhere");
    ASSERT_TRUE(grid.LoadRow(&query, kChanged));

    const std::vector<int> sorted = SortedRowOrder(sortTexts, true);
    for (int r = 1; r <= kLongRows; ++r) {
        const int listRow = grid.GetListRow(r);
        ASSERT_EQ(listRow, sorted[std::size_t(r) - 1]) << "grid row " << r;
        for (std::size_t col = 0; col < order.size(); ++col)
            ASSERT_EQ(grid.GetValueRowCol(r, int(col) + 1), query.GetCellText(listRow, order[col]))
                << "grid row " << r << ", column " << col;
    }
    EXPECT_TRUE(grid.IsRowHidden(grid.GetGridRow(kDeleted)));
    gridtest::Settle();
    EXPECT_EQ(gridtest::LookAt(grid, grid.GetGridRow(kChanged), 1).text, "changed elsewhere");
}

INSTANTIATE_TEST_SUITE_P(Qualifier, LongListGridFill, ::testing::Values(""),
                         [](const auto&) { return "none"; });

INSTANTIATE_TEST_SUITE_P(Qualifier, ListGridDb, ::testing::Values(""),
                         [](const auto& info) { return info.param.empty() ? "none" : info.param; });
} // namespace
