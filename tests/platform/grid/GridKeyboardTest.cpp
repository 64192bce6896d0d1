// The grid from the keyboard, between a dialog's other controls: Tab moves from cell to cell and leaves
// the grid after its last cell, Shift+Tab before its first; Ins and Ctrl+Del reach the grid's handlers
// while no cell is being edited. And the row headers of a long grid: numbers whole however narrow the
// program made the header, and counting only the rows still shown.
#include "platform/grid/GXBrowserWnd.h"
#include "platform/grid/GridTestDriver.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WindowStyles.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
constexpr UINT kKeyboardHost = 9803;
constexpr int kBefore = 100, kGridItem = 101, kAfter = 102;

constexpr DialogControl kControls[] = {
    {ControlKind::Edit, kBefore, "", ES_AUTOHSCROLL | WS_TABSTOP, 4, 4, 100, 12},
    {ControlKind::Static, kGridItem, "", SS_LEFT, 4, 20, 200, 80},
    {ControlKind::Button, kAfter, "&Insert", BS_PUSHBUTTON | WS_TABSTOP, 4, 104, 50, 14},
};
constexpr DialogTemplate kHost = {kKeyboardHost, "Keys", WS_POPUP | WS_CAPTION, 0, 0,        0,
                                  208,           122,    "MS Sans Serif",       8, kControls};
constexpr const DialogTemplate* kTemplates[] = {&kHost};

class KeyGrid : public CGXBrowserWnd {
public:
    std::vector<std::string> keys;

protected:
    BOOL OnInsertRowKey() override {
        keys.push_back("insert");
        return TRUE;
    }
    BOOL OnDeleteRowsKey() override {
        keys.push_back("delete rows");
        return TRUE;
    }
};

class GridKeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        static const bool installed = (DialogTemplates::Install(kTemplates), true);
        ASSERT_TRUE(installed);
        ASSERT_TRUE(host.Create(kKeyboardHost));
        ASSERT_TRUE(grid.SubclassDlgItem(kGridItem, &host));
        grid.SetColCount(2);
        grid.SetRowCount(2);
        host.ShowWindow(SW_SHOW);
        grid.Redraw();
        gridtest::Settle();
    }
    void TearDown() override { host.DestroyWindow(); }

    int FocusedId() {
        CWnd* focus = CWnd::GetFocus();
        return focus != nullptr ? focus->GetDlgCtrlID() : 0;
    }

    CDialog host{kKeyboardHost};
    KeyGrid grid;
};
} // namespace

TEST_F(GridKeyboardTest, TabLeavesTheGridAfterItsLastCellAndShiftTabBeforeItsFirst) {
    struct Step {
        int row, col;
        gridtest::GridKey key;
        int focused;    // the control with the focus after the key
        int row2, col2; // the current cell after it, when still in the grid
    };
    using gridtest::GridKey;
    const Step steps[] = {
        {1, 1, GridKey::Tab, kGridItem, 1, 2},    {1, 2, GridKey::Tab, kGridItem, 2, 1},
        {2, 2, GridKey::Tab, kAfter, 0, 0},       {2, 1, GridKey::ShiftTab, kGridItem, 1, 2},
        {1, 1, GridKey::ShiftTab, kBefore, 0, 0},
    };
    for (const Step& step : steps) {
        grid.SetFocus();
        ASSERT_TRUE(grid.SetCurrentCell(step.row, step.col));
        gridtest::PressKey(grid, step.key);
        EXPECT_EQ(FocusedId(), step.focused) << step.row << "," << step.col;
        int row = 0, col = 0;
        if (step.focused == kGridItem && grid.GetCurrentCell(row, col))
            EXPECT_EQ(std::pair(row, col), std::pair(step.row2, step.col2));
    }
    // Typed into the last cell, Tab stores it and leaves too.
    grid.SetFocus();
    ASSERT_TRUE(gridtest::TypeIntoCell(grid, 2, 2, "last"));
    EXPECT_EQ(grid.GetValueRowCol(2, 2), "last");
    EXPECT_EQ(FocusedId(), kAfter);
}

TEST_F(GridKeyboardTest, InsAndCtrlDelReachTheGridWhileNoCellIsEdited) {
    grid.SetFocus();
    grid.SetCurrentCell(1, 1);
    gridtest::PressKey(grid, gridtest::GridKey::Insert);
    gridtest::PressKey(grid, gridtest::GridKey::CtrlDelete);
    EXPECT_EQ(grid.keys, (std::vector<std::string>{"insert", "delete rows"}));
}

// Row numbers are measured once per digit count: the header asks for the width Qt's own would, for
// numbers of one to four digits and for a text of the program's among them.
TEST_F(GridKeyboardTest, RowHeadersAskForTheWidthQtWouldMeasure) {
    for (const int rows : {9, 99, 2000}) {
        grid.SetRowCount(rows);
        grid.Redraw();
        gridtest::Settle();
        const auto [ours, qts] = gridtest::RowHeaderWidthAndQtsOwn(grid);
        EXPECT_EQ(ours, qts) << rows << " rows";
    }
    grid.SetRowCount(3);
    grid.SetValueRange(2, 0, "a much longer heading");
    grid.Redraw();
    gridtest::Settle();
    const auto [ours, qts] = gridtest::RowHeaderWidthAndQtsOwn(grid);
    EXPECT_EQ(ours, qts) << "a heading of the program's";
}

TEST_F(GridKeyboardTest, RowNumbersOfALongGridShowWholeAndCloseUpAfterHiddenRows) {
    grid.SetRowCount(5000);
    // The program sized the header for a few rows.
    grid.SetColWidth(0, 20);
    grid.Redraw();
    gridtest::Settle();
    EXPECT_EQ(gridtest::ShownRowHeader(grid, 5000), "5000");
    EXPECT_TRUE(gridtest::RowHeaderShowsWhole(grid, 5000));
    grid.HideRows(2, 3, TRUE);
    EXPECT_EQ(gridtest::ShownRowHeader(grid, 1), "1");
    EXPECT_EQ(gridtest::ShownRowHeader(grid, 4), "2");
    EXPECT_EQ(gridtest::ShownRowHeader(grid, 5000), "4998");
    grid.HideRows(2, 2, FALSE);
    EXPECT_EQ(gridtest::ShownRowHeader(grid, 4), "3");
    EXPECT_FALSE(guitest::Screenshot(host, "grid_row_numbers").empty());
}
