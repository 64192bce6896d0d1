/*
 * Opens the question dialog modally with a caller's texts, lets a script press one of its buttons
 * and compares the answer and the captions. The first three tests go through Ask, which registers
 * the script before DoModal, because DoModal returns only when the script has closed the dialog.
 * The last test creates the dialog object from its runtime class and opens no window.
 */
#include "editor/Question.h"

#include "platform/ui/DialogScripts.h"
#include "resources/dialogs/ClientDialogs.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

namespace {
struct Shown {
    std::string question, yes, no, cancel;
};

// Runs question 355 and presses `button`; returns the answer and what the dialog showed.
int Ask(const char* question, const char* yes, const char* no, int button, Shown* shown = nullptr,
        const char* screenshot = nullptr) {
    InstallClientDialogs();
    CQuestion dialog(CQuestion::kGenericTemplate, nullptr);
    EXPECT_TRUE(dialog.SetTexts(question, yes, no, 0));
    ScriptedDialogs scripts;
    scripts.On(CQuestion::kGenericTemplate, [&](CWnd& open) {
        // The captions are copied while the window is open; after DoModal there is no window to
        // read them from.
        if (shown)
            *shown = {open.GetDlgItemText(CQuestion::kQuestionText), open.GetDlgItemText(IDYES),
                      open.GetDlgItemText(IDNO), open.GetDlgItemText(IDCANCEL)};
        if (screenshot) {
            EXPECT_FALSE(guitest::Screenshot(open, screenshot).empty());
        }
        // The click goes to the button itself, which then notifies the dialog as it does for a
        // user.
        open.GetDlgItem(button)->SendMessage(BM_CLICK);
    });
    return int(dialog.DoModal());
}

TEST(Question, EachButtonGivesItsAnswer) {
    for (int button : {IDYES, IDNO, IDCANCEL}) {
        SCOPED_TRACE(button);
        EXPECT_EQ(Ask("Replace the existing map?", "Replace", "Keep", button), button);
    }
}

TEST(Question, ShowsTheCallersTextsAndKeepsCancel) {
    Shown shown;
    Ask("The map ORDERS-850 already exists in the target system. Replace it?", "&Replace", "&Keep", IDYES,
        &shown, "question_355");
    EXPECT_EQ(shown.question, "The map ORDERS-850 already exists in the target system. Replace it?");
    // The ampersand that marks the access key is part of the window text, so it comes back too.
    EXPECT_EQ(shown.yes, "&Replace");
    EXPECT_EQ(shown.no, "&Keep");
    EXPECT_EQ(shown.cancel, "Cancel");
}

TEST(Question, EmptyOrMissingTextsKeepTheTemplatesYesAndNo) {
    Shown shown;
    // One call covers both cases: the Yes text is empty and the No text is null.
    Ask("Continue?", "", nullptr, IDNO, &shown);
    EXPECT_EQ(shown.yes, "Yes");
    EXPECT_EQ(shown.no, "No");
}

TEST(Question, IsDynamicallyCreatableAndSerialisable) {
    std::unique_ptr<CObject> created(RUNTIME_CLASS(CQuestion)->CreateObject());
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->IsKindOf(RUNTIME_CLASS(CDialog)));
    EXPECT_EQ(RUNTIME_CLASS(CQuestion)->m_wSchema, 0x408u);
}
} // namespace
