// The list grid over a list section: columns in display order with their titles and widths, rows loaded
// one by one, removed rows hidden, and what the grid tells its page.
#include "editor/ListGrid.h"

#include "editor/ListRowOrder.h"
#include "objmgr/Query.h"
#include "platform/grid/GridTestDriver.h"
#include "tests/editor/ListGridHost.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/support/TimeLimit.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {
// A section whose columns and rows the test sets: key and two texts, shown as description, key.
class SectionQuery : public CQuery {
public:
    SectionQuery() : CQuery(304) {
        m_columnNames = {"TBLID", "TBLDSC", "FLD1TYP"};
        m_columnLabels = {"Code List", "Description", "Data Type"};
        m_columnWidths = {9, 30, 2};
        m_selectedColumns = {0, 1};
        m_displayOrder = {1, 0};
    }
    void AddRow(const std::string& id, const std::string& description, bool removed = false) {
        auto row = std::make_unique<CQueryRow>();
        row->SetCells({id, description});
        row->m_nDeleted = removed ? 1 : 0;
        m_rows.push_back(std::move(row));
    }
};

class ListGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.Open();
        for (int i = 0; i < 5; ++i)
            section.AddRow("L" + std::to_string(i), "List number " + std::to_string(i), i == 2);
        host.grid.LoadSection(&section);
    }
    void TearDown() override { host.DestroyWindow(); }

    ListGridHost host;
    CListGrid& grid = host.grid;
    SectionQuery section;
};

TEST_F(ListGridTest, ASectionShowsItsColumnsInDisplayOrderAndHidesRemovedRows) {
    ASSERT_EQ(grid.GetColCount(), 2);
    EXPECT_EQ(grid.GetValueRowCol(0, 1), "Description");
    EXPECT_EQ(grid.GetValueRowCol(0, 2), "Code List");
    EXPECT_EQ(grid.GetColWidth(1), 30 * 8 + 16);
    EXPECT_EQ(grid.GetColWidth(2), 9 * 8 + 16);
    EXPECT_EQ(grid.GetColWidth(0), 40);
    EXPECT_EQ(grid.GetRowCount(), 5);
    EXPECT_EQ(grid.GetValueRowCol(4, 1), "List number 3");
    EXPECT_EQ(grid.GetValueRowCol(4, 2), "L3");
    EXPECT_TRUE(grid.IsRowHidden(3));
    EXPECT_FALSE(grid.IsRowHidden(2));
    EXPECT_FALSE(grid.IsRowHidden(4));
    EXPECT_FALSE(gridtest::LookAt(grid, 1, 1).editable) << "a list is never edited";

    // Rows arriving after the section.
    section.AddRow("L5", "List number 5");
    ASSERT_TRUE(grid.LoadRow(&section, 5));
    EXPECT_EQ(grid.GetRowCount(), 6);
    EXPECT_EQ(gridtest::ShownRowCount(grid), 6);
    EXPECT_EQ(gridtest::LookAt(grid, 6, 2).text, "L5");
    EXPECT_FALSE(guitest::Screenshot(host, "list_grid_section").empty());
}

TEST_F(ListGridTest, SelectedRowsAreListRowsAndADeletedObjectsRowIsHidden) {
    gridtest::Click(grid, 2, 1);
    std::vector<UINT> rows;
    grid.GetSelectedRows(rows);
    EXPECT_EQ(rows, std::vector<UINT>{1}) << "a click selects the whole row";
    grid.SelectRows(4, 5, TRUE);
    grid.GetSelectedRows(rows);
    EXPECT_EQ(rows, (std::vector<UINT>{1, 3, 4}));

    ASSERT_TRUE(grid.HideRow(3));
    grid.GetSelectedRows(rows);
    EXPECT_EQ(rows, (std::vector<UINT>{1, 4}));
    EXPECT_TRUE(gridtest::IsRowShownHidden(grid, 4));
    EXPECT_FALSE(gridtest::IsRowShownHidden(grid, 5));
}

TEST_F(ListGridTest, ThePageHearsClicksAndDecidesOnColumnWidths) {
    gridtest::Click(grid, 1, 2);
    gridtest::DoubleClick(grid, 2, 1);
    ASSERT_GE(host.messages.size(), 2u);
    EXPECT_EQ(host.messages.front(), std::pair(WM_LISTGRID_CLICK, WPARAM(2)));
    EXPECT_EQ(host.messages.back(), std::pair(WM_LISTGRID_DBLCLICK, WPARAM(1)));

    gridtest::DragColumnBorder(grid, 2, 120);
    EXPECT_EQ(host.widths, (std::vector<std::pair<int, int>>{{1, 15}}))
        << "zero-based column, 8 pixels a character";
    EXPECT_EQ(gridtest::ShownColumnWidth(grid, 2), 120);

    host.minChars = 3;
    gridtest::DragColumnBorder(grid, 2, 15);
    EXPECT_EQ(host.messages.back(), std::pair(WM_LISTGRID_COLWIDTH, WPARAM(2))) << "never under 20 pixels";
    EXPECT_EQ(gridtest::ShownColumnWidth(grid, 2), 120) << "the page refused: the width stays";
}

// A heading sorts by its column, a second click the other way; the grid rows then show other list rows,
// and everything said by list row (selection, current row, a row changed or deleted elsewhere, a row
// arriving later) still means the same row.
TEST_F(ListGridTest, AHeadingClickSortsAndListRowsKeepTheirMeaning) {
    grid.SelectRows(2, 2, TRUE);
    grid.SelectRows(4, 4, TRUE);
    grid.SetCurrentCell(4, 1);

    gridtest::Click(grid, 0, 2);
    EXPECT_EQ(host.messages.back(), std::pair(WM_LISTGRID_CLICK, WPARAM(2))) << "the page still hears it";
    EXPECT_EQ(grid.GetValueRowCol(1, 2), "L0") << "ascending first: the query's order";
    bool pointsUp = false;
    EXPECT_EQ(gridtest::ShownSortColumn(grid, &pointsUp), 2);
    EXPECT_TRUE(pointsUp) << "ascending";
    gridtest::Click(grid, 0, 2);
    EXPECT_EQ(gridtest::ShownSortColumn(grid, &pointsUp), 2);
    EXPECT_FALSE(pointsUp) << "descending";
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(grid.GetValueRowCol(r, 2), "L" + std::to_string(5 - r)) << r;
        EXPECT_EQ(grid.GetListRow(r), 5 - r);
        EXPECT_EQ(grid.GetGridRow(5 - r), r);
    }
    EXPECT_TRUE(grid.IsRowHidden(3)) << "the removed row L2 stays hidden where it went";
    EXPECT_FALSE(grid.IsRowHidden(2));
    std::vector<UINT> rows;
    grid.GetSelectedRows(rows);
    EXPECT_EQ(rows, (std::vector<UINT>{3, 1})) << "the same list rows, top to bottom";
    int row = 0;
    int col = 0;
    ASSERT_TRUE(grid.GetCurrentCell(row, col));
    EXPECT_EQ(grid.GetListRow(row), 3);

    section.GetRows()[1]->SetCells({"L1", "Renamed"});
    ASSERT_TRUE(grid.LoadRow(&section, 1));
    EXPECT_EQ(grid.GetValueRowCol(4, 1), "Renamed");
    ASSERT_TRUE(grid.HideRow(4));
    EXPECT_TRUE(grid.IsRowHidden(1));
    section.AddRow("L5", "List number 5");
    ASSERT_TRUE(grid.LoadRow(&section, 5));
    EXPECT_EQ(grid.GetValueRowCol(6, 2), "L5") << "a row arriving later goes last";
    EXPECT_EQ(grid.GetListRow(6), 5);
    EXPECT_FALSE(guitest::Screenshot(host, "list_grid_sorted").empty());

    grid.LoadSection(&section);
    EXPECT_EQ(grid.GetValueRowCol(1, 2), "L0") << "a new load shows the query's order";
    EXPECT_EQ(grid.GetListRow(1), 0);
    EXPECT_EQ(gridtest::ShownSortColumn(grid, nullptr), 0);
}

// The grid shows the rows it was loaded with, shared with the query rather than copied: a new run or a
// reset of the query, or the query going, leaves them shown as they were until the grid is loaded again.
TEST_F(ListGridTest, TheRowsShownOutliveTheQuerysNextRunAndTheQuery) {
    auto query = std::make_unique<SectionQuery>();
    query->AddRow("A0", "First");
    query->AddRow("A1", "Second");
    grid.LoadSection(query.get());
    query->GetRows().clear();
    EXPECT_EQ(query->GetRowCount(), 0);
    EXPECT_EQ(grid.GetValueRowCol(2, 1), "Second") << "a new run";
    query->Reset();
    EXPECT_EQ(grid.GetValueRowCol(1, 2), "A0") << "a reset";
    query.reset();
    gridtest::Settle();
    EXPECT_EQ(gridtest::LookAt(grid, 1, 1).text, "First") << "the query gone";
    EXPECT_EQ(gridtest::LookAt(grid, 2, 2).text, "A1");

    // A row of other rows than those shown brings the grid to those rows.
    ASSERT_TRUE(grid.LoadRow(&section, 1));
    EXPECT_EQ(grid.GetValueRowCol(2, 1), "List number 1");
    EXPECT_EQ(grid.GetValueRowCol(1, 2), "L0");
}

TEST(ListRowOrderTest, EmptyThenNumbersByValueThenTextsWithoutCaseEqualRowsInOrder) {
    const std::vector<std::string> texts{"a", "b", "", "10", "A", " 9 ", "a", "-1.5", "9b"};
    EXPECT_EQ(SortedRowOrder(texts, false), (std::vector<int>{2, 7, 5, 3, 8, 4, 0, 6, 1}));
    EXPECT_EQ(SortedRowOrder(texts, true), (std::vector<int>{1, 0, 6, 4, 8, 3, 5, 7, 2}));
}

// Sorting a list of 100,000 rows takes n log n, not the time of a quadratic sort.
TEST_F(ListGridTest, ALongListSortsQuickly) {
    SectionQuery big;
    constexpr int kRows = 100000;
    for (int i = 0; i < kRows; ++i)
        big.AddRow("K" + std::to_string((i * 7919) % kRows), std::to_string(i % 977));
    grid.LoadSection(&big);
    grid.SelectRows(1, kRows, TRUE);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(grid.SortByColumn(1, TRUE));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(grid.GetValueRowCol(1, 1), "0");
    EXPECT_EQ(grid.GetValueRowCol(kRows, 1), "976");
    std::vector<UINT> rows;
    grid.GetSelectedRows(rows);
    EXPECT_EQ(rows.size(), std::size_t(kRows));
    EXPECT_LT(elapsed, testenv::TimeLimit(std::chrono::seconds(2)));
}
} // namespace
