/*
 * Drives a CGXBrowserWnd inside a real dialog and checks both what it stores and what it shows.
 * The fixture attaches a recording subclass of the grid to a dialog control, finds its column
 * layout by the control's text and fills three rows. Tests then act as the program, through the
 * grid's own methods, or as the user, through the gridtest helpers, and compare values, appearance
 * and the recorded handler calls. Updates may reach the view late, so some tests let pending
 * events run before they look.
 */
#include "platform/grid/GXBrowserWnd.h"

#include "platform/base/Seams.h"
#include "platform/grid/GridLayout.h"
#include "platform/grid/GridTestDriver.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/WindowStyles.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {
constexpr UINT kHostDialog = 9801;
constexpr int kGridItem = 100;
// Columns count from 1 in the order of the layout below; column 0 is the row header and row 0
// holds the headings.
constexpr int kPos = 1, kKind = 2, kName = 3, kMany = 4, kDesc = 5;

// Only Pos has a range, 1 to 32000, with the message shown when a typed text falls outside it.
// Choice lists hold one entry per line, each ended by a line feed.
constexpr GridColumnLayout kColumns[] = {
    {"Pos", GridControl::SpinEdit, 50, 5, nullptr, true, 1, 32000,
     "Please enter an integer between 1 and 32000."},
    {"Kind", GridControl::DropDownList, 50, 0, "C\nM\nO\n", false, 0, 0, nullptr},
    {"Name", GridControl::ComboBox, 80, 8, "ALPHA\nBETA\n", false, 0, 0, nullptr},
    {">1", GridControl::CheckBox, 30, 0, nullptr, false, 0, 0, nullptr},
    {"Description", GridControl::Static, 140, 0, nullptr, false, 0, 0, nullptr},
};
constexpr GridLayout kLayout = {"TESTGRID", kColumns};
constexpr const GridLayout* kLayouts[] = {&kLayout};

// A plain static control marks the grid's place. Its text must equal the layout's name, because
// SetUp looks the layout up by that text.
constexpr DialogControl kHostControls[] = {
    {ControlKind::Static, kGridItem, "TESTGRID", SS_LEFT, 4, 4, 260, 110},
};
constexpr DialogTemplate kHost = {kHostDialog,     "Grid", WS_POPUP | WS_CAPTION, 0, 0, 0, 268, 118,
                                  "MS Sans Serif", 8,      kHostControls};
constexpr const DialogTemplate* kTemplates[] = {&kHost};

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kShade = RGB(220, 220, 220);

// A grid whose row 2 is protected and whose Name cells show red when their text is "BAD", recording the
// events the user causes. With `throwing` set every event handler throws once it has recorded its event,
// with `styleThrows` the style handler throws.
class RecordingGrid : public CGXBrowserWnd {
public:
    using Event = std::pair<std::string, std::pair<int, int>>;
    std::vector<Event> events;
    int styleLoads = 0;
    // The answers that the validate and column width handlers return; tests set them to FALSE to
    // refuse an action.
    BOOL acceptWidth = TRUE;
    BOOL acceptValue = TRUE;
    BOOL throwing = FALSE;
    BOOL styleThrows = FALSE;
    std::string validatedText;

protected:
    // Counts the call before it may throw. The colours depend on the row and on the cell's
    // existing text, so a cell changed from "BAD" to something else loses its red when its style
    // is loaded again.
    BOOL OnLoadCellStyle(int row, int col, CGXStyle& style, const std::string& existing) override {
        ++styleLoads;
        if (styleThrows)
            throw std::runtime_error("style handler failed");
        if (row == 2)
            style.SetReadOnly(TRUE).SetEnabled(FALSE).SetInterior(kShade);
        if (col == kName && existing == "BAD")
            style.SetTextColor(kRed);
        return TRUE;
    }
    BOOL OnValidateCell(int row, int col) override {
        Record("validate", row, col);
        // Reads the text still being edited. When the recording throws, this is not reached and
        // the former text stays.
        validatedText = GetCurrentCellText();
        return acceptValue;
    }
    void OnModifyCell(int row, int col) override { Record("modify", row, col); }
    BOOL OnLButtonClickedRowCol(int row, int col) override {
        Record("click", row, col);
        return TRUE;
    }
    BOOL OnLButtonDblClkRowCol(int row, int col) override {
        Record("dblclick", row, col);
        return TRUE;
    }
    void OnClickedButtonRowCol(int row, int col) override { Record("button", row, col); }
    BOOL OnTrackColWidthEnd(int col, int width) override {
        Record("colwidth", col, width);
        return acceptWidth;
    }
    void OnDeleteRecords() override { Record("delete", 0, 0); }

private:
    // Stores the event before throwing, so a test can tell that a failing handler was reached.
    void Record(const char* event, int row, int col) {
        events.push_back({event, {row, col}});
        if (throwing)
            throw std::runtime_error(std::string(event) + " handler failed");
    }
};

class GridWndTest : public ::testing::Test {
protected:
    // The order matters: the grid must be attached before its text can name a layout, and the rows
    // must exist before values are put in them. A failed assertion here keeps the test body from
    // running.
    void SetUp() override {
        // The templates and layouts are installed once per process, although the fixture is built
        // anew for each test. The comma expression runs both calls while the static is
        // initialised.
        static const bool installed =
            (DialogTemplates::Install(kTemplates), GridLayouts::Install(kLayouts), true);
        (void)installed;
        ASSERT_TRUE(host.Create(kHostDialog));
        ASSERT_TRUE(grid.SubclassDlgItem(kGridItem, &host));
        grid.SetLayout(GridLayouts::Find(grid.GetWindowText()));
        grid.Initialize();
        grid.SetRowCount(3);
        const char* rows[3][5] = {{"1", "M", "ALPHA", "1", "First segment"},
                                  {"2", "O", "BETA", "0", "Protected row"},
                                  {"3", "C", "BAD", "0", "Shown in red"}};
        // Grid rows and columns start at 1, the array at 0.
        for (int row = 1; row <= 3; ++row)
            for (int col = 1; col <= 5; ++col)
                grid.SetValueRange(row, col, rows[row - 1][col - 1]);
        host.ShowWindow(SW_SHOW);
        grid.Redraw();
    }
    // Destroys the windows while both the dialog and the grid object still exist.
    void TearDown() override { host.DestroyWindow(); }

    CDialog host{kHostDialog};
    RecordingGrid grid;
};

TEST_F(GridWndTest, CellsShowTheirLayoutKindsAndTheStylesTheHandlerGives) {
    EXPECT_EQ(grid.GetColCount(), 5);
    // The heading is read as an ordinary value of row 0.
    EXPECT_EQ(grid.GetValueRowCol(0, kKind), "Kind");
    EXPECT_EQ(grid.GetColBaseStyle(kKind).GetControl(), GridControl::DropDownList);
    EXPECT_EQ(grid.GetColBaseStyle(kKind).GetChoiceList(), "C\nM\nO\n");

    const auto plain = gridtest::LookAt(grid, 1, kName);
    EXPECT_EQ(plain.text, "ALPHA");
    EXPECT_TRUE(plain.editable);
    EXPECT_FALSE(plain.textColor.has_value());
    const auto red = gridtest::LookAt(grid, 3, kName);
    EXPECT_EQ(red.textColor, kRed);
    // Row 2 gets its look from the style handler alone; the layout knows nothing of protected
    // rows.
    const auto protectedCell = gridtest::LookAt(grid, 2, kPos);
    EXPECT_FALSE(protectedCell.editable);
    EXPECT_FALSE(protectedCell.enabled);
    EXPECT_EQ(protectedCell.interior, kShade);
    EXPECT_FALSE(gridtest::LookAt(grid, 1, kDesc).editable) << "static text is never edited";
    // A check box turns the stored "1" into its checked state and shows no text.
    const auto check = gridtest::LookAt(grid, 1, kMany);
    EXPECT_TRUE(check.checkable);
    EXPECT_TRUE(check.checked);
    EXPECT_EQ(check.text, "");
    EXPECT_FALSE(gridtest::LookAt(grid, 3, kMany).checked);

    // The switch for the whole grid overrides cells that were open to editing a moment ago, check
    // boxes included.
    grid.SetReadOnly(TRUE);
    EXPECT_FALSE(gridtest::LookAt(grid, 1, kName).editable);
    EXPECT_FALSE(gridtest::LookAt(grid, 1, kMany).checkable);
    grid.SetReadOnly(FALSE);
    EXPECT_FALSE(guitest::Screenshot(host, "grid_cell_styles").empty());
}

TEST_F(GridWndTest, TextOutsideTheLayoutsRangeIsRefusedAndTheUserStaysInTheCell) {
    // Must be in place before anything is typed, so that the refusal message is recorded rather
    // than shown.
    ScriptedMessageBoxes boxes;
    // One number above the range, one below it and one text that is no whole number.
    for (const char* refused : {"40000", "0", "12x"}) {
        grid.events.clear();
        ASSERT_TRUE(gridtest::TypeIntoCell(grid, 1, kPos, refused));
        ASSERT_EQ(boxes.shown.size(), 1u) << refused;
        EXPECT_EQ(boxes.shown[0].text, "Please enter an integer between 1 and 32000.");
        EXPECT_TRUE(grid.events.empty()) << "neither modify nor validate runs for " << refused;
        // The stored value and the text being edited differ here: the cell still holds "1" while
        // the reopened control keeps the refused text for correction.
        EXPECT_EQ(grid.GetValueRowCol(1, kPos), "1");
        EXPECT_TRUE(grid.IsCurrentCellActive()) << "the editing control opens again";
        EXPECT_EQ(grid.GetCurrentCellText(), refused);
        // Emptied so that the next round again expects exactly one box.
        boxes.shown.clear();
    }

    grid.events.clear();
    ASSERT_TRUE(gridtest::TypeIntoCell(grid, 1, kPos, "32000"));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(grid.GetValueRowCol(1, kPos), "32000");
    EXPECT_EQ(grid.validatedText, "32000");
    // A text within the range reaches both handlers, modify first and then validate.
    const std::vector<RecordingGrid::Event> stored = {{"modify", {1, kPos}}, {"validate", {1, kPos}}};
    EXPECT_EQ(grid.events, stored);
}

TEST_F(GridWndTest, AValueTheHandlerRefusesKeepsTheCellsFormerValue) {
    grid.acceptValue = FALSE;
    ASSERT_TRUE(gridtest::TypeIntoCell(grid, 3, kName, "GAMMA"));
    // The handler runs on "GAMMA" and returns FALSE, so the cell goes back to "BAD" and stays
    // open.
    EXPECT_EQ(grid.GetValueRowCol(3, kName), "BAD");
    EXPECT_TRUE(grid.IsCurrentCellActive());
}

TEST_F(GridWndTest, ChoiceListsAndCheckBoxes) {
    grid.SetCurrentCell(1, kKind);
    ASSERT_TRUE(grid.SetCurrentCellActive());
    EXPECT_EQ(gridtest::OpenChoices(grid), "C\nM\nO\n");
    // Ends the editing of the Kind cell before another cell is used.
    ASSERT_TRUE(grid.TransferCurrentCell());

    ASSERT_TRUE(gridtest::TypeIntoCell(grid, 3, kName, "ALPHA"));
    EXPECT_EQ(grid.GetValueRowCol(3, kName), "ALPHA");

    grid.events.clear();
    gridtest::ClickCheckBox(grid, 3, kMany);
    EXPECT_EQ(grid.GetValueRowCol(3, kMany), "1");
    // A click on a check box reports modify and then button; validate is not called, unlike for
    // typed text.
    const std::vector<RecordingGrid::Event> clicked = {{"modify", {3, kMany}}, {"button", {3, kMany}}};
    EXPECT_EQ(grid.events, clicked);
    grid.events.clear();
    gridtest::ClickCheckBox(grid, 2, kMany);
    EXPECT_TRUE(grid.events.empty()) << "a protected check box does not change";
}

TEST_F(GridWndTest, TheCurrentCellFollowsTheProgramAndTheUser) {
    int row = 0, col = 0;
    ASSERT_TRUE(grid.SetCurrentCell(2, kName));
    ASSERT_TRUE(grid.GetCurrentCell(row, col));
    EXPECT_EQ(std::pair(row, col), std::pair(2, kName));
    // The grid has three rows and five columns, so row 9 and column 9 are both refused.
    EXPECT_FALSE(grid.SetCurrentCell(9, 1));
    EXPECT_FALSE(grid.SetCurrentCell(1, 9));

    gridtest::Click(grid, 3, kDesc);
    ASSERT_TRUE(grid.GetCurrentCell(row, col));
    EXPECT_EQ(std::pair(row, col), std::pair(3, kDesc));
    gridtest::DoubleClick(grid, 1, 0);
    // The list must not be empty before its first and last entries are read. Only these two are
    // compared, so further click events in between do no harm.
    ASSERT_FALSE(grid.events.empty());
    EXPECT_EQ(grid.events.front(), RecordingGrid::Event("click", {3, kDesc}));
    EXPECT_EQ(grid.events.back(), RecordingGrid::Event("dblclick", {1, 0}));

    std::vector<int> rows;
    // The last argument decides whether the current cell's row is returned when no whole row is
    // selected. It is FALSE here, so the result is a true selection.
    grid.GetSelectedRows(rows, TRUE, FALSE);
    EXPECT_EQ(rows, std::vector<int>{1}) << "a row header click selects the whole row";
    // FALSE as the last argument removes the selection from rows 1 to 3.
    grid.SelectRows(1, 3, FALSE);
    grid.GetSelectedRows(rows, TRUE, FALSE);
    EXPECT_TRUE(rows.empty());
    grid.GetSelectedRows(rows, TRUE, TRUE);
    EXPECT_EQ(rows, std::vector<int>{1}) << "the current cell's row stands in";
}

TEST_F(GridWndTest, DeleteKeyReachesTheGridOnlyWithWholeRowsSelected) {
    grid.SetCurrentCell(1, kName);
    // Leaves a current cell but no selected row, so the key press must not call the delete
    // handler.
    grid.SelectRows(1, 1, FALSE);
    gridtest::PressDelete(grid);
    EXPECT_TRUE(grid.events.empty());

    grid.SelectRows(2, 3, TRUE);
    gridtest::PressDelete(grid);
    const std::vector<RecordingGrid::Event> deleted = {{"delete", {0, 0}}};
    EXPECT_EQ(grid.events, deleted);
    // The grid only reports the key press. Rows 2 and 3 are still there and still selected, and
    // removing them is left to the handler.
    std::vector<int> rows;
    grid.GetSelectedRows(rows, TRUE, FALSE);
    EXPECT_EQ(rows, (std::vector<int>{2, 3}));

    // Hiding a row takes it out of the result even though it was selected before.
    grid.HideRows(2, 2, TRUE);
    grid.GetSelectedRows(rows, TRUE, FALSE);
    EXPECT_EQ(rows, std::vector<int>{3}) << "a hidden row is not among the selected";
    EXPECT_TRUE(gridtest::IsRowShownHidden(grid, 2));
}

// A list read again after a row was hidden (its object deleted) fills the grid anew: the row that now
// stands in the hidden one's place is shown, also when the grid was locked while it filled.
// A whole row written at once: the given cells take their values, a cell given none and the cells after
// the given ones keep theirs; rows outside the grid and more values than columns are refused.
TEST_F(GridWndTest, AWholeRowWriteSetsTheGivenCellsAndKeepsTheOthers) {
    // An entry without a value leaves its cell alone, so Kind keeps "O". The two columns after the
    // third entry keep their values too.
    EXPECT_TRUE(grid.SetRowValues(2, {"7", std::nullopt, "ALPHA"}));
    std::vector<std::string> row;
    for (int col = 1; col <= 5; ++col)
        row.push_back(grid.GetValueRowCol(2, col));
    EXPECT_EQ(row, (std::vector<std::string>{"7", "O", "ALPHA", "0", "Protected row"}));
    grid.SetRowCount(4);
    // In a new row a skipped cell and a cell given an empty text both read as empty.
    EXPECT_TRUE(grid.SetRowValues(4, {std::nullopt, "M", ""}));
    EXPECT_EQ(grid.GetValueRowCol(4, kKind), "M");
    EXPECT_EQ(grid.GetValueRowCol(4, kPos), "");
    EXPECT_EQ(grid.GetValueRowCol(4, kDesc), "");
    EXPECT_FALSE(grid.SetRowValues(0, {"heading"}));
    EXPECT_FALSE(grid.SetRowValues(5, {"1"}));
    // Six values do not fit five columns. The row is refused as a whole, and the check below finds
    // Name unchanged.
    EXPECT_FALSE(grid.SetRowValues(1, std::vector<std::optional<std::string_view>>(6, "x")));
    EXPECT_EQ(grid.GetValueRowCol(1, kName), "ALPHA");
}

TEST_F(GridWndTest, RowsFilledAfterAHiddenRowAreShown) {
    // Runs the same refill with and without the update lock, because a locked grid brings its view
    // up to date only later.
    for (const BOOL locked : {FALSE, TRUE}) {
        SCOPED_TRACE(locked ? "locked fill" : "unlocked fill");
        grid.SetRowCount(3);
        grid.HideRows(1, 1, TRUE);
        ASSERT_TRUE(gridtest::IsRowShownHidden(grid, 1));
        // LockUpdate returns the former state, which is put back after the fill.
        const BOOL wasLocked = grid.LockUpdate(locked);
        // Going down to no rows drops the hidden mark with the row. Without this, the new row 1
        // could inherit it.
        grid.SetRowCount(0);
        grid.SetRowCount(2);
        grid.SetValueRange(1, kName, "BETA");
        grid.SetValueRange(2, kName, "BAD");
        grid.LockUpdate(wasLocked);
        grid.Redraw();
        // Lets waiting view updates run before the checks; both the grid's own state and the view
        // must agree.
        ui::ProcessPendingEvents();
        EXPECT_FALSE(grid.IsRowHidden(1));
        EXPECT_FALSE(gridtest::IsRowShownHidden(grid, 1));
        EXPECT_FALSE(gridtest::IsRowShownHidden(grid, 2));
    }
}

TEST_F(GridWndTest, HandlersThatThrowLeaveTheProgramAndTheGridRunning) {
    grid.SetMinTrackSize(15, 20);
    grid.SelectRows(2, 3, TRUE);
    // From here on each recorded handler throws. The actions below reach them through the user
    // interface, where an exception that got out would end the test run.
    grid.throwing = TRUE;
    gridtest::PressDelete(grid);
    gridtest::Click(grid, 1, kDesc);
    gridtest::DoubleClick(grid, 3, kDesc);
    gridtest::Click(grid, 2, 0);
    gridtest::DragColumnBorder(grid, kDesc, 100);
    gridtest::ClickCheckBox(grid, 3, kMany);
    // A text whose handlers fail keeps the user in the cell, as a refused one does.
    ASSERT_TRUE(gridtest::TypeIntoCell(grid, 1, kName, "BETA"));
    // The modify handler threw, so "BETA" was not kept.
    EXPECT_EQ(grid.GetValueRowCol(1, kName), "ALPHA");
    EXPECT_TRUE(grid.IsCurrentCellActive());
    grid.throwing = FALSE;
    grid.styleThrows = TRUE;
    const auto look = gridtest::LookAt(grid, 1, kName);
    EXPECT_EQ(look.text, "") << "a cell whose style cannot be had shows nothing";
    EXPECT_FALSE(look.editable);
    grid.styleThrows = FALSE;

    // Only the names are collected, as the question is which handlers ran at all. Since each event
    // is stored before the throw, its presence proves the call.
    std::vector<std::string> reached;
    for (const RecordingGrid::Event& event : grid.events)
        reached.push_back(event.first);
    for (const char* handler : {"delete", "click", "dblclick", "colwidth", "modify"})
        EXPECT_NE(std::find(reached.begin(), reached.end(), handler), reached.end()) << handler;
    // The grid goes on serving the user.
    grid.events.clear();
    ASSERT_TRUE(gridtest::TypeIntoCell(grid, 3, kName, "ALPHA"));
    EXPECT_EQ(grid.GetValueRowCol(3, kName), "ALPHA");
    gridtest::Click(grid, 2, kDesc);
    EXPECT_EQ(grid.events.back(), RecordingGrid::Event("click", {2, kDesc}));
}

TEST_F(GridWndTest, AColumnBorderDragTheHandlerRefusesPutsTheOldWidthBack) {
    grid.SetMinTrackSize(15, 20);
    const int before = gridtest::ShownColumnWidth(grid, kName);
    grid.acceptWidth = FALSE;
    gridtest::DragColumnBorder(grid, kName, before + 40);
    ASSERT_FALSE(grid.events.empty());
    // The handler is told the new width before it decides; its FALSE then returns the view to the
    // old one.
    EXPECT_EQ(grid.events.back(), RecordingGrid::Event("colwidth", {kName, before + 40}));
    EXPECT_EQ(gridtest::ShownColumnWidth(grid, kName), before);

    grid.acceptWidth = TRUE;
    gridtest::DragColumnBorder(grid, kName, before + 40);
    EXPECT_EQ(gridtest::ShownColumnWidth(grid, kName), before + 40);
    EXPECT_EQ(grid.GetColWidth(kName), before + 40);
    // The minimum of 20 is applied before the handler is called, so it sees 20 and not 5.
    gridtest::DragColumnBorder(grid, kName, 5);
    EXPECT_EQ(grid.events.back(), RecordingGrid::Event("colwidth", {kName, 20})) << "never narrower than 20";
}

// Heights the program gives rows show at once and stay with their rows when the view is filled again with
// a row inserted before them; so does a height the user dragged.
TEST_F(GridWndTest, RowHeightsStayWithTheirRowsThroughARefillWithAnInsertedRow) {
    // The height of an untouched row, taken before any change, is what the inserted row must get
    // later.
    const int plain = gridtest::ShownRowHeight(grid, 1);
    // Row 0 is the heading row and can be sized like the others.
    ASSERT_TRUE(grid.SetRowHeight(0, 0, 31));
    ASSERT_TRUE(grid.SetRowHeight(2, 3, 44));
    // The range is refused as a whole: rows 2 and 3 do exist but keep 44. A height of zero is
    // refused as well.
    EXPECT_FALSE(grid.SetRowHeight(2, 4, 50)) << "there is no row 4";
    EXPECT_FALSE(grid.SetRowHeight(1, 1, 0));
    gridtest::DragRowBorder(grid, 1, 37);
    // Lists the heights as displayed, from the heading row to the last row. It reads the row count
    // at each call, so it also fits the grid after the insert.
    const auto shown = [this] {
        std::vector<int> heights;
        for (int row = 0; row <= grid.GetRowCount(); ++row)
            heights.push_back(gridtest::ShownRowHeight(grid, row));
        return heights;
    };
    EXPECT_EQ(shown(), (std::vector<int>{31, 37, 44, 44}));
    // Holds back the view during the insert, so that it is filled again in one go.
    grid.LockUpdate(TRUE);
    ASSERT_TRUE(grid.InsertRows(1, 1));
    grid.LockUpdate(FALSE);
    grid.Redraw();
    gridtest::Settle();
    // The new row 1 has the ordinary height, and the dragged 37 has moved from row 1 to row 2.
    EXPECT_EQ(shown(), (std::vector<int>{31, plain, 37, 44, 44}));
}

TEST_F(GridWndTest, OnlyTheVisibleCellsOfManyRowsAreLoaded) {
    constexpr int kRows = 100000;
    grid.LockUpdate(TRUE);
    grid.SetRowCount(kRows);
    for (int row = 1; row <= kRows; ++row)
        grid.SetValueRange(row, kDesc, "row " + std::to_string(row));
    grid.LockUpdate(FALSE);
    grid.Redraw();
    // Reset just before painting, so that only the loads of this one display are counted.
    grid.styleLoads = 0;
    host.UpdateWindow();
    gridtest::Settle();
    EXPECT_EQ(gridtest::ShownRowCount(grid), kRows);
    EXPECT_GT(grid.styleLoads, 0);
    // All rows together have 500000 cells. The limit of 2000 leaves room for repeated loads of
    // visible cells but not for a pass over the whole grid.
    EXPECT_LT(grid.styleLoads, 2000) << "cells out of view are not loaded";
    // Looked at after the count is checked, because reading a distant cell loads its style too.
    EXPECT_EQ(gridtest::LookAt(grid, kRows, kDesc).text, "row 100000");
}

TEST_F(GridWndTest, RowsAddedOneByOneReachTheViewInBlocksWithTheirHiddenState) {
    grid.SetRowCount(0);
    grid.Redraw();
    for (int row = 1; row <= 500; ++row) {
        // The grid grows by one row each time and the row is filled at once, so values and hidden
        // marks may be set on rows that the view does not know yet.
        grid.SetRowCount(row);
        grid.SetValueRange(row, kDesc, std::to_string(row));
        if (row % 100 == 0)
            grid.HideRows(row, row, TRUE);
    }
    EXPECT_EQ(grid.GetRowCount(), 500);
    EXPECT_EQ(gridtest::ShownRowCount(grid), 500);
    EXPECT_TRUE(gridtest::IsRowShownHidden(grid, 300));
    EXPECT_FALSE(gridtest::IsRowShownHidden(grid, 301));

    // One row goes in before row 2. The former row 2 is now row 3, and the hidden row 300 is now
    // row 301.
    grid.InsertRows(2, 1);
    EXPECT_EQ(grid.GetValueRowCol(3, kDesc), "2");
    EXPECT_TRUE(gridtest::IsRowShownHidden(grid, 301)) << "hidden rows move down with an insert";

    // The append row counts as a row of its own: 500 rows, one inserted and one to append make
    // 502, in the grid and in the view.
    grid.SetAppendRow(TRUE);
    EXPECT_EQ(grid.GetRowCount(), 502);
    EXPECT_EQ(gridtest::ShownRowCount(grid), 502);
}
} // namespace
