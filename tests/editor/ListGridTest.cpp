// The list grid over a list section: columns in display order with their titles and widths, rows loaded
// one by one, removed rows hidden, and what the grid tells its page.
#include "editor/ListGrid.h"

#include "objmgr/Query.h"
#include "platform/grid/GridTestDriver.h"
#include "tests/editor/ListGridHost.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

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
} // namespace
