/*
 * Checks how a button object binds to an item of a real dialog template: attaching makes it the
 * dialog's own window for that id, a missing id leaves it without a window, and enabling is
 * mirrored in a window property.
 */
#include "editor/CtlButton.h"

#include "platform/base/Seams.h"
#include "platform/ui/Dialog.h"
#include "resources/dialogs/ClientDialogs.h"

#include <gtest/gtest.h>

namespace {
constexpr UINT kQuestion = 355;

class CtlButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallClientDialogs();
        ASSERT_TRUE(dialog.Create(kQuestion));
    }
    CDialog dialog;
    ScriptedMessageBoxes boxes;
};

TEST_F(CtlButtonTest, AttachTakesOverTheDialogItem) {
    CCtlButton button;
    ASSERT_TRUE(button.Attach(IDNO, &dialog, 0x20000));
    // The dialog must hand back this very object, not a second wrapper for the same item.
    EXPECT_EQ(dialog.GetDlgItem(IDNO), &button);
    EXPECT_EQ(button.GetOwner(), &dialog);
    EXPECT_EQ(button.GetStyleFlags(), 0x20000u);
    EXPECT_EQ(button.GetWindowText(), "No");
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(CtlButtonTest, AttachToAMissingControlFails) {
    CCtlButton button;
    EXPECT_FALSE(button.Attach(4711, &dialog, 0));
    EXPECT_FALSE(button.IsWindow());
}

TEST_F(CtlButtonTest, EnableRemembersTheStateInTheWindowProperty) {
    CCtlButton button;
    ASSERT_TRUE(button.Attach(IDYES, &dialog, 0));
    EXPECT_TRUE(button.Enable(FALSE));
    EXPECT_FALSE(button.IsWindowEnabled());
    EXPECT_EQ(button.GetProp("ENABLE"), 0);
    EXPECT_TRUE(button.Enable(TRUE));
    EXPECT_TRUE(button.IsWindowEnabled());
    EXPECT_EQ(button.GetProp("ENABLE"), 1);

    // Never attached, so there is no window to enable and the call must report failure.
    CCtlButton detached;
    EXPECT_FALSE(detached.Enable(TRUE));
}
} // namespace
