// The two-list transfer of the column chooser, on its dialog: duplicate removal, where a moved entry goes
// and which entries are selected afterwards, and a dialog without one of its controls.
#include "editor/ListMover.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"
#include "resources/dialogs/ClientDialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
constexpr UINT kColumnChooser = 278;
constexpr UINT kLeft = 1002;
constexpr UINT kRight = 1070;
constexpr UINT kMoveRight = 1061;
constexpr UINT kMoveLeft = 1062;
constexpr UINT kMoveAllRight = 1066;
constexpr UINT kMoveAllLeft = 1067;
// Passed in place of a real control id to make the binding fail.
constexpr UINT kNoSuchControl = 4711;

using Entries = std::vector<std::string>;

// One transfer: both lists before, the operation, and both lists after. Selections are zero-based
// indexes, with -1 for none. When move is empty, leftSel and rightSel are not applied, and the
// expected selections are those the binding itself leaves.
struct Case {
    const char* name;
    Entries left;
    int leftSel;
    Entries right;
    int rightSel;
    std::function<BOOL(CListMover&)> move; // nullptr: binding alone
    BOOL result;
    Entries leftAfter;
    int leftSelAfter;
    Entries rightAfter;
    int rightSelAfter;
};

class ListMoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallClientDialogs();
        ASSERT_TRUE(dialog.Create(kColumnChooser));
    }
    // The cast result is dereferenced unchecked, so the id must belong to a list box of the
    // created dialog.
    CListBox& List(UINT id) { return *dynamic_cast<CListBox*>(dialog.GetDlgItem(int(id))); }
    void Fill(UINT id, const Entries& entries) {
        // The cases share one dialog, so entries of the case before must go first.
        List(id).ResetContent();
        for (const std::string& entry : entries)
            List(id).AddString(entry);
    }
    Entries Contents(UINT id) {
        Entries entries;
        for (int i = 0; i < List(id).GetCount(); ++i)
            entries.push_back(List(id).GetText(i));
        return entries;
    }
    // Init takes both rightward buttons before the leftward ones. The last button id can be
    // replaced, so that a test can bind with a control the dialog lacks.
    BOOL Bind(CListMover& mover, UINT moveAllLeftId = kMoveAllLeft) {
        return mover.Init(&dialog, kLeft, kRight, kMoveRight, kMoveAllRight, kMoveLeft, moveAllLeftId, TRUE);
    }

    CDialog dialog;
};

TEST_F(ListMoverTest, MovesEntriesAfterTheOtherListsSelection) {
    // Take "all arrive in their order after the selection": the right list holds A, selected at 0,
    // so B lands at 1 and C at 2. The selection follows the last arrival to 2, while the emptied
    // left list reports -1. In "moving left mirrors moving right", P lands at 1 behind A, and Q
    // drops to index 0 and becomes selected.
    const Case cases[] = {
        {"duplicates leave the left list", {"A", "B"}, 0, {"A"}, 0, nullptr, TRUE, {"B"}, 0, {"A"}, 0},
        {"the last left entry moved selects the first",
         {"A", "B", "C"},
         2,
         {"X"},
         0,
         &CListMover::MoveRight,
         TRUE,
         {"A", "B"},
         0,
         {"X", "C"},
         1},
        {"a middle entry moved selects the one now in its place",
         {"A", "B", "C"},
         1,
         {"X", "Y"},
         0,
         &CListMover::MoveRight,
         TRUE,
         {"A", "C"},
         1,
         {"X", "B", "Y"},
         1},
        {"all arrive in their order after the selection",
         {"B", "C"},
         1,
         {"A"},
         0,
         &CListMover::MoveAllRight,
         TRUE,
         {},
         -1,
         {"A", "B", "C"},
         2},
        {"nothing selected on the right inserts at the top",
         {"A"},
         0,
         {"X", "Y"},
         -1,
         &CListMover::MoveRight,
         TRUE,
         {},
         -1,
         {"A", "X", "Y"},
         0},
        {"moving left mirrors moving right",
         {"A"},
         0,
         {"P", "Q"},
         0,
         &CListMover::MoveLeft,
         TRUE,
         {"A", "P"},
         1,
         {"Q"},
         0},
        {"all back to the left",
         {"A"},
         0,
         {"P", "Q"},
         1,
         &CListMover::MoveAllLeft,
         TRUE,
         {"A", "P", "Q"},
         2,
         {},
         -1},
        {"an empty list moves nothing", {}, -1, {"X"}, 0, &CListMover::MoveRight, FALSE, {}, -1, {"X"}, 0},
        {"no selected entry moves nothing",
         {"A"},
         -1,
         {"X"},
         0,
         &CListMover::MoveRight,
         FALSE,
         {"A"},
         -1,
         {"X"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(kLeft, c.left);
        Fill(kRight, c.right);
        CListMover mover;
        // Binding comes after filling because it already works on the contents: in the first case
        // it takes A out of the left list and selects entry 0 on both sides. The selections of a
        // case must therefore be set after this call, or the binding could change them.
        ASSERT_TRUE(Bind(mover));
        // A std::function made from nullptr is empty and tests false, which leaves the
        // binding-only case without an operation.
        if (c.move) {
            List(kLeft).SetCurSel(c.leftSel);
            List(kRight).SetCurSel(c.rightSel);
            // The member function pointer is stored in a std::function, so the mover is passed as
            // its argument. The two cases expecting FALSE also check below that contents and
            // selections stayed as they were.
            EXPECT_EQ(c.move(mover), c.result);
        }
        EXPECT_EQ(Contents(kLeft), c.leftAfter);
        EXPECT_EQ(Contents(kRight), c.rightAfter);
        EXPECT_EQ(List(kLeft).GetCurSel(), c.leftSelAfter);
        EXPECT_EQ(List(kRight).GetCurSel(), c.rightSelAfter);
        // The mover's fields tell the dialog what the lists hold now.
        EXPECT_EQ(mover.m_nLeftCount, int(c.leftAfter.size()));
        EXPECT_EQ(mover.m_nRightCount, int(c.rightAfter.size()));
    }
}

// A direction's two buttons are enabled while its source list has entries. With two entries on the
// left and none on the right, only the rightward pair is on.
TEST_F(ListMoverTest, TheButtonsFollowTheLists) {
    Fill(kLeft, {"A", "B"});
    Fill(kRight, {});
    CListMover mover;
    ASSERT_TRUE(Bind(mover));
    ASSERT_TRUE(mover.UpdateButtons());
    EXPECT_TRUE(dialog.GetDlgItem(kMoveRight)->IsWindowEnabled());
    EXPECT_TRUE(dialog.GetDlgItem(kMoveAllRight)->IsWindowEnabled());
    EXPECT_FALSE(dialog.GetDlgItem(kMoveLeft)->IsWindowEnabled());
    EXPECT_FALSE(dialog.GetDlgItem(kMoveAllLeft)->IsWindowEnabled());
    mover.MoveAllRight();
    // The move has emptied the left list and put both entries on the right, so this refresh must
    // swap the enabled pair.
    ASSERT_TRUE(mover.UpdateButtons());
    EXPECT_FALSE(dialog.GetDlgItem(kMoveRight)->IsWindowEnabled());
    EXPECT_FALSE(dialog.GetDlgItem(kMoveAllRight)->IsWindowEnabled());
    EXPECT_TRUE(dialog.GetDlgItem(kMoveLeft)->IsWindowEnabled());
    EXPECT_TRUE(dialog.GetDlgItem(kMoveAllLeft)->IsWindowEnabled());
}

// Both lists hold A, so a binding that got as far as removing duplicates would show as a left list
// without it. The contents checked at the end prove that neither the failed Init nor a later call
// changed a list.
TEST_F(ListMoverTest, AMissingControlMakesEveryOperationFailAndMovesNothing) {
    Fill(kLeft, {"A", "B"});
    Fill(kRight, {"A"});
    CListMover mover;
    EXPECT_FALSE(Bind(mover, kNoSuchControl));
    // The loop deduces one pointer type from the braces, so every operation listed here must have
    // the same signature.
    for (auto operation : {&CListMover::MoveRight, &CListMover::MoveAllRight, &CListMover::MoveLeft,
                           &CListMover::MoveAllLeft, &CListMover::UpdateButtons, &CListMover::Refresh})
        EXPECT_FALSE((mover.*operation)());
    EXPECT_EQ(Contents(kLeft), (Entries{"A", "B"}));
    EXPECT_EQ(Contents(kRight), (Entries{"A"}));
}
} // namespace
