// The element qualification dialogs without a database (offscreen): the move buttons' state table as one
// scripted sequence, the add dialog's two steps over elements in memory (segment order, the selection after
// a move, typed values, outputs), the update dialog on a map that cannot be edited, and where the
// previous-data window goes.
#include "mapedit/MapDlgQualElementAdd.h"
#include "mapedit/MapDlgQualElementEdit.h"
#include "mapedit/MapDlgQualElementEditPrev.h"
#include "mapedit/MapDlgQualElementStates.h"
#include "mapedit/MapElementInfo.h"
#include "platform/base/Seams.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "resources/dialogs/ClientDialogs.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace qualelement;
using Add = CDlgMapQualElementAdd;

// The five buttons as '1' on, '0' off, '-' unchanged, then the focus ("" for none).
std::string Shown(const ButtonStates& states) {
    std::string text;
    // An unset optional means the event leaves that button alone, which the text keeps apart from
    // switching it off: on, on, off, off, unset gives "1100-".
    for (const auto& enabled : states.enabled)
        text += enabled ? (*enabled ? '1' : '0') : '-';
    // Focus on a button other than the two expected ones becomes " ?", which matches no row of the
    // table and so fails the comparison.
    if (states.focus)
        text += *states.focus == Button::allLeft ? " <<" : *states.focus == Button::allRight ? " >>" : " ?";
    return text;
}

TEST(MapQualElementStates, EachEventSetsTheButtonsFromTheListsAfterIt) {
    struct Step {
        Event event;
        // The lists as they are once the event has happened. For elements the first four numbers
        // are left count, left selected, right count, right selected: moving one of three gives
        // {2, 1, 1, 0}. When the last one leaves the left side, {0, 0, 3, 0} turns both right-hand
        // moves off, Next on, and puts the focus on "<<".
        ListsState lists;
        const char* expected; // ">>", ">", "<<", "<", Next or Finish, then the focus
    };
    // A user's way through both steps: picking, moving, typing, choosing from the drop-down and moving back.
    const Step steps[] = {
        {Event::selectLeft, {3, 1, 0, 0}, "1100-"},
        {Event::elementRight, {2, 1, 1, 0}, "11001"},
        {Event::elementRight, {0, 0, 3, 0}, "00101 <<"},
        {Event::selectRight, {0, 0, 3, 1}, "0011-"},
        {Event::elementLeft, {1, 0, 2, 1}, "00111"},
        {Event::elementLeft, {3, 0, 0, 0}, "10000 >>"},
        {Event::elementAllRight, {0, 0, 3, 0}, "00101 <<"},
        {Event::elementAllLeft, {3, 0, 0, 0}, "10000 >>"},
        {Event::comboDropDown, {0, 0, 0, 0, true, 4}, "---0-"},
        {Event::comboEdit, {0, 0, 0, 0, false, 0}, "1100-"},
        {Event::comboEdit, {0, 0, 0, 0, true, 0, false, 2}, "0010-"},
        {Event::comboSelect, {0, 0, 0, 0, false, 4, true}, "1100-"},
        {Event::comboSelect, {0, 0, 0, 0, true, 0, false, 0}, "0000-"},
        {Event::selectValues, {0, 0, 0, 0, true, 3, false, 2, 1}, "0011-"},
        {Event::selectValues, {0, 0, 0, 0, true, 3, false, 2, 0}, "1010-"},
        {Event::valueRight, {0, 0, 0, 0, true, 3, false, 1}, "10101 <<"},
        {Event::valueRight, {0, 0, 0, 0, true, 0, false, 4}, "00101 <<"},
        {Event::valueAllRight, {0, 0, 0, 0, true, 0, false, 5}, "00101 <<"},
        {Event::valueLeft, {0, 0, 0, 0, true, 1, false, 4, 1}, "00111"},
        {Event::valueLeft, {0, 0, 0, 0, true, 5, false, 0, 0}, "10000 >>"},
        {Event::valueAllLeft, {0, 0, 0, 0, true, 5}, "10000 >>"},
    };
    // Each row brings its complete lists, so rows can be added or reordered freely. A failure
    // message carries only the event's number; rows that share an event are told apart by their
    // expected text.
    for (const Step& step : steps)
        EXPECT_EQ(Shown(StatesAfter(step.event, step.lists)), std::string(step.expected)) << int(step.event);
}

// Holds the segment, the dialogs' outputs and the recorded message boxes for one test. The dialogs
// get pointers to the elements and outputs, which as members outlive each dialog run.
class MapQualElementDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallClientDialogs();
        // A segment: the qualifying element 1, a repeating element 2, then 3, 4 (a composite's 4-1, 4-2)
        // and 5.
        const struct {
            const char* id;
            int position;
            int sub;
            int maxUse;
        } elements[] = {{"98", 1, 0, 1}, {"REP", 2, 0, 9}, {"93", 3, 0, 1},
                        {"66", 4, 1, 1}, {"67", 4, 2, 1},  {"706", 5, 0, 1}};
        // The data covers the cases the dialogs tell apart: maxUse 9 makes REP repeating, and 66
        // and 67 share position 4, so only the sub-position orders them.
        for (const auto& e : elements) {
            MapElementInfo info;
            info.deId = e.id;
            info.position = e.position;
            info.subPosition = e.sub;
            info.maxUse = e.maxUse;
            info.description = std::string("Element ") + e.id;
            info.maxLength = "3";
            m_elements.push_back(info);
        }
        // Done after the last push_back, since growing the vector would leave earlier pointers
        // dangling.
        for (MapElementInfo& info : m_elements)
            m_candidates.push_back(&info);
    }

    // Runs the add dialog on element 1 with the script; answers its end.
    INT_PTR RunAdd(std::function<void(Add&)> script) {
        ScriptedDialogs scripts;
        // The handler captures by reference, which holds because the modal run ends before RunAdd
        // returns.
        scripts.On(Add::kTemplateId, [&](CWnd& window) {
            auto& dialog = static_cast<Add&>(window);
            script(dialog);
            // A script that only looks at the dialog need not close it: Cancel is clicked for it,
            // as the modal loop would otherwise not return. Scripts that press Finish successfully
            // have ended the dialog already.
            if (!dialog.IsDialogEnded())
                dialog.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
        });
        Add dialog;
        // The null manager stands for having no database, so the drop-down holds only what a test
        // puts there. The outputs go to m_chosen and m_values, to be read after the return.
        EXPECT_TRUE(dialog.Init(nullptr, &m_elements[0], &m_candidates, &m_chosen, &m_values));
        return dialog.DoModal();
    }
    // The cast is unchecked, so the id must belong to a list box of this dialog.
    static CListBox& List(CWnd& dialog, int id) { return *static_cast<CListBox*>(dialog.GetDlgItem(id)); }
    static CComboBox& Combo(CWnd& dialog, int id) { return *static_cast<CComboBox*>(dialog.GetDlgItem(id)); }
    static void Press(CWnd& dialog, int id) { dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
    static void Notify(CWnd& dialog, int id, UINT code) {
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, code), 0);
    }
    static std::vector<std::string> Lines(CListBox& list) {
        std::vector<std::string> lines;
        // Keeps the text up to the first space, so a row starting with "93 " gives "93". With no
        // space find returns npos and the whole text stays, which lets the same helper read the
        // value lists.
        for (int i = 0; i < list.GetCount(); ++i)
            lines.push_back(list.GetText(i).substr(0, list.GetText(i).find(' ')));
        return lines;
    }
    static bool Enabled(CWnd& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    void Type(CWnd& dialog, const std::string& text) {
        Combo(dialog, Add::kValueEntry).SetWindowText(text);
        // Sent after the text is set, because the buttons' states depend on the entry as it reads
        // when the notification arrives.
        Notify(dialog, Add::kValueEntry, CBN_EDITCHANGE);
    }

    std::vector<MapElementInfo> m_elements;
    std::vector<const MapElementInfo*> m_candidates;
    std::vector<UINT> m_chosen;
    std::vector<std::string> m_values;
    // Catches message boxes for the whole test, so that their texts can be compared afterwards.
    ScriptedMessageBoxes m_boxes;
};

TEST_F(MapQualElementDialogsTest, ElementsKeepSegmentOrderAndOneMovedSelectsTheNext) {
    std::vector<std::string> left;
    std::vector<std::string> right;
    std::vector<bool> selected;
    bool next = true;
    RunAdd([&](Add& dialog) {
        CListBox& elements = List(dialog, Add::kElements);
        // The qualifying element and the repeating one are not offered.
        left = Lines(elements);
        next = Enabled(dialog, Add::kNext);
        // Index 3 of 93, 66, 67, 706. Selecting from code sends no notification, so the next line
        // sends the one a user's click would cause.
        elements.SetSel(3, TRUE);
        Notify(dialog, Add::kElements, LBN_SELCHANGE);
        Press(dialog, Add::kElementRight); // 706, the last: nothing stays selected
        selected.push_back(elements.GetSelCount() != 0);
        elements.SetSel(0, TRUE);
        Notify(dialog, Add::kElements, LBN_SELCHANGE);
        Press(dialog, Add::kElementRight); // 93: 66 is selected next
        // With 93 gone, index 0 is 66. GetSel answers a positive number for a selected row, zero
        // for an unselected one and a negative one on error, hence the comparison.
        selected.push_back(elements.GetSel(0) > 0);
        // Nothing is selected by hand before this press; it moves 66 only because the previous
        // move selected it.
        Press(dialog, Add::kElementRight); // 66
        right = Lines(List(dialog, Add::kChosen));
        guitest::Screenshot(dialog, "map_qualele_add_step1");
    });
    EXPECT_EQ(left, (std::vector<std::string>{"93", "66", "67", "706"}));
    EXPECT_FALSE(next);
    EXPECT_EQ(selected, (std::vector<bool>{false, true}));
    // 706 was moved first yet comes last: the right-hand list follows the segment and not the
    // order of the moves.
    EXPECT_EQ(right, (std::vector<std::string>{"93", "66", "706"}));
}

TEST_F(MapQualElementDialogsTest, FinishHandsBackTheQualifyingIndexFirstAndTheValuesSorted) {
    std::vector<bool> states;
    std::vector<std::string> kept;
    const INT_PTR end = RunAdd([&](Add& dialog) {
        // Chosen in reverse order: the output still follows the segment.
        CListBox& elements = List(dialog, Add::kElements);
        // Index 3 is 706. Once it is gone the list reads 93, 66, 67, so index 1 below is 66.
        elements.SetSel(3, TRUE);
        Press(dialog, Add::kElementRight);
        elements.SetSel(1, TRUE);
        Press(dialog, Add::kElementRight);
        Press(dialog, Add::kNext);
        // No code list: ">>" waits for typing.
        states.push_back(Enabled(dialog, Add::kValueAllRight));
        Type(dialog, "ST");
        // The typed text alone turns on both right-hand moves, as the drop-down has nothing to
        // offer.
        states.push_back(Enabled(dialog, Add::kValueAllRight));
        states.push_back(Enabled(dialog, Add::kValueRight));
        Press(dialog, Add::kValueRight);
        Type(dialog, "BT");
        Press(dialog, Add::kValueRight);
        // Listed already in another letter case: nothing added, the entry cleared.
        Type(dialog, "st");
        Press(dialog, Add::kValueRight);
        states.push_back(Combo(dialog, Add::kValueEntry).GetWindowText().empty());
        states.push_back(Enabled(dialog, Add::kFinish));
        guitest::Screenshot(dialog, "map_qualele_add_step2");
        // Back to step 1 and on again keeps the values.
        Press(dialog, Add::kBack);
        Press(dialog, Add::kNext);
        kept = Lines(List(dialog, Add::kValues));
        Press(dialog, Add::kFinish);
    });
    EXPECT_EQ(end, IDOK);
    EXPECT_EQ(states, (std::vector<bool>{false, true, true, true, true}));
    EXPECT_EQ(kept, (std::vector<std::string>{"BT", "ST"}));
    // Positions in m_candidates: 0 for the qualifying element, then 3 for 66 and 5 for 706,
    // although 706 was chosen first. Index 1, the repeating element, counts even though it is not
    // offered.
    EXPECT_EQ(m_chosen, (std::vector<UINT>{0, 3, 5}));
    EXPECT_EQ(m_values, (std::vector<std::string>{"BT", "ST"}));
}

// ">>" lists each value once whatever its letter case: one listed already stays, else the drop-down's first;
// "<<" gives every value back, so that ">>" lists the same again.
TEST_F(MapQualElementDialogsTest, MovingAllValuesListsEachOnceInAnyLetterCase) {
    // Expected lists are sorted without regard to letter case: in the last case "b" stands between
    // "A1" and "ZZ", where an order by character code would put it last.
    const struct {
        const char* name;
        std::vector<std::string> listedFirst; // typed and moved with ">" before
        std::vector<std::string> offered;     // the drop-down's entries
        std::string typed;                    // in the entry when ">>" is pressed
        std::vector<std::string> listed;
    } cases[] = {
        {"a listed value stays", {"Bt"}, {"bt", "BT", "AA", "st"}, "", {"AA", "Bt", "st"}},
        {"the drop-down's first stays", {}, {"st", "ST", "AA"}, "", {"AA", "st"}},
        {"the typed value goes first", {}, {"AA", "BT"}, "aa", {"aa", "BT"}},
        {"values after the drop-down's", {"ZZ", "A1"}, {"b", "a1", "Zz"}, "", {"A1", "b", "ZZ"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> listed;
        std::vector<std::string> again;
        RunAdd([&](Add& dialog) {
            // The value controls belong to the second step, which needs at least one chosen
            // element before Next is available.
            Press(dialog, Add::kElementAllRight);
            Press(dialog, Add::kNext);
            for (const std::string& value : c.listedFirst) {
                Type(dialog, value);
                Press(dialog, Add::kValueRight);
            }
            // Added only after the first values are listed, so the drop-down can hold other
            // spellings of them. With "Bt" listed, both "bt" and "BT" are dropped by ">>", while
            // "AA" and "st" are added.
            Combo(dialog, Add::kValueEntry).AddStrings(c.offered);
            // An empty text is not typed, which leaves the entry untouched and sends no edit
            // notification.
            if (!c.typed.empty())
                Type(dialog, c.typed);
            Press(dialog, Add::kValueAllRight);
            listed = Lines(List(dialog, Add::kValues));
            // Emptying the list and filling it again checks that the spelling survives the way
            // back: "Bt" must return as "Bt", although the drop-down also held "bt" and "BT".
            Press(dialog, Add::kValueAllLeft);
            Press(dialog, Add::kValueAllRight);
            again = Lines(List(dialog, Add::kValues));
        });
        EXPECT_EQ(listed, c.listed) << c.name;
        EXPECT_EQ(again, c.listed) << c.name;
    }
}

TEST_F(MapQualElementDialogsTest, ValueEntryIsLimitedByTheElementAndTheStoredColumn) {
    MapElementInfo element;
    // The limit is the smaller of the element's maximum length and 45: no length gives 45, "3"
    // gives 3 and "80" is cut to 45.
    EXPECT_EQ(CQualElementValueLists::EntryLimit(element), 45);
    element.maxLength = "3";
    EXPECT_EQ(CQualElementValueLists::EntryLimit(element), 3);
    element.maxLength = "80";
    EXPECT_EQ(CQualElementValueLists::EntryLimit(element), 45);
}

TEST_F(MapQualElementDialogsTest, ASegmentWithOnlyRepeatingElementsLeftEndsTheDialogUnshown) {
    // Only the qualifying element and REP, and neither can be chosen, so step 1 would have an
    // empty list.
    std::vector<const MapElementInfo*> candidates{&m_elements[0], &m_elements[1]};
    // No script is registered, as the dialog has to give up during its setup, before there is
    // anything to drive.
    ScriptedDialogs scripts;
    Add dialog;
    ASSERT_TRUE(dialog.Init(nullptr, &m_elements[0], &candidates, &m_chosen, &m_values));
    EXPECT_EQ(dialog.DoModal(), Add::kSetupFailed);
    // Fatal on a mismatch, because the next check reads the first box.
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(
        m_boxes.shown[0].text,
        "There are no elements eligible to be selected for qualification.  Repeating data elements are not "
        "eligible.");
    EXPECT_TRUE(m_chosen.empty());
}

TEST_F(MapQualElementDialogsTest, AReadOnlyUpdateStillOpensThePreviousDataAlphabetically) {
    using Edit = CDlgMapQualElementEdit;
    // The qualifying element is put in the middle, so that leaving it out takes more than skipping
    // the first entry.
    const std::vector<const MapElementInfo*> qualified{&m_elements[2], &m_elements[0], &m_elements[3]};
    const std::vector<std::string> current{"ST", "BT"};
    std::vector<bool> enabled;
    std::vector<std::string> elements;
    std::vector<std::string> values;
    ScriptedDialogs scripts;
    scripts.On(Edit::kTemplateId, [&](CWnd& window) {
        auto& dialog = static_cast<Edit&>(window);
        // Without a manager the map cannot be edited: the entry, the value list and OK must be
        // disabled, while the previous-data button stays usable.
        for (int id : {Edit::kValueEntry, Edit::kValues, int(IDOK), Edit::kPreviousInfo})
            enabled.push_back(Enabled(dialog, id));
        Press(dialog, Edit::kPreviousInfo);
        CDlgMapQualElementEditPrev* previous = dialog.GetPrevWindow();
        ASSERT_NE(previous, nullptr);
        // The button is disabled as long as the previous-data window is open, and the second
        // reading after the close shows it enabled again. Together with the four states above this
        // gives the six expected below.
        enabled.push_back(Enabled(dialog, Edit::kPreviousInfo));
        elements = Lines(List(*previous, CDlgMapQualElementEditPrev::kElements));
        values = Lines(List(*previous, CDlgMapQualElementEditPrev::kValues));
        guitest::Screenshot(dialog, "map_qualele_edit");
        guitest::Screenshot(*previous, "map_qualele_edit_prev");
        Press(*previous, CDlgMapQualElementEditPrev::kClose);
        enabled.push_back(Enabled(dialog, Edit::kPreviousInfo));
        dialog.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    });
    std::vector<std::string> out;
    Edit dialog;
    ASSERT_TRUE(dialog.Init(nullptr, &m_elements[0], &qualified, &current, &out));
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(enabled, (std::vector<bool>{false, false, false, true, false, true}));
    // The qualifying element itself is not listed.
    EXPECT_EQ(elements, (std::vector<std::string>{"93", "66"}));
    // The values were passed as ST, BT and come back sorted, whereas the elements above keep the
    // order they were passed in, 93 before 66.
    EXPECT_EQ(values, (std::vector<std::string>{"BT", "ST"}));
}

} // namespace
