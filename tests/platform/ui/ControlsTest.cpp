#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/ListSearch.h"
#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/TabCtrl.h"
#include "platform/ui/TreeCtrl.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowStyles.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/platform/ui/TestTemplates.h"
#include "tests/support/TimeLimit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {
using namespace testdlg;

class ControlsDialog : public CDialog {
public:
    ControlsDialog() : CDialog(kControls) {
        Install();
        MapCommand(
            kList, [this] { ++listChanges; }, LBN_SELCHANGE);
        MapNotify(kTabs, TCN_SELCHANGING, [this](NMHDR*, LRESULT* result) { *result = refuseTabChange; });
        MapNotify(kTabs, TCN_SELCHANGE, [this](NMHDR*, LRESULT*) { ++tabChanges; });
        for (UINT code : {NM_RCLICK, LVN_BEGINDRAG, LVN_BEGINRDRAG})
            MapNotify(kListView, code, [this](NMHDR* header, LRESULT*) {
                const auto* notice = reinterpret_cast<const NMLISTVIEW*>(header);
                listNotices.push_back(std::to_string(int(notice->hdr.code)) + ":" +
                                      std::to_string(notice->iItem));
            });
    }
    void OnContextMenu(CWnd* window, CPoint point) override {
        menuRequests.push_back(std::to_string(window ? window->GetDlgCtrlID() : 0) + " at " +
                               std::to_string(point.x) + "," + std::to_string(point.y));
    }
    std::vector<std::string> listNotices;
    std::vector<std::string> menuRequests;
    int listChanges = 0;
    int tabChanges = 0;
    BOOL refuseTabChange = FALSE;
};

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dialog.Create(kControls)); }
    template <class Control> Control& Get(int id) { return *dynamic_cast<Control*>(dialog.GetDlgItem(id)); }

    ControlsDialog dialog;
};

template <class List> std::vector<std::string> Entries(List& list) {
    std::vector<std::string> entries;
    for (int i = 0; i < list.GetCount(); ++i) {
        std::string text;
        list.GetLBText(i, text);
        entries.push_back(text);
    }
    return entries;
}

TEST_F(ControlsTest, SortedListsFindAndSelectWithoutRegardToCase) {
    auto& list = Get<CListBox>(kList);
    auto& combo = Get<CComboBox>(kCombo);
    for (const char* system : {"prod", "Accept", "TEST", "dev", "Production"}) {
        list.AddString(system);
        combo.AddString(system);
    }
    std::vector<std::string> listed;
    for (int i = 0; i < list.GetCount(); ++i)
        listed.push_back(list.GetText(i));
    const std::vector<std::string> sorted = {"Accept", "dev", "prod", "Production", "TEST"};
    EXPECT_EQ(listed, sorted);
    EXPECT_EQ(Entries(combo), sorted);

    struct Find {
        int after;
        const char* text;
        bool exact;
        int found;
    };
    const Find finds[] = {
        {-1, "PRO", false, 2}, {2, "pro", false, 3},  {3, "pro", false, 2}, // wraps round
        {-1, "prod", true, 2}, {-1, "test", true, 4}, {-1, "x", false, -1}, {-1, "pr", true, -1},
    };
    for (const Find& f : finds) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(f.exact ? list.FindStringExact(f.after, f.text) : list.FindString(f.after, f.text),
                  f.found);
        EXPECT_EQ(f.exact ? combo.FindStringExact(f.after, f.text) : combo.FindString(f.after, f.text),
                  f.found);
    }
    EXPECT_EQ(combo.SelectString(-1, "te"), 4);
    EXPECT_EQ(combo.GetWindowText(), "TEST");
    std::string text;
    EXPECT_EQ(combo.GetLBText(5, text), CB_ERR);
    EXPECT_EQ(list.GetText(5, text), LB_ERR);
}

// Entries added by the program choose nothing, in a drop-down list and in a box with an edit part alike: a
// list read again while nothing was chosen must not show (and have saved) its first entry.
TEST_F(ControlsTest, FillingAComboBoxChoosesNothing) {
    CComboBox dropDownList;
    ASSERT_TRUE(dropDownList.Create(CBS_DROPDOWNLIST | WS_VSCROLL, CRect{0, 0, 90, 60}, &dialog, 1199));
    auto& withEdit = Get<CComboBox>(kCombo);
    withEdit.SetWindowText("typed");
    for (CComboBox* combo : {&dropDownList, &withEdit}) {
        SCOPED_TRACE(combo == &withEdit ? "with an edit part" : "drop-down list");
        const std::string shown = combo->GetWindowText();
        combo->AddString("NET2");
        combo->InsertString(0, "NET1");
        EXPECT_EQ(combo->GetCurSel(), CB_ERR);
        EXPECT_EQ(combo->GetWindowText(), shown);
        // Read again: the entry chosen before is chosen again by its owner, nothing else.
        EXPECT_EQ(combo->SetCurSel(1), 1);
        combo->ResetContent();
        combo->SetWindowText("");
        combo->AddString("NET3");
        EXPECT_EQ(combo->GetCurSel(), CB_ERR);
        EXPECT_EQ(combo->GetWindowText(), "");
        // A chosen entry stays chosen while others are added.
        combo->SetCurSel(0);
        combo->InsertString(0, "NET0");
        EXPECT_EQ(combo->GetWindowText(), "NET3");
    }
}

// Adding many texts at once lists, orders and chooses exactly as adding them one after the other.
TEST_F(ControlsTest, AddingManyEntriesEqualsAddingThemOneByOne) {
    struct Case {
        const char* name;
        DWORD style;
        std::vector<std::string> listed; // added one by one beforehand
        int chosen;                      // -1: nothing chosen
        const char* typed;               // text in the edit part, or nullptr
        std::vector<std::string> added;
    };
    constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL;
    constexpr DWORD kEditable = CBS_DROPDOWN | WS_VSCROLL;
    const std::vector<std::string> mixed = {"net", "B", "a", "NET", "c", "Net", "a", ""};
    const Case cases[] = {
        {"unsorted, empty", kList, {}, -1, nullptr, mixed},
        {"sorted, empty, equal texts keep their order", kList | CBS_SORT, {}, -1, nullptr, mixed},
        {"sorted, merged between listed entries", kList | CBS_SORT, {"b", "NET", "zz"}, -1, nullptr, mixed},
        {"sorted, a listed entry chosen", kList | CBS_SORT, {"b", "NET", "zz"}, 1, nullptr, mixed},
        {"unsorted, a listed entry chosen", kList, {"b", "NET"}, 0, nullptr, mixed},
        {"editable, typed text kept", kEditable | CBS_SORT, {}, -1, "typed", mixed},
        {"editable with entries, typed text kept", kEditable, {"x"}, -1, "ne", mixed},
        {"nothing added", kList | CBS_SORT, {"b"}, -1, nullptr, {}},
        {"sorted, a sorted run then a few more",
         kList | CBS_SORT,
         {"b2"},
         -1,
         nullptr,
         {"a", "b", "c", "e", "ANY", "C", "b"}},
    };
    int id = 1200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CComboBox single;
        CComboBox bulk;
        ASSERT_TRUE(single.Create(c.style, CRect{0, 0, 90, 60}, &dialog, UINT(id++)));
        ASSERT_TRUE(bulk.Create(c.style, CRect{0, 0, 90, 60}, &dialog, UINT(id++)));
        for (CComboBox* combo : {&single, &bulk}) {
            for (const std::string& text : c.listed)
                combo->AddString(text);
            combo->SetCurSel(c.chosen);
            if (c.typed)
                combo->SetWindowText(c.typed);
        }
        for (const std::string& text : c.added)
            single.AddString(text);
        EXPECT_EQ(bulk.AddStrings(c.added), int(c.listed.size() + c.added.size()));
        EXPECT_EQ(Entries(bulk), Entries(single));
        EXPECT_EQ(bulk.GetCurSel(), single.GetCurSel());
        EXPECT_EQ(bulk.GetWindowText(), single.GetWindowText());
    }
}

// A sorted box whose entries were put at chosen places is out of order: new entries still go where single
// adds would put them.
TEST_F(ControlsTest, AddingManyEntriesToAnUnorderedSortedBox) {
    CComboBox single;
    CComboBox bulk;
    ASSERT_TRUE(single.Create(CBS_DROPDOWNLIST | CBS_SORT, CRect{0, 0, 90, 60}, &dialog, 1290));
    ASSERT_TRUE(bulk.Create(CBS_DROPDOWNLIST | CBS_SORT, CRect{0, 0, 90, 60}, &dialog, 1291));
    const std::vector<std::string> added = {"m", "a", "z", "k"};
    for (CComboBox* combo : {&single, &bulk}) {
        combo->InsertString(-1, "y");
        combo->InsertString(-1, "b");
        combo->InsertString(-1, "x");
    }
    for (const std::string& text : added)
        single.AddString(text);
    bulk.AddStrings(added);
    EXPECT_EQ(Entries(bulk), Entries(single));
}

// Sorted lists order and match texts without regard to case, folding to lower case (so "_" and "[" sort
// before letters), plain ASCII or not.
// A typing limit bounds what the user types, never a text the program sets: a stored value longer than the
// limit is shown whole, the user may shorten it or replace part of it, but not lengthen it. The same for an
// edit and for a combo box's edit part.
TEST_F(ControlsTest, ATypingLimitBoundsTypingButNeverATextTheProgramSets) {
    CDialog fields(kFields);
    ASSERT_TRUE(fields.Create(kFields));
    auto& edit = *dynamic_cast<CEdit*>(fields.GetDlgItem(kName));
    auto& combo = Get<CComboBox>(kCombo);
    CWnd* comboEdit = combo.GetDlgItem(CComboBox::kEditPartId);
    ASSERT_NE(comboEdit, nullptr);
    edit.LimitText(3);
    ASSERT_TRUE(combo.LimitText(3));
    EXPECT_EQ(edit.GetLimitText(), 3u);
    const struct {
        const char* name;
        CWnd& shown;
        CWnd& typedInto;
    } targets[] = {{"edit", edit, edit}, {"combo box", combo, *comboEdit}};
    for (const auto& t : targets) {
        SCOPED_TRACE(t.name);
        t.shown.SetWindowText("32767");
        EXPECT_EQ(t.shown.GetWindowText(), "32767");
        ui::TypeText(t.typedInto, "1");
        EXPECT_EQ(t.shown.GetWindowText(), "32767");
        // Shortened, it still takes no more than it held.
        ui::PressKey(t.typedInto, VK_BACK);
        ui::TypeText(t.typedInto, "9");
        EXPECT_EQ(t.shown.GetWindowText(), "3276");
        // Its characters replaced: the limit holds again.
        ui::PressKey(t.typedInto, 'A', false, true);
        ui::TypeText(t.typedInto, "1234");
        EXPECT_EQ(t.shown.GetWindowText(), "123");
        ui::PressMovingKey(t.typedInto, VK_HOME);
        ui::PressMovingKey(t.typedInto, VK_DELETE);
        ui::TypeText(t.typedInto, "45");
        EXPECT_EQ(t.shown.GetWindowText(), "423");
    }
    fields.DestroyWindow();
}

TEST(ListTextsTest, CompareAndFoldWithoutRegardToCase) {
    struct Case {
        const char* a;
        const char* b;
        int order; // sign of a against b
        const char* keyOfA;
    };
    const Case cases[] = {
        {"abc", "ABD", -1, "abc"},
        {"ABC", "abc", 0, "abc"},
        {"_x", "Ax", -1, "_x"},
        {"[", "a", -1, "["},
        {"a", "ab", -1, "a"},
        {"Zeta", "alpha", 1, "zeta"},
        {"", "a", -1, ""},
        {"9", "A", -1, "9"},
        {"\xc3\x89T\xc3\x89", "\xc3\xa9t\xc3\xa9", 0, "\xc3\xa9t\xc3\xa9"}, // accented, both cases
        {"\xc3\xa9", "f", 1, "\xc3\xa9"},
        // Plain ASCII up to where they differ or one ends, whatever follows.
        {"ab\xc3\xa9", "AC", -1, "ab\xc3\xa9"},
        {"AB", "ab\xc3\xa9", -1, "ab"},
        {"x\xc3\x89", "X\xc3\xa9", 0, "x\xc3\xa9"},
        {"az", "a\xc3\xa9", -1, "az"},
    };
    const auto sign = [](int n) { return (n > 0) - (n < 0); };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(sign(CompareListTexts(c.a, c.b)), c.order);
        EXPECT_EQ(sign(CompareListTexts(c.b, c.a)), -c.order);
        EXPECT_EQ(ListEntryKey(c.a), c.keyOfA);
    }
}

// An entry's item data stays with the entry while others are inserted before it, merged around it and
// deleted, and an entry's data is its own from the start.
TEST_F(ControlsTest, ComboItemDataFollowsItsEntry) {
    CComboBox combo;
    ASSERT_TRUE(combo.Create(CBS_DROPDOWN | CBS_SORT, CRect{0, 0, 90, 60}, &dialog, 1292));
    for (const char* text : {"m", "c"})
        combo.SetItemData(combo.AddString(text), DWORD_PTR(text[0]));
    combo.AddStrings({"a", "d", "z"});
    combo.InsertString(0, "0");
    combo.SetItemData(combo.AddString("b"), DWORD_PTR('b'));
    EXPECT_EQ(combo.DeleteString(UINT(combo.FindStringExact(-1, "d"))), 6);
    EXPECT_EQ(Entries(combo), (std::vector<std::string>{"0", "a", "b", "c", "m", "z"}));
    const std::pair<const char*, DWORD_PTR> data[] = {{"0", 0},   {"a", 0},   {"b", 'b'},
                                                      {"c", 'c'}, {"m", 'm'}, {"z", 0}};
    for (const auto& [text, expected] : data) {
        SCOPED_TRACE(text);
        EXPECT_EQ(combo.GetItemData(combo.FindStringExact(-1, text)), expected);
    }
    EXPECT_EQ(combo.GetItemData(6), DWORD_PTR(CB_ERR));
    // The edit part shows what is chosen and keeps what is typed.
    EXPECT_EQ(combo.SelectString(-1, "M"), 4);
    EXPECT_EQ(combo.GetWindowText(), "m");
    combo.SetWindowText("typed");
    combo.AddStrings({"y"});
    EXPECT_EQ(combo.GetWindowText(), "typed");
    combo.ResetContent();
    EXPECT_EQ(combo.GetCount(), 0);
    EXPECT_EQ(combo.GetItemData(0), DWORD_PTR(CB_ERR));
}

TEST_F(ControlsTest, ListBoxKeepsItemDataAndNotifiesOnlyForTheUser) {
    auto& list = Get<CListBox>(kList);
    EXPECT_EQ(list.GetCurSel(), LB_ERR);
    const int index = list.AddString("PROD");
    list.SetItemData(index, 0xBEEF);
    list.AddString("ACCEPT");
    EXPECT_EQ(list.GetItemData(list.FindStringExact(-1, "PROD")), 0xBEEFu);
    EXPECT_EQ(list.SetCurSel(1), 1);
    EXPECT_EQ(list.GetCurSel(), 1);
    EXPECT_EQ(list.DeleteString(0), 1);
    EXPECT_EQ(list.DeleteString(5), LB_ERR);
    EXPECT_EQ(dialog.listChanges, 0);
    list.SetHorizontalExtent(960);
    EXPECT_EQ(list.GetHorizontalExtent(), 960);
}

TEST_F(ControlsTest, TabChangesByTheUserCanBeRefused) {
    auto& tabs = Get<CTabCtrl>(kTabs);
    tabs.InsertItem(0, "General");
    tabs.InsertItem(1, "Details");
    tabs.InsertItem(2, "Notes");
    EXPECT_EQ(tabs.SetCurSel(2), 0);
    EXPECT_EQ(dialog.tabChanges, 0);

    dialog.refuseTabChange = TRUE;
    ui::SelectTabAsUser(tabs, 1);
    EXPECT_EQ(tabs.GetCurSel(), 2);
    EXPECT_EQ(dialog.tabChanges, 0);

    dialog.refuseTabChange = FALSE;
    ui::SelectTabAsUser(tabs, 1);
    EXPECT_EQ(tabs.GetCurSel(), 1);
    EXPECT_EQ(dialog.tabChanges, 1);
    EXPECT_EQ(tabs.GetItemText(1), "Details");
}

TEST_F(ControlsTest, ListViewHoldsRowsOfCellsAndTheirSelection) {
    auto& view = Get<CListCtrl>(kListView);
    EXPECT_EQ(view.InsertColumn(0, "Name", LVCFMT_LEFT, 120), 0);
    EXPECT_EQ(view.InsertColumn(1, "Locked", LVCFMT_LEFT, 80), 1);
    for (const char* name : {"ORDERS-850", "INVOIC-810", "DESADV"}) {
        const int row = view.InsertItem(view.GetItemCount(), name);
        view.SetItemText(row, 1, "No");
        view.SetItemData(row, DWORD_PTR(row + 100));
    }
    view.SetItemText(1, 1, "Yes - admin");
    view.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    view.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(view.GetSelectedCount(), 2u);
    EXPECT_EQ(view.GetNextItem(-1, LVNI_SELECTED), 1);
    EXPECT_EQ(view.GetNextItem(1, LVNI_SELECTED), 2);
    EXPECT_EQ(view.GetNextItem(2, LVNI_SELECTED), -1);
    EXPECT_EQ(view.GetItemText(1, 1), "Yes - admin");
    EXPECT_EQ(view.GetItemData(2), 102u);
    EXPECT_TRUE(view.DeleteItem(0));
    EXPECT_EQ(view.GetItemText(0, 0), "INVOIC-810");
    EXPECT_TRUE(view.DeleteColumn(0));
    EXPECT_EQ(view.GetItemText(0, 0), "Yes - admin");
}

// A right click names the row under it (or none); a drag that starts on a row names it, one off the rows
// starts nothing.
TEST_F(ControlsTest, AListViewTellsOfRightClicksAndDragsByRow) {
    auto& view = Get<CListCtrl>(kListView);
    view.InsertColumn(0, "Name", LVCFMT_LEFT, 120);
    for (const char* name : {"ORDERS", "INVOIC"})
        view.InsertItem(view.GetItemCount(), name);
    ui::ProcessPendingEvents();
    CRect second;
    ASSERT_TRUE(view.GetSubItemRect(1, 0, LVIR_BOUNDS, &second));
    const CPoint onSecond = second.CenterPoint();
    CRect client;
    view.GetClientRect(&client);
    const CPoint below{onSecond.x, client.bottom - 3};
    ui::RightClickMouse(view, onSecond);
    ui::RightClickMouse(view, below);
    ui::DragMouse(view, onSecond, {onSecond.x + 30, onSecond.y + 30});
    ui::DragMouse(view, below, {below.x + 30, below.y - 30});
    const std::string rclick = std::to_string(int(NM_RCLICK));
    EXPECT_EQ(dialog.listNotices, (std::vector<std::string>{rclick + ":1", rclick + ":-1",
                                                            std::to_string(int(LVN_BEGINDRAG)) + ":1"}));
}

// The context-menu key asks for the control's menu once and in the keyboard form (no point), also with the
// pointer resting on another row, where the window system puts its own request.
TEST_F(ControlsTest, TheContextMenuKeyAsksOnceInTheKeyboardForm) {
    auto& view = Get<CListCtrl>(kListView);
    view.InsertColumn(0, "Name", LVCFMT_LEFT, 120);
    for (const char* name : {"ORDERS", "INVOIC"})
        view.InsertItem(view.GetItemCount(), name);
    view.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    auto& tree = Get<CTreeCtrl>(kTree);
    tree.InsertItem("Maps");
    tree.SelectItem(tree.InsertItem("Partners"));
    dialog.ShowWindow(SW_SHOW);
    ui::ProcessPendingEvents();
    CRect second;
    ASSERT_TRUE(view.GetSubItemRect(1, 0, LVIR_BOUNDS, &second));
    ui::MoveMouse(view, second.CenterPoint());
    ui::PressContextMenuKey(view);
    ui::MoveMouse(tree, {5, 5});
    ui::PressContextMenuKey(tree);
    EXPECT_EQ(dialog.menuRequests, (std::vector<std::string>{std::to_string(kListView) + " at -1,-1",
                                                             std::to_string(kTree) + " at -1,-1"}));
}

// Rows of a fill reach the view together; the list's items, states and selection behave as row by row.
TEST_F(ControlsTest, AFillOfManyRowsKeepsItsItemsAndSelectionBeforeAndAfterItIsShown) {
    auto& view = Get<CListCtrl>(kListView);
    view.InsertColumn(0, "Name", LVCFMT_LEFT, 120);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(view.InsertItem(view.GetItemCount(), "R" + std::to_string(i)), i);
    // The list answers for every row at once; the view hears of them together.
    EXPECT_EQ(view.GetItemCount(), 1000);
    EXPECT_EQ(view.GetItemText(999, 0), "R999");
    EXPECT_EQ(view.InsertItem(500, "MIDDLE"), 500);
    EXPECT_TRUE(view.DeleteItem(0));
    EXPECT_EQ(view.GetItemText(499, 0), "MIDDLE");
    EXPECT_EQ(view.GetNextItem(-1, LVNI_SELECTED), -1);
    ui::ProcessPendingEvents();
    EXPECT_EQ(view.GetItemCount(), 1000);
    EXPECT_EQ(view.GetItemText(500, 0), "R500");

    // A row selected or measured before the view heard of it is there all the same.
    for (int i = 0; i < 10; ++i)
        view.InsertItem(view.GetItemCount(), "T" + std::to_string(i));
    EXPECT_TRUE(view.SetItemState(1005, LVIS_SELECTED, LVIS_SELECTED));
    EXPECT_TRUE(view.SetItemState(7, LVIS_SELECTED, LVIS_SELECTED));
    CRect cell;
    EXPECT_TRUE(view.GetSubItemRect(1009, 0, LVIR_BOUNDS, &cell));
    EXPECT_EQ(view.GetItemState(1005, LVIS_SELECTED), LVIS_SELECTED);
    EXPECT_EQ(view.GetItemText(1005, 0), "T5");
    EXPECT_EQ(view.GetNextItem(-1, LVNI_SELECTED), 7);
    EXPECT_EQ(view.GetNextItem(7, LVNI_SELECTED), 1005);
    EXPECT_EQ(view.GetNextItem(1005, LVNI_SELECTED), -1);
    EXPECT_EQ(view.GetSelectedCount(), 2u);
    // A row inserted above moves the selection with its rows.
    EXPECT_EQ(view.InsertItem(3, "EARLY"), 3);
    EXPECT_EQ(view.GetNextItem(-1, LVNI_SELECTED), 8);
    EXPECT_EQ(view.GetNextItem(8, LVNI_SELECTED), 1006);
    EXPECT_TRUE(view.DeleteAllItems());
    EXPECT_EQ(view.GetItemCount(), 0);
    EXPECT_EQ(view.GetNextItem(-1, LVNI_SELECTED), -1);
}

TEST_F(ControlsTest, TreeInsertsByPositionAndWalksItsItems) {
    auto& tree = Get<CTreeCtrl>(kTree);
    HTREEITEM maps = tree.InsertItem("Maps");
    HTREEITEM partners = tree.InsertItem("Partners");
    HTREEITEM standards = tree.InsertItem("Standards", TVI_ROOT, TVI_FIRST);
    HTREEITEM orders = tree.InsertItem("ORDERS-850", maps);
    HTREEITEM invoic = tree.InsertItem("INVOIC-810", maps, TVI_FIRST);
    HTREEITEM desadv = tree.InsertItem("DESADV", maps, invoic);
    EXPECT_EQ(tree.GetRootItem(), standards);
    EXPECT_EQ(tree.GetNextSiblingItem(standards), maps);
    EXPECT_EQ(tree.GetNextSiblingItem(maps), partners);
    EXPECT_EQ(tree.GetChildItem(maps), invoic);
    EXPECT_EQ(tree.GetNextSiblingItem(invoic), desadv);
    EXPECT_EQ(tree.GetNextSiblingItem(desadv), orders);
    EXPECT_EQ(tree.GetPrevSiblingItem(orders), desadv);
    EXPECT_EQ(tree.GetParentItem(orders), maps);
    EXPECT_EQ(tree.GetCount(), 6u);
    tree.SetItemData(orders, 850);
    EXPECT_EQ(tree.GetItemData(orders), 850u);
    EXPECT_TRUE(tree.SelectItem(desadv));
    EXPECT_EQ(tree.GetSelectedItem(), desadv);
    EXPECT_TRUE(tree.Expand(maps, TVE_EXPAND));
    EXPECT_TRUE(tree.DeleteItem(maps));
    EXPECT_EQ(tree.GetCount(), 2u);
    EXPECT_FALSE(tree.ItemHasChildren(partners));
}

// An item made whole before it joins the tree keeps what it was given and goes where it was placed.
TEST_F(ControlsTest, TreeItemInsertedWholeKeepsItsDataAndImageNumbers) {
    auto& tree = Get<CTreeCtrl>(kTree);
    HTREEITEM maps = tree.InsertItem("Maps");
    HTREEITEM first = tree.InsertItem("ORDERS-850", maps);
    HTREEITEM last = tree.InsertItem("INVOIC-810", maps);
    const CTreeCtrl::ImageNumbers numbers{3, -1, 7, -1};
    HTREEITEM whole = tree.InsertItem("DESADV", 856, {}, numbers, FALSE, maps, first);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(tree.GetItemText(whole), "DESADV");
    EXPECT_EQ(tree.GetItemData(whole), 856u);
    CTreeCtrl::ImageNumbers kept{};
    EXPECT_TRUE(tree.GetItemImageNumbers(whole, kept));
    EXPECT_EQ(kept, numbers);
    EXPECT_EQ(tree.GetNextSiblingItem(first), whole);
    EXPECT_EQ(tree.GetNextSiblingItem(whole), last);
    EXPECT_FALSE(tree.GetItemImageNumbers(first, kept)) << "an item given no numbers has none";
}

// A branch built outside the view: its root has no place among the view's items until it joins them, with
// everything below it, where it is placed.
TEST_F(ControlsTest, TreeBranchBuiltOutsideTheViewJoinsItWhole) {
    auto& tree = Get<CTreeCtrl>(kTree);
    HTREEITEM first = tree.InsertItem("Control fields");
    HTREEITEM last = tree.InsertItem("Trailer");
    HTREEITEM branch = tree.InsertItem("850 [Purchase Order]", TVI_DETACHED);
    ASSERT_NE(branch, nullptr);
    HTREEITEM loop = tree.InsertItem("N1 Loop", branch);
    HTREEITEM segment = tree.InsertItem("N1 [Name]", loop);
    HTREEITEM copy = tree.InsertItem("N1 Loop Repeated", branch, loop);
    tree.SetItemData(segment, 20);
    EXPECT_EQ(tree.GetCount(), 2u);
    EXPECT_EQ(tree.GetParentItem(branch), nullptr);
    EXPECT_EQ(tree.GetNextSiblingItem(branch), nullptr);
    EXPECT_EQ(tree.GetPrevSiblingItem(branch), nullptr);
    EXPECT_EQ(tree.GetNextSiblingItem(loop), copy);
    EXPECT_EQ(tree.GetParentItem(segment), loop);

    ASSERT_TRUE(tree.AttachItem(branch, TVI_ROOT, first));
    EXPECT_EQ(tree.GetCount(), 6u);
    EXPECT_EQ(tree.GetNextSiblingItem(first), branch);
    EXPECT_EQ(tree.GetNextSiblingItem(branch), last);
    EXPECT_EQ(tree.GetChildItem(branch), loop);
    EXPECT_EQ(tree.GetItemData(segment), 20u);
    EXPECT_EQ(tree.GetItemPosition(segment), 3);
    EXPECT_TRUE(tree.Expand(loop, TVE_EXPAND));
    EXPECT_TRUE(tree.IsExpanded(loop));
    // Only an item outside the view joins it.
    EXPECT_FALSE(tree.AttachItem(branch));
    EXPECT_FALSE(tree.AttachItem(loop));
    HTREEITEM unattached = tree.InsertItem("never shown", TVI_DETACHED);
    EXPECT_TRUE(tree.DeleteItem(unattached));
    EXPECT_EQ(tree.GetCount(), 6u);
}

// Walks from sibling to sibling (every child of a big branch, as expanding or collecting the branch does)
// cost a step each, also after items before them were inserted or deleted.
TEST_F(ControlsTest, TreeWalksManyChildrenBySiblingsInLinearTime) {
    auto& tree = Get<CTreeCtrl>(kTree);
    HTREEITEM branch = tree.InsertItem("Records");
    constexpr int kChildren = 100000;
    std::vector<std::string> texts;
    texts.reserve(kChildren);
    std::vector<CTreeCtrl::TextAndData> rows;
    rows.reserve(kChildren);
    for (int i = 0; i < kChildren; ++i) {
        texts.push_back("R" + std::to_string(i));
        rows.push_back({texts.back(), DWORD_PTR(i)});
    }
    const std::vector<HTREEITEM> children = tree.AppendItems(branch, rows, {}, {});
    ASSERT_EQ(children.size(), std::size_t(kChildren));
    // Items before the walked ones move them: the first inserted at the front, the second child deleted.
    HTREEITEM front = tree.InsertItem("front", branch, TVI_FIRST);
    ASSERT_TRUE(tree.DeleteItem(children[1]));

    const auto start = std::chrono::steady_clock::now();
    std::vector<DWORD_PTR> forward;
    for (HTREEITEM child = tree.GetChildItem(branch); child != nullptr;
         child = tree.GetNextSiblingItem(child))
        forward.push_back(tree.GetItemData(child));
    std::vector<HTREEITEM> backward;
    for (HTREEITEM child = children.back(); child != nullptr; child = tree.GetPrevSiblingItem(child))
        backward.push_back(child);
    const auto elapsed = std::chrono::steady_clock::now() - start;

    ASSERT_EQ(forward.size(), std::size_t(kChildren));
    EXPECT_EQ(forward[0], 0u) << "the front item has no data";
    EXPECT_EQ(forward[1], 0u);
    EXPECT_EQ(forward[2], 2u);
    EXPECT_EQ(forward.back(), DWORD_PTR(kChildren - 1));
    ASSERT_EQ(backward.size(), std::size_t(kChildren));
    EXPECT_EQ(backward.back(), front);
    EXPECT_EQ(backward[backward.size() - 2], children[0]);
    EXPECT_EQ(backward[backward.size() - 3], children[2]);
    EXPECT_LT(elapsed, testenv::TimeLimit(std::chrono::milliseconds(500)));
}

TEST_F(ControlsTest, ProgressStaysInItsRangeAndStepsRoundToTheStart) {
    auto& progress = Get<CProgressCtrl>(kProgress);
    progress.SetRange32(0, 50);
    progress.SetStep(20);
    EXPECT_EQ(progress.SetPos(40), 0);
    EXPECT_EQ(progress.StepIt(), 40);
    EXPECT_EQ(progress.GetPos(), 10);
    progress.SetPos(500);
    EXPECT_EQ(progress.GetPos(), 50);
}

TEST_F(ControlsTest, MultiLineEditKeepsCrLfLineEnds) {
    auto& notes = Get<CEdit>(kNotes);
    notes.SetWindowText("Segment ISA\r\nSegment GS");
    EXPECT_EQ(notes.GetWindowText(), "Segment ISA\r\nSegment GS");
    notes.SetSel(0, -1);
    int start = 0;
    int end = 0;
    notes.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 22); // the control counts one character per line end
    notes.ReplaceSel("ST");
    EXPECT_EQ(notes.GetWindowText(), "ST");
}

// Summaries line their values up with one tab after a long label and two after a short one, as the system's
// edits do with a stop every eight average characters.
TEST_F(ControlsTest, MultiLineEditTabStopsLineUpShortAndLongLabels) {
    auto& notes = Get<CEdit>(kNotes);
    notes.SetWindowText("Name:\t\tMAP1\r\nDescription:\tD");
    const CPoint afterTwoTabs = ui::CharacterPosition(notes, 7);
    const CPoint afterOneTab = ui::CharacterPosition(notes, 25);
    EXPECT_GT(afterOneTab.y, afterTwoTabs.y);
    EXPECT_EQ(afterOneTab.x, afterTwoTabs.x);
}

TEST_F(ControlsTest, Screenshot) {
    Get<CListBox>(kList).AddString("PROD");
    Get<CListBox>(kList).AddString("TEST");
    Get<CComboBox>(kCombo).AddString("Windows");
    Get<CComboBox>(kCombo).SetCurSel(0);
    Get<CTabCtrl>(kTabs).InsertItem(0, "General");
    Get<CTabCtrl>(kTabs).InsertItem(1, "Details");
    Get<CListCtrl>(kListView).InsertColumn(0, "Name", LVCFMT_LEFT, 150);
    Get<CListCtrl>(kListView).InsertColumn(1, "Locked", LVCFMT_LEFT, 100);
    Get<CListCtrl>(kListView).InsertItem(0, "ORDERS-850");
    Get<CListCtrl>(kListView).SetItemText(0, 1, "No");
    HTREEITEM maps = Get<CTreeCtrl>(kTree).InsertItem("Maps");
    Get<CTreeCtrl>(kTree).InsertItem("ORDERS-850", maps);
    Get<CTreeCtrl>(kTree).Expand(maps, TVE_EXPAND);
    Get<CProgressCtrl>(kProgress).SetPos(60);
    Get<CEdit>(kNotes).SetWindowText("Segment ISA\r\nSegment GS");
    dialog.ShowWindow(SW_SHOW);
    EXPECT_FALSE(guitest::Screenshot(dialog, "controls").empty());
}
} // namespace
