/*
 * Runs a three-page wizard under a script and checks the page order, the result of closing it, the
 * help ids and the message that focuses a control. TestWizard supplies the pages through
 * CreatePages and AddPages, and PrepareWizard must come before the pages are touched. The script
 * set with ScriptedDialogs runs while DoModal is active; it presses the buttons and has to close
 * the wizard for DoModal to return.
 */
#include "editor/EDIWizard.h"

#include "editor/EDIWizardPage.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/WindowStyles.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {
constexpr UINT kPageA = 9201;
constexpr UINT kPageB = 9202;
constexpr UINT kPageC = 9203;
constexpr int kNameEdit = 1200;

// All three pages share these controls, so tests tell pages apart by template id, and a control id
// alone does not say which page's edit is meant.
constexpr DialogControl kPageControls[] = {
    {ControlKind::Static, -1, "Enter the name of the new map and press Next.", SS_LEFT, 7, 7, 200, 16},
    {ControlKind::Static, -1, "&Name:", SS_LEFT, 7, 30, 40, 8},
    {ControlKind::Edit, kNameEdit, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 50, 28, 120, 12},
};
constexpr DialogTemplate kA = {kPageA, "Name", WS_CHILD, 0, 0, 0, 220, 80, "MS Sans Serif", 8, kPageControls};
constexpr DialogTemplate kB = {kPageB,          "Source", WS_CHILD,     0, 0, 0, 220, 80,
                               "MS Sans Serif", 8,        kPageControls};
constexpr DialogTemplate kC = {kPageC,          "Target", WS_CHILD,     0, 0, 0, 220, 80,
                               "MS Sans Serif", 8,        kPageControls};
const DialogTemplate* const kTemplates[] = {&kA, &kB, &kC};

// Page A may jump straight to C, as a page whose Next names another page by its dialog id.
class JumpingPage : public CEDIWizardPage {
public:
    using CEDIWizardPage::CEDIWizardPage;
    // The base handler still runs, but its answer is replaced: 0 goes on to the next page in
    // order, a dialog id goes to that page.
    LRESULT OnWizardNext() override {
        CEDIWizardPage::OnWizardNext();
        return jumpTo;
    }
    LRESULT jumpTo = 0;
};

// The wizard owns its pages and passes plain pointers to AddPage, so the pages must live as long
// as the wizard runs.
class TestWizard : public CEDIWizard {
public:
    TestWizard() : CEDIWizard("Create Map", nullptr, 0) { DialogTemplates::Install(kTemplates); }
    BOOL CreatePages() override {
        a = std::make_unique<JumpingPage>(kPageA);
        b = std::make_unique<CEDIWizardPage>(kPageB);
        c = std::make_unique<CEDIWizardPage>(kPageC);
        return TRUE;
    }
    // The order of these calls is the order in which Next walks through the pages.
    BOOL AddPages() override {
        AddPage(a.get());
        AddPage(b.get());
        AddPage(c.get());
        return TRUE;
    }
    // Gives 0 while no page is active, which matches none of the page ids.
    UINT ActiveId() const { return GetActivePage() ? GetActivePage()->GetTemplateId() : 0; }

    std::unique_ptr<JumpingPage> a;
    std::unique_ptr<CEDIWizardPage> b;
    std::unique_ptr<CEDIWizardPage> c;
};

struct Step {
    int button; // PSBTN_NEXT or PSBTN_BACK
    UINT shown; // the page active afterwards
};

struct Walk {
    const char* what;
    LRESULT jumpFromA;
    std::vector<Step> steps;
};

TEST(EDIWizard, BackReturnsToThePageTheUserCameFrom) {
    // In the second walk Next on A skips B, so Back from C must give A; going by page order would
    // give B. The last walk repeats the jump to show that Back also removes the step it undid.
    const Walk walks[] = {
        {"in order",
         0,
         {{PSBTN_NEXT, kPageB}, {PSBTN_NEXT, kPageC}, {PSBTN_BACK, kPageB}, {PSBTN_BACK, kPageA}}},
        {"A jumps to C", LRESULT(kPageC), {{PSBTN_NEXT, kPageC}, {PSBTN_BACK, kPageA}}},
        {"back on the first page stays", 0, {{PSBTN_BACK, kPageA}, {PSBTN_NEXT, kPageB}}},
        {"C entered again from B returns to B",
         LRESULT(kPageC),
         {{PSBTN_NEXT, kPageC}, {PSBTN_BACK, kPageA}, {PSBTN_NEXT, kPageC}, {PSBTN_BACK, kPageA}}},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.what);
        TestWizard wizard;
        ASSERT_TRUE(wizard.PrepareWizard());
        EXPECT_TRUE(wizard.IsWizard());
        // The page exists only once PrepareWizard has run.
        wizard.a->jumpTo = walk.jumpFromA;
        ScriptedDialogs scripts;
        std::vector<UINT> shown;
        scripts.On(0, [&](CWnd&) {
            EXPECT_EQ(wizard.ActiveId(), kPageA);
            for (const Step& step : walk.steps) {
                wizard.PressButton(step.button);
                shown.push_back(wizard.ActiveId());
            }
            wizard.PressButton(PSBTN_CANCEL);
        });
        EXPECT_EQ(wizard.DoModal(), IDCANCEL);
        std::vector<UINT> expected;
        for (const Step& step : walk.steps)
            expected.push_back(step.shown);
        // Compares the whole path at once, so a failure shows every page visited.
        EXPECT_EQ(shown, expected);
        EXPECT_TRUE(scripts.unscripted.empty());
    }
}

TEST(EDIWizard, PagesTakeTheirDialogIdAsHelpContextAndTheCaptionIsSet) {
    TestWizard wizard;
    ASSERT_TRUE(wizard.PrepareWizard());
    ScriptedDialogs scripts;
    scripts.On(0, [&](CWnd&) {
        wizard.PressButton(PSBTN_NEXT);
        EXPECT_EQ(wizard.GetWindowText(), "Create Map");
        EXPECT_EQ(wizard.b->GetWindowContextHelpId(), kPageB);
        wizard.b->SetDlgItemText(kNameEdit, "ORDERS-850");
        EXPECT_FALSE(guitest::Screenshot(wizard, "wizard_page_b").empty());
        // With the Next button left out, pressing it is refused and the page stays. Finish is
        // offered, and pressing it closes the wizard with ID_WIZFINISH.
        wizard.SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
        EXPECT_FALSE(wizard.PressButton(PSBTN_NEXT));
        EXPECT_TRUE(wizard.PressButton(PSBTN_FINISH));
    });
    EXPECT_EQ(wizard.DoModal(), int(ID_WIZFINISH));
}

TEST(EDIWizard, FocusControlMessageFocusesTheControlOfTheGivenWindow) {
    TestWizard wizard;
    ASSERT_TRUE(wizard.PrepareWizard());
    ScriptedDialogs scripts;
    scripts.On(0, [&](CWnd&) {
        // The wizard is made the active window and pending events are handled first, so that a
        // late activation does not move the focus after the message has set it.
        wizard.SetActiveWindow();
        ui::ProcessPendingEvents();
        // The first parameter names the window and the second the control in it; page A has to be
        // given because the id exists on every page.
        wizard.SendMessage(CEDIWizard::WM_FOCUS_CONTROL, reinterpret_cast<WPARAM>(wizard.a.get()), kNameEdit);
        ASSERT_NE(CWnd::GetFocus(), nullptr);
        EXPECT_EQ(CWnd::GetFocus(), wizard.a->GetDlgItem(kNameEdit));
        wizard.EndDialog(IDCANCEL);
    });
    wizard.DoModal();
}
} // namespace
