// The multi-column list on the offscreen platform, worked as the user works it: sorting by a click on a
// column title, the header menu (hide, show, What's This?), the minimum column width, the title tip over a
// clipped cell, the stored layout, and what the control refuses.
#include "editor/CtlMultiColList.h"

#include "core/TypedValue.h"
#include "platform/base/Seams.h"
#include "platform/ui/Edit.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowStyles.h"
#include "tests/platform/base/ArchiveBytes.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/platform/ui/HelpRecorder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {
constexpr UINT kListId = 1040;
constexpr UINT kName = 10;
constexpr UINT kVersion = 20;
constexpr UINT kDescription = 30;
constexpr UINT kCode = 40;
constexpr DWORD kVersionHelp = 4321;
// Positions in the order the columns are added, as the header and the width calls take them. The
// ids above (10, 20 and so on) are a separate numbering, used to add columns and to look up texts.
constexpr int kNameColumn = 0;
constexpr int kVersionColumn = 1;

const char* const kLongText = "Remittance advice with a description far too long for its column";

// The list's parent: the notices the list sends it.
class ListParent : public CWnd {
public:
    std::vector<UINT> codes;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        // The base class gets the notice first; one it handles is not recorded, so codes holds
        // just the notices left over, in the order they came.
        if (CWnd::OnNotify(wParam, lParam, result))
            return TRUE;
        codes.push_back(reinterpret_cast<const NMHDR*>(lParam)->code);
        return FALSE;
    }
};

// Answers the next tracked menu with a command, noting the state of the What's This? item.
class MenuChoice {
public:
    // The script captures this object, which must therefore stay alive and in place while a menu
    // may be tracked. The returned command is what the list takes as the user's choice; 0 chooses
    // nothing.
    explicit MenuChoice(UINT choice) {
        SetMenuScript([this, choice](const CMenu& menu, CPoint) {
            whatsThisState = menu.GetMenuState(CCtlMultiColList::kWhatsThisCommand, MF_BYCOMMAND);
            ++tracked;
            return choice;
        });
    }
    // Removes the script before the object it points to is gone. The tests put each choice in a
    // block of its own, so one ends before the next is installed.
    ~MenuChoice() { SetMenuScript(nullptr); }
    UINT whatsThisState = MENU_ITEM_NOT_FOUND;
    int tracked = 0;
};

// Gives Version alone a help id and a number type, which the help and sorting tests rely on. The
// order of the calls also sets the header menu's commands: Version, added second, is
// kFirstMenuCommand + 1. It needs no window, so it also serves the list that never gets one.
void AddColumns(CCtlMultiColList& list) {
    ASSERT_TRUE(list.AddColumn(kName, "Map Name", tcText, LVCFMT_LEFT, 0, 110, -1, FALSE));
    ASSERT_TRUE(list.AddColumn(kVersion, "Version", tcInteger, LVCFMT_RIGHT, kVersionHelp, 70, -1, FALSE));
    ASSERT_TRUE(list.AddColumn(kDescription, "Description", tcText, LVCFMT_LEFT, 0, 150, -1, FALSE));
    ASSERT_TRUE(list.AddColumn(kCode, "Code", tcText, LVCFMT_LEFT, 0, 60, -1, FALSE));
}

// A visible parent with a list of four columns and four rows. The parent is declared before the
// list, so the list is destroyed first, while its parent still exists.
class CtlMultiColListTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            parent.CreateEx(0, "list parent", WS_POPUP | WS_VISIBLE, CRect{40, 40, 500, 260}, nullptr));
        // The order counts: the window comes first, then the columns, then Initialize, which is
        // refused without a window, and the rows last.
        MakeList(list);
        AddColumns(list);
        ASSERT_TRUE(list.Initialize());
        struct Row {
            const char* name;
            LONG version;
            const char* description;
            const char* code;
        };
        const Row rows[] = {{"ORDERS", 10, "Purchase orders", "10"},
                            {"INVOIC", 9, kLongText, "9"},
                            {"DESADV", 100, "Despatch advice", "100"},
                            {"REMADV", 2, kLongText, "2"}};
        const std::vector<UINT> order{kName, kVersion, kDescription, kCode};
        const std::vector<int> types{tcText, tcInteger, tcText, tcText};
        for (const Row& row : rows) {
            // Values, types and texts all follow the column ids in order. Version alone gets a
            // typed value beside its text; a null leaves a cell with its text only.
            const std::vector<const void*> values{nullptr, &row.version, nullptr, nullptr};
            ASSERT_GE(list.AddItemEx({row.name, std::to_string(row.version), row.description, row.code},
                                     &order, &types, &values, 0),
                      0);
        }
        // Runs the events still queued from the set-up, so that they do not fall into a test's own
        // steps.
        ui::ProcessPendingEvents();
    }
    void TearDown() override { ui::ProcessPendingEvents(); }

    void MakeList(CCtlMultiColList& made) {
        ASSERT_TRUE(
            made.Create(LVS_REPORT | WS_BORDER | WS_VISIBLE, CRect{0, 0, 460, 220}, &parent, kListId));
    }
    // Reads one column from top to bottom in the present row order, so it shows the effect of
    // sorting and deleting. It takes a column id, not a position.
    std::vector<std::string> ColumnTexts(UINT columnId) const {
        std::vector<std::string> texts;
        for (int item = 0; item < list.GetItemCount(); ++item)
            texts.push_back(list.GetColumnText(item, columnId));
        return texts;
    }
    // Follows the order array rather than the column positions, so the titles come as the user
    // sees them from left to right; a hidden column does not appear.
    std::vector<std::string> Titles(const CCtlMultiColList& shown) const {
        std::vector<std::string> titles;
        std::vector<int> order;
        shown.GetColumnOrderArray(order);
        for (int column : order) {
            LVCOLUMN description;
            description.mask = LVCF_TEXT;
            shown.GetColumn(column, &description);
            titles.push_back(description.text);
        }
        return titles;
    }
    // Gives a point in the header's own client coordinates, which is where the click is sent. A
    // title must be visible to be found.
    CPoint HeaderItemCenter(int item) {
        CRect rect;
        EXPECT_TRUE(list.GetHeader().GetItemRect(item, &rect));
        return rect.CenterPoint();
    }
    void ClickTitle(int item) {
        ui::ClickMouse(list.GetHeader(), HeaderItemCenter(item));
        ui::ProcessPendingEvents();
    }
    void RightClickHeader(CPoint at) {
        ui::ClickMouse(list.GetHeader(), at, ui::MouseButton::Right);
        ui::ProcessPendingEvents();
    }
    // The same for a cell, in the list's client coordinates.
    CPoint CellCenter(int item, int column) {
        CRect cell;
        EXPECT_TRUE(list.GetSubItemRect(item, column, LVIR_LABEL, &cell));
        return cell.CenterPoint();
    }

    ListParent parent;
    CCtlMultiColList list;
};

TEST_F(CtlMultiColListTest, ATitleClickSortsUpThenDownAndTheArrowTurns) {
    // Taken before the click, so that the comparison below counts just the texts supplied from
    // here on.
    const int supplied = int(std::count(parent.codes.begin(), parent.codes.end(), kMultiColListTextSupplied));
    ClickTitle(kVersionColumn);
    // Typed numbers sort as numbers.
    EXPECT_EQ(ColumnTexts(kVersion), (std::vector<std::string>{"2", "9", "10", "100"}));
    EXPECT_EQ(list.GetHeader().GetSortColumn(), kVersionColumn);
    EXPECT_TRUE(list.GetHeader().IsSortAscending());
    EXPECT_FALSE(guitest::Screenshot(parent, "multicollist_sorted_up").empty());
    // The texts shown were asked for on demand, and the parent heard of each.
    EXPECT_GT(int(std::count(parent.codes.begin(), parent.codes.end(), kMultiColListTextSupplied)), supplied);

    ClickTitle(kVersionColumn);
    EXPECT_EQ(ColumnTexts(kVersion), (std::vector<std::string>{"100", "10", "9", "2"}));
    EXPECT_FALSE(list.GetHeader().IsSortAscending());
    EXPECT_FALSE(guitest::Screenshot(parent, "multicollist_sorted_down").empty());

    // Another column sorts ascending; cells with texts only sort as strings.
    ClickTitle(3);
    // As strings, 100 comes before 2 because '1' is less than '2'; as numbers the order would be
    // 2, 9, 10, 100.
    EXPECT_EQ(ColumnTexts(kCode), (std::vector<std::string>{"10", "100", "2", "9"}));
    EXPECT_EQ(list.GetHeader().GetSortColumn(), 3);
    EXPECT_TRUE(list.GetHeader().IsSortAscending());
}

TEST_F(CtlMultiColListTest, RowsDeletedInAnyOrderLeaveTheOthersWithTheirTextsAndValues) {
    // The first row, then the one now last, then one added after the deletions (it takes a freed slot of
    // the row data): the rows left keep their own texts and values.
    ASSERT_TRUE(list.DeleteItem(0));
    // INVOIC, DESADV and REMADV are left after the first deletion, so this one takes REMADV.
    ASSERT_TRUE(list.DeleteItem(list.GetItemCount() - 1));
    const LONG version = 50;
    // The row names just two columns; Description and Code get nothing.
    const std::vector<UINT> order{kName, kVersion};
    const std::vector<int> types{tcText, tcInteger};
    const std::vector<const void*> values{nullptr, &version};
    ASSERT_GE(list.AddItemEx({"IFTMIN", "50"}, &order, &types, &values, 0), 0);
    // The rows are now INVOIC, DESADV, IFTMIN, so INVOIC goes and the other two stay.
    ASSERT_TRUE(list.DeleteItem(0));
    ui::ProcessPendingEvents();
    EXPECT_EQ(ColumnTexts(kName), (std::vector<std::string>{"DESADV", "IFTMIN"}));
    ClickTitle(kVersionColumn);
    // Sorting as strings would put 100 before 50, so this order shows that the new row's typed
    // value is in use and that DESADV has kept its own.
    EXPECT_EQ(ColumnTexts(kVersion), (std::vector<std::string>{"50", "100"}));
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetItemCount(), 0);
}

TEST_F(CtlMultiColListTest, AColumnDraggedToNothingKeepsThreePixels) {
    CRect name;
    ASSERT_TRUE(list.GetHeader().GetItemRect(kNameColumn, &name));
    const LONG middle = (name.top + name.bottom) / 2;
    // The drag starts one pixel inside the title's right edge, where its divider can be caught,
    // and ends at the left edge, which would leave a width of about nothing.
    ui::DragMouse(list.GetHeader(), {name.right - 1, middle}, {name.left, middle});
    EXPECT_EQ(list.GetColumnWidth(kNameColumn), 3);
    // A width set by the program is held to the same minimum.
    list.SetColumnWidth(kVersionColumn, 1);
    EXPECT_EQ(list.GetColumnWidth(kVersionColumn), 3);
}

TEST_F(CtlMultiColListTest, WhatsThisIsOfferedOnlyForAColumnWithHelp) {
    // Collects the help calls of the whole test; the count below therefore also proves that the
    // two greyed menus asked for none.
    HelpRecorder help;
    {
        MenuChoice nothing(0);
        RightClickHeader(HeaderItemCenter(kNameColumn));
        EXPECT_EQ(nothing.tracked, 1);
        EXPECT_TRUE(nothing.whatsThisState & MF_GRAYED);
    }
    {
        // Right of the last title, off every item.
        MenuChoice nothing(0);
        CRect header;
        list.GetHeader().GetClientRect(&header);
        // The four columns take 110 + 70 + 150 + 60 = 390 pixels of a list 460 wide, so five
        // pixels from the right edge no title is hit.
        RightClickHeader({header.right - 5, header.bottom / 2});
        EXPECT_TRUE(nothing.whatsThisState & MF_GRAYED);
    }
    {
        MenuChoice whatsThis(CCtlMultiColList::kWhatsThisCommand);
        RightClickHeader(HeaderItemCenter(kVersionColumn));
        EXPECT_FALSE(whatsThis.whatsThisState & MF_GRAYED);
    }
    ASSERT_EQ(help.requests.size(), 2u);
    CRect title;
    list.GetHeader().GetItemRect(kVersionColumn, &title);
    // The popup belongs under the middle of the title, in screen coordinates. The first help call
    // passes this point with x in the low word and y in the high word; the second names the topic.
    CPoint below{(title.left + title.right) / 2, title.bottom};
    list.GetHeader().ClientToScreen(&below);
    EXPECT_EQ(help.requests[0],
              (std::pair<UINT, DWORD_PTR>{HELP_SETPOPUP_POS, MAKELONG(WORD(below.x), WORD(below.y))}));
    // The column's help id arrives raised by 0x40000: 4321 becomes 266465.
    EXPECT_EQ(help.requests[1], (std::pair<UINT, DWORD_PTR>{HELP_CONTEXTPOPUP, kVersionHelp + 0x40000}));
}

TEST_F(CtlMultiColListTest, TheHeaderMenuHidesAColumnAndShowsItBackInItsPlace) {
    // Menu commands count the columns in the order they were added, so Version is one past the
    // first. The check mark must follow the column's visibility at each step.
    const UINT versionItem = CCtlMultiColList::kFirstMenuCommand + 1;
    EXPECT_TRUE(list.GetHeaderMenu().GetMenuState(versionItem, MF_BYCOMMAND) & MF_CHECKED);
    {
        MenuChoice hide(versionItem);
        // The click is on Map Name although Version is to be hidden: the chosen command decides
        // which column changes, not the title under the mouse.
        RightClickHeader(HeaderItemCenter(kNameColumn));
    }
    EXPECT_EQ(Titles(list), (std::vector<std::string>{"Map Name", "Description", "Code"}));
    EXPECT_FALSE(list.GetHeaderMenu().GetMenuState(versionItem, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_FALSE(guitest::Screenshot(parent, "multicollist_column_hidden").empty());
    {
        MenuChoice show(versionItem);
        RightClickHeader(HeaderItemCenter(kNameColumn));
    }
    // Version must return between its old neighbours, not at the end.
    EXPECT_EQ(Titles(list), (std::vector<std::string>{"Map Name", "Version", "Description", "Code"}));
    EXPECT_TRUE(list.GetHeaderMenu().GetMenuState(versionItem, MF_BYCOMMAND) & MF_CHECKED);
    // The texts follow their columns.
    EXPECT_EQ(list.GetItemText(1, 1), "9");
}

TEST_F(CtlMultiColListTest, TheTitleTipShowsAClippedCellWholeAndGoesWhenTheMouseLeaves) {
    parent.SetActiveWindow();
    list.SetFocus();
    ui::ProcessPendingEvents();
    ASSERT_NE(CWnd::GetFocus(), nullptr);
    const int description = 2;

    // ORDERS fits easily into 110 pixels. The tip holds the mouse capture while it shows, so no
    // capture means no tip.
    ui::MoveMouse(list, CellCenter(0, kNameColumn));
    EXPECT_EQ(CWnd::GetCapture(), nullptr) << "a text that fits shows no tip";

    // Row 3 is REMADV, whose long description is clipped at 150 pixels; the capture window is the
    // tip itself.
    ui::MoveMouse(list, CellCenter(3, description));
    CWnd* tip = CWnd::GetCapture();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->IsWindowVisible());
    CRect cell;
    list.GetSubItemRect(3, description, LVIR_LABEL, &cell);
    CRect shown;
    tip->GetWindowRect(&shown);
    CPoint cellTop{cell.left, cell.top};
    list.ClientToScreen(&cellTop);
    // The cell is measured in the list's client coordinates and the tip on the screen, so the
    // cell's corner is converted first. The tip starts one pixel above the cell.
    EXPECT_EQ(shown.top, cellTop.y - 1);
    EXPECT_GT(shown.Width(), cell.Width());
    EXPECT_FALSE(guitest::Screenshot(*tip, "multicollist_title_tip").empty());

    // Out of the cell onto another clipped one: the tip goes, the list gets the move and tips that cell.
    ui::MoveMouse(list, CellCenter(1, description));
    // The same tip window is used again, now placed at row 1.
    ASSERT_EQ(CWnd::GetCapture(), tip);
    tip->GetWindowRect(&shown);
    list.GetSubItemRect(1, description, LVIR_LABEL, &cell);
    cellTop = {cell.left, cell.top};
    list.ClientToScreen(&cellTop);
    EXPECT_EQ(shown.top, cellTop.y - 1);

    // A key hides it and goes on to the list: the arrow still moves the selection.
    list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ui::PressMovingKey(list, VK_DOWN);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_FALSE(tip->IsWindowVisible());
    // The selection was put on row 1, so the Down key must have reached the list to select row 2.
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2);
}

TEST_F(CtlMultiColListTest, AColumnTitleOfAnyLengthShowsWholeInTheHeadersTip) {
    // 150 wide letters in a 60-pixel column, so the title is certainly clipped and the tip must
    // hold far more than the column shows.
    const std::string title(150, 'W');
    CCtlMultiColList titled;
    MakeList(titled);
    ASSERT_TRUE(titled.AddColumn(1, title, tcText, LVCFMT_LEFT, 0, 60, -1, FALSE));
    ASSERT_TRUE(titled.Initialize());
    parent.SetActiveWindow();
    titled.SetFocus();
    ui::ProcessPendingEvents();
    CRect item;
    ASSERT_TRUE(titled.GetHeader().GetItemRect(0, &item));
    ui::MoveMouse(titled.GetHeader(), item.CenterPoint());
    CWnd* tip = CWnd::GetCapture();
    ASSERT_NE(tip, nullptr);
    CRect shown;
    tip->GetWindowRect(&shown);
    // Measured in the header's own font, as the tip must be at least as wide as the text drawn in
    // it.
    EXPECT_GE(shown.Width(), titled.GetHeader().GetFont().GetTextExtent(title).cx);
    // A point in the list's body, below the header: leaving the title must release the capture.
    ui::MoveMouse(titled, {5, 150});
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

// A refused call must return its failure value, show exactly one box with its message number and
// change no rows.
TEST_F(CtlMultiColListTest, WhatTheControlRefusesIsReportedAndLeavesTheRowsAlone) {
    ScriptedMessageBoxes boxes;
    CCtlMultiColList unmade; // never given its window
    AddColumns(unmade);
    const struct {
        const char* what;
        // Returns true when the call was refused, which hides the different failure values: -1 for
        // a row added, FALSE for the others.
        std::function<bool()> refused;
        const char* message;
    } cases[] = {
        {"a row added", [&] { return unmade.AddItem(7) == -1; }, "17001"},
        {"the columns put up", [&] { return !unmade.Initialize(); }, "17005"},
        {"a row deleted that is not there", [&] { return !list.DeleteItem(99); }, "17008"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the count of one below belongs to that call alone.
        boxes.shown.clear();
        EXPECT_TRUE(c.refused()) << c.what;
        ASSERT_EQ(boxes.shown.size(), 1u) << c.what;
        EXPECT_NE(boxes.shown[0].text.find(c.message), std::string::npos)
            << c.what << ": " << boxes.shown[0].text;
    }
    EXPECT_EQ(unmade.GetItemCount(), 0);
    EXPECT_EQ(ColumnTexts(kName), (std::vector<std::string>{"ORDERS", "INVOIC", "DESADV", "REMADV"}));
}

TEST_F(CtlMultiColListTest, TheStoredLayoutBringsBackOrderWidthsAndHiddenColumnsButNotTheSort) {
    // Sends the header menu's command straight to the list, without opening the menu.
    list.SendMessage(WM_COMMAND, CCtlMultiColList::kFirstMenuCommand + 1); // hide Version
    list.SetColumnWidth(kNameColumn, 77);
    // The first click sorts up, the second down, so the list has a sort that the restored one must
    // not take over.
    ClickTitle(kNameColumn);
    ClickTitle(kNameColumn);
    ASSERT_EQ(list.GetSortColumn(), 0);
    ASSERT_FALSE(list.IsSortAscending());
    const std::vector<BYTE> bytes = StoreObject(list);

    // Read back as 32-bit numbers: four for the head and three for each of the four columns (id,
    // width, hidden) make 16.
    std::vector<LONG> values(bytes.size() / 4);
    std::memcpy(values.data(), bytes.data(), values.size() * 4);
    EXPECT_EQ(values, (std::vector<LONG>{0x4040, 4, 0, 0, // tag, count, ascending, sort column
                                         kName, 77, 0,    // shown in display order
                                         kVersion, 70, 1, // hidden, at the place it had
                                         kDescription, 150, 0, kCode, 60, 0}));

    CCtlMultiColList restored;
    MakeList(restored);
    AddColumns(restored);
    // Loaded after the columns exist and before Initialize puts them up, so the stored order,
    // widths and hidden marks are there when the columns are shown.
    LoadObject(restored, bytes);
    ASSERT_TRUE(restored.Initialize());
    EXPECT_EQ(Titles(restored), (std::vector<std::string>{"Map Name", "Description", "Code"}));
    EXPECT_EQ(restored.GetColumnWidth(0), 77);
    EXPECT_FALSE(
        restored.GetHeaderMenu().GetMenuState(CCtlMultiColList::kFirstMenuCommand + 1, MF_BYCOMMAND) &
        MF_CHECKED);
    // The restored list has no sort column and the default upward direction, although the stored
    // list was sorted down by its first column.
    EXPECT_EQ(restored.GetSortColumn(), -1);
    EXPECT_TRUE(restored.IsSortAscending());
    EXPECT_EQ(restored.GetHeader().GetSortColumn(), -1);
    // Showing Version again proves that a hidden column's place and width are kept too: it comes
    // back second and 70 wide.
    restored.SendMessage(WM_COMMAND, CCtlMultiColList::kFirstMenuCommand + 1);
    EXPECT_EQ(Titles(restored), (std::vector<std::string>{"Map Name", "Version", "Description", "Code"}));
    EXPECT_EQ(restored.GetColumnWidth(1), 70);
}

// Stores 120 columns in reversed order and loads them into a list that has them in plain order, so
// the order must come from the stored bytes.
TEST_F(CtlMultiColListTest, TheLayoutHoldsAnyNumberOfColumns) {
    constexpr int kColumns = 120;
    CCtlMultiColList wide;
    MakeList(wide);
    for (int i = 0; i < kColumns; ++i)
        ASSERT_TRUE(wide.AddColumn(UINT(1000 + i), "C" + std::to_string(i), tcText, LVCFMT_LEFT, 0,
                                   20 + i % 7, -1, FALSE));
    ASSERT_TRUE(wide.Initialize());
    std::vector<int> reversed;
    for (int i = kColumns - 1; i >= 0; --i)
        reversed.push_back(i);
    ASSERT_TRUE(wide.SetColumnOrderArray(reversed));
    const std::vector<BYTE> bytes = StoreObject(wide);
    LONG count = 0;
    // The count is the second 32-bit number of the stored layout, after the tag, hence the offset
    // of 4.
    std::memcpy(&count, bytes.data() + 4, 4);
    EXPECT_EQ(count, kColumns);

    CCtlMultiColList restored;
    MakeList(restored);
    // The ids must match those of the stored list, 1000 to 1119; the widths here all start at 20.
    for (int i = 0; i < kColumns; ++i)
        ASSERT_TRUE(restored.AddColumn(UINT(1000 + i), "C" + std::to_string(i), tcText, LVCFMT_LEFT, 0, 20,
                                       -1, FALSE));
    LoadObject(restored, bytes);
    ASSERT_TRUE(restored.Initialize());
    const std::vector<std::string> titles = Titles(restored);
    ASSERT_EQ(titles.size(), std::size_t(kColumns));
    // The last column added is shown first and the first one last, as in the list that was stored.
    EXPECT_EQ(titles.front(), "C119");
    EXPECT_EQ(titles.back(), "C0");
    EXPECT_EQ(Titles(wide), titles);
    EXPECT_EQ(restored.GetColumnWidth(0), 20 + 119 % 7);
}
} // namespace
