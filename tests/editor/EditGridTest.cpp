// The edit grid between a page and its join table: loading, storing typed text (the layout's range and the
// field's rules), new rows, insert, delete, sort and write-back.
#include "editor/EditGrid.h"

#include "editor/EDIJoinRow.h"
#include "editor/JoinDataItem.h"
#include "editor/JoinSection.h"
#include "editor/JoinTable.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/Seams.h"
#include "platform/grid/GridTestDriver.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/WindowStyles.h"
#include "resources/grids/ClientGrids.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A segment's element row as the page's join row: five texts; the rules refuse "BAD" and an empty element.
class CGridTestRow : public CEDIJoinRow {
    DECLARE_DYNCREATE(CGridTestRow)

public:
    CGridTestRow() : CEDIJoinRow(0, 5, RUNTIME_CLASS(CEDIJoinSection), RUNTIME_CLASS(CEDIJoinDataItem)) {}
    std::string* GetCellText(int item) override { return &texts[std::size_t(item)]; }
    // The text is kept even when it is refused, so the row still holds "BAD" for the grid to show;
    // just the valid flag and the result tell the difference. "BAD" is refused for whichever item
    // it is typed into, an empty text for item 1 alone, and with validate FALSE nothing is
    // refused. The call is also logged in stores, where "0009" is a checked store and "30
    // (unchecked)" one that skipped the rules.
    BOOL SetCellText(int item, const std::string& text, BOOL validate, BOOL markModified) override {
        texts[std::size_t(item)] = text;
        const BOOL valid = !validate || (text != "BAD" && !(item == 1 && text.empty()));
        SetItemValid(item, valid);
        stores.push_back(text + (validate ? "" : " (unchecked)"));
        return valid;
    }
    std::vector<std::string> texts = std::vector<std::string>(5);
    std::vector<std::string> stores;
};
IMPLEMENT_DYNCREATE(CGridTestRow, CEDIJoinRow)

namespace {
constexpr UINT kPageDialog = 9811;
constexpr int kGridControl = 1621;
// Grid columns count from 1 because column 0 is the row header, while the join row's items count
// from 0. So kElement, column 2, is texts[1], and kDesc, column 5, is texts[4].
constexpr int kPos = 1, kElement = 2, kReq = 3, kDesc = 5; // grid columns

constexpr int kInsertButton = 1620, kDeleteButton = 1082;

constexpr DialogControl kPageControls[] = {
    {ControlKind::Static, kGridControl, "STDSGDGRID", SS_LEFT, 4, 4, 330, 100},
    {ControlKind::Button, kInsertButton, "&Insert", BS_PUSHBUTTON | WS_TABSTOP, 4, 108, 50, 14},
    {ControlKind::Button, kDeleteButton, "&Delete", BS_PUSHBUTTON | WS_TABSTOP, 58, 108, 50, 14},
};
constexpr DialogTemplate kPageTemplate = {
    kPageDialog, "Details", WS_POPUP | WS_CAPTION, 0, 0, 0, 338, 126, "MS Sans Serif", 8, kPageControls};
constexpr const DialogTemplate* kTemplates[] = {&kPageTemplate};

// The segment Details page as far as the grid sees it.
class TestPage : public CDialog {
public:
    TestPage() : CDialog(kPageDialog) {
        // The reference behind lParam carries the answer back: the page adds a join row, writes
        // its index there and returns 1. Returning 0 leaves the table as it was and refuses the
        // row.
        MapMessage(WM_EDITGRID_NEWROW, [this](WPARAM, LPARAM l) -> LRESULT {
            if (!allowNewRows)
                return 0;
            table.AddRow(RUNTIME_CLASS(CGridTestRow));
            // The row must be in the table before this, as the last index is taken to be the new
            // row's. With the three rows of SetUp the first one added gets index 3.
            reinterpret_cast<GridCellRef*>(l)->SetRow(table.GetLastIndex());
            return 1;
        });
        // Records where a store went as a data row and an item counted from 0: typing into grid
        // row 2, column kElement is noted as {2, 1}.
        MapMessage(WM_EDITGRID_STORED, [this](WPARAM, LPARAM l) -> LRESULT {
            const auto* ref = reinterpret_cast<GridCellRef*>(l);
            stored.push_back({ref->GetRow(), ref->GetCol()});
            return 1;
        });
        // The list names data rows, not grid rows, so deleting grid row 1 is recorded as {0}. It
        // is copied because the tests read it after the message has returned. An answer of 0 does
        // not stop the deletion.
        MapMessage(WM_EDITGRID_DELETING, [this](WPARAM, LPARAM l) -> LRESULT {
            deleting = *reinterpret_cast<std::vector<UINT>*>(l);
            return 0;
        });
        // The list travels by address: the slot behind lParam receives a pointer to the page's own
        // vector, which therefore has to live as long as the grid may read it.
        MapMessage(WM_EDITGRID_CHOICES, [this](WPARAM, LPARAM l) -> LRESULT {
            *reinterpret_cast<void**>(l) = &elements;
            return 1;
        });
        MapMessage(WM_EDITGRID_ROWHEADER, [this](WPARAM w, LPARAM) -> LRESULT {
            headerClicks.push_back(int(w));
            return 0;
        });
        MapCommand(kInsertButton, [this] { grid.InsertRow(); });
        MapCommand(kDeleteButton, [this] { grid.DeleteSelectedRows(); });
        // Tells the grid which page buttons stand for its row actions, so that Ins and Ctrl+Del go
        // through the two commands mapped above and respect a disabled button.
        grid.SetRowButtons(kInsertButton, kDeleteButton);
    }
    // Answers the choice request but puts no list where the grid looks for it.
    void MapChoicesWithoutList() {
        MapMessage(WM_EDITGRID_CHOICES, [](WPARAM, LPARAM) -> LRESULT { return 1; });
    }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // The settings count columns from 0, like the join row's items: 0 leaves a column open for
        // typing, and index 4 is grid column kDesc.
        grid.SetColumnSetting(0, 0);
        grid.SetColumnSetting(1, 0);
        grid.SetColumnSetting(2, 0);
        grid.SetColumnSetting(3, 0);
        grid.SetColumnSetting(4, 1); // the description is protected
        return grid.AttachToDlgItem(kGridControl, this, CEDIEditGrid::kFollowSize);
    }
    // The index counts the table's rows, invisible ones included, so it is a data row and not a
    // grid row. The cast holds because the rows are added with the runtime class of CGridTestRow,
    // here and in the fixture.
    CGridTestRow& Row(int i) { return *static_cast<CGridTestRow*>(table.CJoinTable::GetRowAt(i)); }

    CEDIEditGrid grid;
    CEDIJoinTable table;
    CEDIObManager document;
    bool allowNewRows = true;
    std::vector<std::string> elements = {"0001", "0002", "0003"};
    std::vector<std::pair<int, int>> stored;
    std::vector<UINT> deleting;
    std::vector<int> headerClicks;
};

// Puts a created and loaded page before each test. Data rows 0 and 2 are visible and stand in grid
// rows 1 and 2, and the append row is grid row 3; many expectations below rest on this mapping.
class EditGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A function's static is initialized once, so the dialog template and the grid layouts are
        // installed for the first test and not again for those that follow.
        static const bool installed = (DialogTemplates::Install(kTemplates), InstallClientGrids(), true);
        (void)installed;
        const char* rows[3][5] = {{"10", "0001", "M", "1", "First element"},
                                  {"20", "0002", "O", "1", "Hidden element"},
                                  {"30", "0003", "C", "1", "Third element"}};
        for (const auto& texts : rows) {
            page.table.AddRow(RUNTIME_CLASS(CGridTestRow));
            // The texts are assigned directly and not through SetCellText, which leaves stores
            // empty: what a test later finds there was written by the grid.
            page.Row(page.table.GetLastIndex()).texts.assign(texts, texts + 5);
        }
        // With the middle row invisible, data row and grid row numbers no longer differ by a
        // constant, so a mix-up of the two shows in the tests.
        page.Row(1).SetVisible(FALSE);
        ASSERT_TRUE(page.Create(kPageDialog));
        page.ShowWindow(SW_SHOW);
        Load();
    }
    void TearDown() override { page.DestroyWindow(); }

    // Binds the document and table to the grid, then runs the exchange in its loading direction
    // (FALSE). Tests call it again after changing a row's visibility or the document's editable
    // flag, since those changes are picked up on loading.
    void Load() {
        page.grid.SetTable(&page.document, &page.table);
        CDataExchange load(&page, FALSE);
        DDX_EDIEditGrid(&load, kGridControl, &page.table);
    }
    // Returns data rows in the order the grid shows them, so {0, 3, 2} means that join row 3
    // stands between rows 0 and 2.
    std::vector<UINT> AllDataRows() {
        std::vector<UINT> rows;
        page.grid.GetAllDataRows(rows);
        return rows;
    }

    TestPage page;
    // A reference to the page's member, so page has to be declared before it.
    CEDIEditGrid& grid = page.grid;
    // Stands in for message boxes: it hands out the answers a test has queued with Answer and
    // keeps the shown boxes in shown, so no test waits for a user.
    ScriptedMessageBoxes boxes;
};

TEST_F(EditGridTest, VisibleJoinRowsLoadInOrderUnderTheLayoutsColumns) {
    EXPECT_EQ(grid.GetColCount(), 5);
    EXPECT_EQ(grid.GetValueRowCol(0, kElement), "Data Element");
    EXPECT_EQ(AllDataRows(), (std::vector<UINT>{0, 2})) << "the invisible row takes no grid row";
    EXPECT_EQ(grid.GetRowCount(), 3) << "two rows and the append row";
    EXPECT_EQ(grid.GetValueRowCol(2, kDesc), "Third element");

    const auto open = gridtest::LookAt(grid, 1, kElement);
    EXPECT_TRUE(open.editable);
    EXPECT_EQ(open.textColor, GetSysColor(COLOR_WINDOWTEXT));
    const auto shut = gridtest::LookAt(grid, 1, kDesc);
    EXPECT_FALSE(shut.editable);
    EXPECT_EQ(shut.interior, GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(shut.textColor, GetSysColor(COLOR_GRAYTEXT));

    // The combo column asks the page; the drop-down list keeps the layout's list.
    grid.SetCurrentCell(1, kElement);
    ASSERT_TRUE(grid.SetCurrentCellActive());
    EXPECT_EQ(gridtest::OpenChoices(grid), "0001\n0002\n0003\n");
    grid.TransferCurrentCell();
    grid.SetCurrentCell(1, kReq);
    ASSERT_TRUE(grid.SetCurrentCellActive());
    EXPECT_EQ(gridtest::OpenChoices(grid), "C\nM\nO\n");
    grid.TransferCurrentCell();
    EXPECT_FALSE(guitest::Screenshot(page, "edit_grid_loaded").empty());
}

// Two kinds of refusal are told apart. A value the join row's rules refuse is still stored and
// turns red, while one outside the layout's range never reaches the join row.
TEST_F(EditGridTest, TypedTextIsStoredThroughTheJoinRowAndRefusedValuesShowRed) {
    ASSERT_TRUE(gridtest::TypeIntoCell(grid, 2, kElement, "0009"));
    EXPECT_EQ(page.Row(2).texts[1], "0009");
    EXPECT_EQ(page.stored, (std::vector<std::pair<int, int>>{{2, 1}}));
    EXPECT_TRUE(page.document.IsModified());

    ASSERT_TRUE(gridtest::TypeIntoCell(grid, 1, kElement, "BAD"));
    EXPECT_FALSE(grid.IsCurrentCellActive()) << "a value the rules refuse does not keep the user in the cell";
    const auto refused = gridtest::LookAt(grid, 1, kElement);
    EXPECT_EQ(refused.text, "BAD");
    EXPECT_EQ(refused.textColor, RGB(255, 0, 0));
    EXPECT_FALSE(guitest::Screenshot(page, "edit_grid_refused_value").empty());

    // Outside the layout's range: the grid refuses before anything is stored.
    page.stored.clear();
    // Zero lies below the range of 1 to 32000. The message box appears, the old "10" stays in data
    // row 0 and no WM_EDITGRID_STORED reaches the page.
    ASSERT_TRUE(gridtest::TypeIntoCell(grid, 1, kPos, "0"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Please enter an integer between 1 and 32000.");
    EXPECT_EQ(page.Row(0).texts[0], "10");
    EXPECT_TRUE(page.stored.empty());
}

TEST_F(EditGridTest, WhatIsTypedAfterTheGridStoredTheCellBeingEditedIsStoredToo) {
    // Tab from the new row's first cell opens the editing control of its empty, required element.
    ASSERT_TRUE(gridtest::TypeIntoCell(grid, 3, kPos, "40"));
    // Grid row 3 was the append row, so typing there made the page add join row 3 to the three it
    // had.
    ASSERT_EQ(page.table.GetSize(), 4);
    ASSERT_TRUE(grid.IsCurrentCellActive());
    // The page stores the cell being edited (Insert, Delete, a save): the empty element is refused and
    // shown so, and the control is closed.
    EXPECT_TRUE(grid.TransferCurrentCell());
    // Neither entry carries the "(unchecked)" mark, so both went through the rules: "40" was
    // accepted and the empty element refused.
    EXPECT_EQ(page.Row(3).stores, (std::vector<std::string>{"40", ""}));
    EXPECT_FALSE(grid.IsCurrentCellActive());
    EXPECT_EQ(grid.GetCurrentCellText(), "");
    EXPECT_EQ(gridtest::LookAt(grid, 3, kElement).textColor, RGB(255, 0, 0));

    // Then the user types the element into that cell: it is stored and valid.
    ASSERT_TRUE(gridtest::TypeIntoCell(grid, 3, kElement, "0004"));
    EXPECT_EQ(page.Row(3).texts[1], "0004");
    EXPECT_EQ(gridtest::LookAt(grid, 3, kElement).textColor, GetSysColor(COLOR_WINDOWTEXT));
}

TEST_F(EditGridTest, TypingOrChoosingInACellModifiesTheDocumentBeforeTheCellIsLeft) {
    // A save at that moment stores the cell; an unmodified document would not be saved at all.
    for (const auto& [col, key] : {std::pair{kPos, "5"}, std::pair{kElement, "7"}, std::pair{kReq, "O"}}) {
        // The flag is cleared on each pass, as the pass before has set it; otherwise the second
        // and third column would prove nothing.
        page.document.SetModifiedFlag(FALSE);
        grid.SetCurrentCell(1, col);
        ASSERT_TRUE(grid.SetCurrentCellActive());
        gridtest::TypeKeys(grid, key);
        EXPECT_TRUE(page.document.IsModified()) << col;
        // Nothing has been stored yet, so the modified flag comes from the keystroke itself and
        // not from storing the cell.
        EXPECT_TRUE(page.stored.empty()) << col;
        grid.TransferCurrentCell();
        // Leaving the cell may have reported a store, which must not be counted against the next
        // column.
        page.stored.clear();
    }
}

TEST_F(EditGridTest, TypingIntoTheAppendRowAsksThePageForANewRow) {
    // The refusal comes first, while grid row 3 is still the append row, so the accepted attempt
    // below can use the same cell. The table's size of 3 includes the invisible row.
    page.allowNewRows = false;
    ASSERT_TRUE(gridtest::TypeIntoCell(grid, 3, kElement, "0003"));
    EXPECT_EQ(page.table.GetSize(), 3) << "a refused row stores nothing";
    EXPECT_EQ(grid.GetRowCount(), 3);

    page.allowNewRows = true;
    ASSERT_TRUE(gridtest::TypeIntoCell(grid, 3, kElement, "0003"));
    ASSERT_EQ(page.table.GetSize(), 4);
    EXPECT_EQ(page.Row(3).texts[1], "0003");
    EXPECT_EQ(AllDataRows(), (std::vector<UINT>{0, 2, 3}));
    EXPECT_EQ(grid.GetRowCount(), 4) << "a new append row follows";
    EXPECT_EQ(grid.GetValueRowCol(3, kElement), "0003");
}

TEST_F(EditGridTest, InsertPutsTheNewRowAtTheSelectedRowAndMakesItsFirstOpenCellCurrent) {
    // Without a selected row there is no place to insert at, so the call returns FALSE and shows a
    // message instead of appending.
    EXPECT_FALSE(grid.InsertRow());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "This action requires a row to be selected");

    grid.SelectRows(2, 2, TRUE);
    ASSERT_TRUE(grid.InsertRow());
    // The join row is appended to the table as index 3 and just its place in the grid lies in
    // between. Table order and shown order may therefore differ, and "Third element" moves down to
    // grid row 3.
    EXPECT_EQ(AllDataRows(), (std::vector<UINT>{0, 3, 2}))
        << "the new join row is shown where it was inserted";
    int row = 0, col = 0;
    ASSERT_TRUE(grid.GetCurrentCell(row, col));
    EXPECT_EQ(std::pair(row, col), std::pair(2, kPos));
    EXPECT_TRUE(grid.IsCurrentCellActive());
    EXPECT_EQ(grid.GetValueRowCol(3, kDesc), "Third element");
}

TEST_F(EditGridTest, DeleteAsksThenHidesTheRowsAndMarksTheirJoinRowsRemoved) {
    EXPECT_FALSE(grid.DeleteSelectedRows());
    // The failed attempt without a selection showed a box of its own. Clearing it lets the count
    // below cover just the cancelled and the confirmed question.
    boxes.shown.clear();

    grid.SelectRows(1, 1, TRUE);
    // The answer has to be queued before the action that asks. After a cancel the page gets no
    // WM_EDITGRID_DELETING and the join row stays unmarked.
    boxes.Answer(IDCANCEL);
    EXPECT_FALSE(grid.DeleteSelectedRows());
    EXPECT_TRUE(page.deleting.empty());
    EXPECT_FALSE(page.Row(0).IsRemoved());

    // The Delete key is the grid's own delete action.
    boxes.Answer(IDOK);
    gridtest::PressDelete(grid);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, "Are you sure you want to delete the selected rows?");
    EXPECT_EQ(page.deleting, std::vector<UINT>{0});
    EXPECT_TRUE(page.Row(0).IsRemoved());
    EXPECT_FALSE(page.Row(0).IsVisible());
    // A deleted row is hidden and keeps its grid row, so the rows below it keep their numbers
    // until the grid is reloaded.
    EXPECT_TRUE(grid.IsRowHidden(1));
    EXPECT_FALSE(gridtest::LookAt(grid, 1, kElement).editable);

    // TRUE is the saving direction of the exchange. It writes all five items of a row back without
    // checking them, hence the "(unchecked)" marks.
    CDataExchange save(&page, TRUE);
    DDX_EDIEditGrid(&save, kGridControl, &page.table);
    EXPECT_TRUE(page.Row(0).stores.empty()) << "a removed row is not written back";
    EXPECT_EQ(page.Row(2).stores,
              (std::vector<std::string>{"30 (unchecked)", "0003 (unchecked)", "C (unchecked)",
                                        "1 (unchecked)", "Third element (unchecked)"}));

    // Reloading drops the removed join row, which renumbers the rest: the table shrinks from 3 to
    // 2, the invisible row becomes data row 0 and "Third element" moves from data row 2 to 1.
    ASSERT_TRUE(grid.Reload(TRUE));
    EXPECT_EQ(page.table.GetSize(), 2);
    EXPECT_EQ(AllDataRows(), (std::vector<UINT>{1})) << "only the visible row, in grid row 1";
    EXPECT_EQ(grid.GetValueRowCol(1, kDesc), "Third element");
}

// Ins and Ctrl+Del press the page's Insert and Delete buttons while the keyboard is in the grid, and do
// nothing while the page has the button disabled.
TEST_F(EditGridTest, InsAndCtrlDelPressThePagesInsertAndDeleteButtons) {
    grid.SetFocus();
    grid.SelectRows(1, 1, TRUE);
    boxes.Answer(IDOK);
    gridtest::PressKey(grid, gridtest::GridKey::CtrlDelete);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Are you sure you want to delete the selected rows?");
    EXPECT_EQ(page.deleting, std::vector<UINT>{0});

    // The third element now stands in grid row 2.
    grid.SelectRows(1, 1, FALSE);
    grid.SelectRows(2, 2, TRUE);
    page.GetDlgItem(kInsertButton)->EnableWindow(FALSE);
    gridtest::PressKey(grid, gridtest::GridKey::Insert);
    // The list still begins with data row 0, deleted but hidden. Being unchanged, it shows that
    // the key did nothing while the button was disabled.
    EXPECT_EQ(AllDataRows(), (std::vector<UINT>{0, 2}));
    page.GetDlgItem(kInsertButton)->EnableWindow(TRUE);
    gridtest::PressKey(grid, gridtest::GridKey::Insert);
    EXPECT_EQ(AllDataRows(), (std::vector<UINT>{0, 3, 2})) << "the new row where the selected one was";
}

TEST_F(EditGridTest, SortOrdersByRightAlignedTenCharacterFields) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> cells; // column 1 and column 2 per row
        int col2;
        std::vector<UINT> order;
    };
    // Keys compare as text padded on the left to ten characters, which puts "9" before "10".
    // "ABCDEFGHIJ2" and "ABCDEFGHIJ1" agree in their first ten characters and stay in data row
    // order, while "B", with nine blanks in front, comes first. In the expected orders the numbers
    // are data rows, and -1 stands for no further sort column.
    const Case cases[] = {
        {"numbers by value", {{"10", "x"}, {"9", "x"}, {"100", "x"}}, -1, {1, 0, 2}},
        {"ties fall back on the data row", {{"5", "b"}, {"5", "a"}, {"4", "z"}}, -1, {2, 0, 1}},
        {"second column breaks ties", {{"5", "b"}, {"5", "a"}, {"4", "z"}}, kElement, {2, 1, 0}},
        {"only ten characters count",
         {{"ABCDEFGHIJ2", "x"}, {"ABCDEFGHIJ1", "x"}, {"B", "x"}},
         -1,
         {2, 0, 1}},
    };
    page.Row(1).SetVisible(TRUE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loading again puts data rows 0 to 2 back in their own order, so a case does not start
        // from the order the previous one left.
        Load();
        for (int i = 0; i < 3; ++i) {
            // SetCellText takes a data row and an item counted from 0, whereas SortByColumns below
            // takes grid columns counted from 1; item 0 here is kPos there.
            grid.SetCellText(i, 0, c.cells[std::size_t(i)].first);
            grid.SetCellText(i, 1, c.cells[std::size_t(i)].second);
        }
        std::vector<UINT> order;
        ASSERT_TRUE(grid.SortByColumns(order, kPos, c.col2, -1));
        EXPECT_EQ(order, c.order);
    }

    // Without the append row (a read-only document) the last grid row is a data row and is sorted too.
    page.document.SetEditable(FALSE);
    Load();
    std::vector<UINT> order;
    ASSERT_TRUE(grid.SortByColumns(order, kDesc, -1, -1));
    // The first ten characters decide: "First elem", "Hidden ele" and "Third elem" are already in
    // order.
    EXPECT_EQ(order, (std::vector<UINT>{0, 1, 2}));
}

TEST_F(EditGridTest, APageThatAnswersAChoiceRequestWithoutAListLeavesTheCellAsItIs) {
    page.MapChoicesWithoutList();
    EXPECT_EQ(gridtest::LookAt(grid, 1, kElement).text, "0001");
    grid.SetCurrentCell(1, kElement);
    ASSERT_TRUE(grid.SetCurrentCellActive());
    // The page has answered yes but left the slot unwritten, so the drop-down opens empty and the
    // cell can still be closed normally.
    EXPECT_EQ(gridtest::OpenChoices(grid), "");
    grid.TransferCurrentCell();
}

TEST_F(EditGridTest, TheGridFollowsItsPagesSizeByItsAnchors) {
    CRect before;
    grid.GetWindowRect(&before);
    CPoint corner{before.left, before.top};
    page.ScreenToClient(&corner);
    grid.FitToParent(0, 700, 400);
    CRect after;
    grid.GetWindowRect(&after);
    // The top left corner stays and the far edges move to the new size: with the corner at x = 8
    // the width would become 692.
    EXPECT_EQ(after.Width(), 700 - corner.x);
    EXPECT_EQ(after.Height(), 400 - corner.y);
    CPoint moved{after.left, after.top};
    page.ScreenToClient(&moved);
    EXPECT_EQ(moved.x, corner.x);
    EXPECT_EQ(moved.y, corner.y);
}

TEST_F(EditGridTest, TheGridFollowsTheDocumentsEditableFlagAndThePagesAnswers) {
    page.document.SetEditable(FALSE);
    Load();
    // The two visible data rows remain. In an editable document the count is 3.
    EXPECT_EQ(grid.GetRowCount(), 2) << "no append row";
    EXPECT_FALSE(gridtest::LookAt(grid, 1, kElement).editable);

    // Column 0 is the row header, and a double click there reaches the page as
    // WM_EDITGRID_ROWHEADER.
    gridtest::DoubleClick(grid, 2, 0);
    EXPECT_EQ(page.headerClicks, std::vector<int>{2});

    // The page answers no column width message: the user cannot resize.
    const int before = gridtest::ShownColumnWidth(grid, kElement);
    gridtest::DragColumnBorder(grid, kElement, before + 30);
    EXPECT_EQ(gridtest::ShownColumnWidth(grid, kElement), before);

    // Indexes outside the range of columns, above or below, are refused with FALSE and not
    // clamped.
    EXPECT_FALSE(grid.SetColumnSetting(101, 1));
    EXPECT_FALSE(grid.SetColumnSetting(-1, 1));
    EXPECT_TRUE(grid.UpdateRowObject(1, 0, TRUE));
    EXPECT_EQ(grid.GetRowValue(1, 0), TRUE);
    // An index the row has no value for is refused on writing and reads as 0, so a caller can't
    // tell it from a stored FALSE by reading alone.
    EXPECT_FALSE(grid.UpdateRowObject(1, 9, TRUE));
    EXPECT_EQ(grid.GetRowValue(1, 9), 0);
}
} // namespace
