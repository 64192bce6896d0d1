// Mnemonics typed as a keyboard types them (the window's shortcuts see the key before the focused edit), on
// a page shown in a view of an MDI child frame whose menu bar has "&File", "&Edit", "&View" and "&Window",
// and on the same template as a dialog of its own: Alt with a control's underlined letter chooses the
// control, and nothing is typed into the edit that had the focus; the page leaves its menu bar the letters
// that none of its controls has.
#include "platform/ui/AcceleratorTemplate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/MenuTestDriver.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowStyles.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/platform/ui/MdiTestResources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
constexpr UINT kPageTemplate = 9101;
constexpr int kName = 101;
constexpr int kDisabled = 102;
constexpr int kDescription = 103;
constexpr int kWide = 111;
constexpr int kCandD = 112;
constexpr int kEditLater = 121;
constexpr int kGo = 131;

constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// "&Wide" and "&Edit later" share their letters with the menu bar's "&Window" and "&Edit"; the "&&" of
// "&C&&D Records" is a shown '&', so its 'D' is no mnemonic.
constexpr DialogControl kControls[] = {
    {ControlKind::Static, -1, "&Name", SS_LEFT, 7, 9, 50, 8},
    {ControlKind::Edit, kName, "", kField, 60, 7, 100, 12},
    {ControlKind::Static, -1, "&Description", SS_LEFT, 7, 25, 50, 8},
    {ControlKind::Edit, kDisabled, "", kField | WS_DISABLED, 60, 23, 40, 12},
    {ControlKind::Edit, kDescription, "", kField, 104, 23, 100, 12},
    {ControlKind::GroupBox, -1, "&Kind", 0, 7, 40, 120, 40},
    {ControlKind::Button, kWide, "&Wide", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 14, 52, 80, 10},
    {ControlKind::Button, kCandD, "&C&&D Records", BS_AUTORADIOBUTTON, 14, 64, 80, 10},
    {ControlKind::Button, kEditLater, "&Edit later", BS_AUTOCHECKBOX | WS_TABSTOP, 140, 52, 80, 10},
    {ControlKind::Button, kGo, "&Go", BS_PUSHBUTTON | WS_TABSTOP, 140, 66, 50, 14},
};
constexpr DialogTemplate kPage = {kPageTemplate, "Mnemonics", WS_CHILD, 0, 0, 0, 230, 90, "MS Sans Serif", 8,
                                  kControls};

void InstallPage() {
    static const bool installed = [] {
        const DialogTemplate* templates[] = {&kPage};
        DialogTemplates::Install(templates);
        return true;
    }();
    (void)installed;
}

// The template as a page in a view (a child window) or as a dialog of its own; it counts the clicks of Go.
class MnemonicPage : public CDialog {
public:
    MnemonicPage() { MapCommand(kGo, [this] { ++goClicks; }); }
    BOOL CreateIn(CWnd* parent, bool asPage) {
        m_nIDTemplate = kPageTemplate;
        m_pParentWnd = parent;
        if (!CreateFromTemplate(parent, asPage))
            return FALSE;
        ShowWindow(SW_SHOW);
        return TRUE;
    }
    int goClicks = 0;
};

class MnemonicDoc : public CDocument {
    DECLARE_DYNCREATE(MnemonicDoc)
};
IMPLEMENT_DYNCREATE(MnemonicDoc, CDocument)

class MnemonicView : public CView {
    DECLARE_DYNCREATE(MnemonicView)
};
IMPLEMENT_DYNCREATE(MnemonicView, CView)

class DialogMnemonicsTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        mditest::InstallResources();
        InstallPage();
        main = new CMDIFrameWnd;
        ASSERT_TRUE(main->LoadFrame(mditest::kMainResource));
        app.m_pMainWnd = main;
        main->MoveWindow(0, 0, 800, 500);
        main->ActivateFrame();
        auto* docTemplate = new CMultiDocTemplate(mditest::kChildResource, RUNTIME_CLASS(MnemonicDoc),
                                                  RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(MnemonicView));
        app.AddDocTemplate(docTemplate);
        CDocument* document = docTemplate->CreateNewDocument();
        docTemplate->AddDocument(document);
        CFrameWnd* frame = docTemplate->CreateNewFrame(document, nullptr);
        ASSERT_NE(frame, nullptr);
        docTemplate->InitialUpdateFrame(frame, document, TRUE);
        ui::ProcessPendingEvents();
        const bool asPage = GetParam();
        CWnd* parent = asPage ? static_cast<CWnd*>(document->GetViews().front()) : main;
        ASSERT_TRUE(page.CreateIn(parent, asPage));
        ui::ProcessPendingEvents();
    }
    void TearDown() override {
        page.DestroyWindow();
        if (app.m_pMainWnd)
            app.m_pMainWnd->DestroyWindow();
        ui::ProcessPendingEvents();
    }

    bool Checked(int id) { return static_cast<CButton*>(page.GetDlgItem(id))->GetCheck() == BST_CHECKED; }

    CWinApp app;
    CMDIFrameWnd* main = nullptr;
    MnemonicPage page;
};

TEST_P(DialogMnemonicsTest, AltWithAnUnderlinedLetterChoosesItsControl) {
    struct Case {
        char letter;
        int focusBefore;
        int focusAfter;
        std::vector<int> checked; // of the two radio buttons and the check box
        int goClicks;
        // The letter of a menu bar title: on a page inside the window with the menu, the menu opens instead.
        bool menuLetter = false;
    };
    const Case cases[] = {
        // A label moves the focus to the control after it, past one that is disabled.
        {'n', kDescription, kName, {}, 0},
        {'d', kWide, kDescription, {}, 0},
        // A group box moves it to its first control without choosing it.
        {'k', kName, kWide, {}, 0},
        // Buttons take the focus and are clicked.
        {'w', kName, kWide, {kWide}, 0, true},
        {'c', kName, kCandD, {kCandD}, 0},
        {'e', kName, kEditLater, {kEditLater}, 0, true},
        {'g', kName, kGo, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.letter));
        for (int id : {kWide, kCandD, kEditLater})
            static_cast<CButton*>(page.GetDlgItem(id))->SetCheck(BST_UNCHECKED);
        page.goClicks = 0;
        page.SetDlgItemText(kName, "");
        page.SetDlgItemText(kDescription, "");
        page.GetDlgItem(c.focusBefore)->SetFocus();
        ui::ProcessPendingEvents();
        ASSERT_TRUE(ui::PressCharacterKey(c.letter, true));
        ui::ProcessPendingEvents();
        if (c.menuLetter && GetParam()) {
            EXPECT_TRUE(ui::PressKeyInOpenMenu(VK_ESCAPE)) << "the menu opens";
            ui::ProcessPendingEvents();
            EXPECT_FALSE(Checked(kWide) || Checked(kEditLater));
            continue;
        }
        CWnd* focus = CWnd::GetFocus();
        EXPECT_EQ(focus != nullptr ? focus->GetDlgCtrlID() : 0, c.focusAfter);
        std::vector<int> checked;
        for (int id : {kWide, kCandD, kEditLater})
            if (Checked(id))
                checked.push_back(id);
        EXPECT_EQ(checked, c.checked);
        EXPECT_EQ(page.goClicks, c.goClicks);
        EXPECT_EQ(page.GetDlgItemText(kName) + page.GetDlgItemText(kDescription), "");
    }
    guitest::Screenshot(*main, GetParam() ? "dialog_mnemonics_page" : "dialog_mnemonics_dialog");
    if (!GetParam())
        return;
    // A letter no control of the page has stays the menu bar's: "&View" opens, and the page keeps its text.
    page.GetDlgItem(kName)->SetFocus();
    ui::ProcessPendingEvents();
    ASSERT_TRUE(ui::PressCharacterKey('v', true));
    ui::ProcessPendingEvents();
    EXPECT_TRUE(ui::PressKeyInOpenMenu(VK_ESCAPE));
    EXPECT_EQ(page.GetDlgItemText(kName), "");
}

INSTANTIATE_TEST_SUITE_P(PageAndDialog, DialogMnemonicsTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Page" : "Dialog"; });
} // namespace
