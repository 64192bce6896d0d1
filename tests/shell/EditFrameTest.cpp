// The object editors' frame inside the client's main frame: editor commands passed to the active editor
// view, the notices of the application state, the edit commands on the focused edit control and the
// rectangle of the last normal state.
#include "core/EDILogicalDB.h"
#include "editor/EditorView.h"
#include "platform/base/Seams.h"
#include "platform/ui/ChildControl.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/Edit.h"
#include "platform/ui/HelpRequests.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowStyles.h"
#include "resources/menus/ClientMenus.h"
#include "resources/toolbars/ClientToolBars.h"
#include "services/ObjectNotice.h"
#include "shell/AppState.h"
#include "shell/EDIEditFrame.h"
#include "shell/FrameCommandHelp.h"
#include "shell/PreferencesDlg.h"
#include "tests/shell/TestMainFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// The document template creates the document from its runtime class, so the type needs the
// dynamic-creation macros even though it adds nothing to CDocument.
class EditorTestDoc : public CDocument {
    DECLARE_DYNCREATE(EditorTestDoc)
};
IMPLEMENT_DYNCREATE(EditorTestDoc, CDocument)

// An editor view that records what its frame asks of it; Save is enabled only while `canSave` is set.
class EditorTestView : public CView, public IEditorView {
    DECLARE_DYNCREATE(EditorTestView)

public:
    void OnSave() override { calls.push_back("save"); }
    void OnMoveFirst() override { calls.push_back("first"); }
    void OnMoveNext() override { calls.push_back("next"); }
    void OnMovePrev() override { calls.push_back("previous"); }
    void OnMoveLast() override { calls.push_back("last"); }
    void OnPrint() override { calls.push_back("print"); }
    void OnPrintPreview() override { calls.push_back("preview"); }
    void OnUsages() override { calls.push_back("usages"); }
    void OnCompile() override { calls.push_back("compile"); }
    void OnCreateStdFromDataFormat() override { calls.push_back("create standard"); }
    // The only update handler that answers. The empty ones below just satisfy the interface and
    // never touch the command's state.
    void OnUpdateSave(CCmdUI* ui) override { ui->Enable(canSave); }
    void OnUpdateMoveFirst(CCmdUI* ui) override {}
    void OnUpdateMoveNext(CCmdUI* ui) override {}
    void OnUpdateMovePrev(CCmdUI* ui) override {}
    void OnUpdateMoveLast(CCmdUI* ui) override {}
    void OnUpdatePrint(CCmdUI* ui) override {}
    void OnUpdatePrintPreview(CCmdUI* ui) override {}
    void OnUpdateUsages(CCmdUI* ui) override {}
    void OnUpdateCompile(CCmdUI* ui) override {}
    void OnUpdateCreateStdFromDataFormat(CCmdUI* ui) override {}
    // Stores the kind as a number, so a recordChanged notice is recorded as "notice 7".
    void NotifyPages(ObjectNotice* notice) override {
        calls.push_back("notice " + std::to_string(notice->kind));
    }
    // Kept apart from `calls`, so a repaint shows only in `background` and does not disturb the
    // recorded sequence.
    void SetBkColor(COLORREF color) override { background = color; }
    const CEDILogicalDB* GetEditedSystem() const override { return system; }

    std::vector<std::string> calls;
    BOOL canSave = TRUE;
    COLORREF background = 0;
    const CEDILogicalDB* system = nullptr;
};
IMPLEMENT_DYNCREATE(EditorTestView, CView)

// Answers whether an update leaves a command enabled.
class EnabledProbe : public CCmdUI {
public:
    explicit EnabledProbe(UINT id) { m_nID = id; }
    void Enable(BOOL on) override { enabled = on; }
    // Stays -1 until an update calls Enable. EXPECT_FALSE fails on -1, so a command counts as
    // disabled only after a real Enable(FALSE).
    BOOL enabled = -1;
};

constexpr UINT kSave = 32811;
constexpr UINT kCut = 57635;
constexpr UINT kCopy = 57634;
constexpr UINT kPaste = 57637;
} // namespace

// Each test gets its own main frame holding one editor frame, built through a document template as
// the framework does it. The raw pointers only refer to windows and framework objects; nothing
// here deletes them.
class EditFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_appState.Attach(nullptr, nullptr, nullptr);
        m_main = CreateTestMainFrame(m_app);
        ASSERT_NE(m_main, nullptr);
        m_template = new CMultiDocTemplate(6, RUNTIME_CLASS(EditorTestDoc), RUNTIME_CLASS(CEDIEditFrame),
                                           RUNTIME_CLASS(EditorTestView));
        m_app.AddDocTemplate(m_template);
        // Document, frame and view are built in this order because the frame is created for an
        // existing document, and the view comes from the template's third runtime class.
        m_document = m_template->CreateNewDocument();
        m_template->AddDocument(m_document);
        m_frame = static_cast<CEDIEditFrame*>(m_template->CreateNewFrame(m_document, nullptr));
        ASSERT_NE(m_frame, nullptr);
        // Has to run before GetActiveView: as in MFC, this step makes the new view the frame's
        // active one.
        m_template->InitialUpdateFrame(m_frame, m_document, TRUE);
        // The cast gives null both for no active view and for a view of another class, so the
        // assertion below covers both.
        m_view = dynamic_cast<EditorTestView*>(m_frame->GetActiveView());
        ASSERT_NE(m_view, nullptr);
        ui::ProcessPendingEvents();
    }
    void TearDown() override {
        // The editor frame is a child of the main frame and goes down with it. The events are then
        // processed while the application and its state still exist.
        m_main->DestroyWindow();
        ui::ProcessPendingEvents();
    }
    // Runs the update a menu or toolbar would run, routed through the editor frame. As in MFC, the
    // TRUE disables a command for which no handler is found.
    BOOL Enabled(UINT id) {
        EnabledProbe probe(id);
        probe.DoUpdate(m_frame, TRUE);
        return probe.enabled;
    }

    // Declared before the application state, so it is constructed first and destroyed last.
    CWinApp m_app;
    CAppState m_appState;
    CMDIFrameWnd* m_main = nullptr;
    CMultiDocTemplate* m_template = nullptr;
    CDocument* m_document = nullptr;
    CEDIEditFrame* m_frame = nullptr;
    EditorTestView* m_view = nullptr;
};

TEST_F(EditFrameTest, EditorCommandsAndTheirUpdatesGoToTheActiveView) {
    EXPECT_EQ(m_appState.CountObjects(CAppState::kindEditorFrame, ""), 1);
    // The ids are not in numeric order: 32815 gives "previous" before 32814 gives "next", and
    // 32787 gives "preview" before 32786 gives "print". Their order must match the expected list
    // below.
    for (UINT id : {kSave, 32813u, 32815u, 32814u, 32816u, 32787u, 32786u, 32808u, 32809u, 32836u})
        m_frame->SendMessage(WM_COMMAND, id);
    EXPECT_EQ(m_view->calls, (std::vector<std::string>{"save", "first", "previous", "next", "last", "preview",
                                                       "print", "usages", "compile", "create standard"}));
    EXPECT_TRUE(Enabled(kSave));
    m_view->canSave = FALSE;
    EXPECT_FALSE(Enabled(kSave));
    // Drops the ten calls recorded above, so anything found afterwards comes from the disabled
    // Save.
    m_view->calls.clear();
    m_main->SendMessage(WM_COMMAND, kSave); // a disabled command does not run
    EXPECT_TRUE(m_view->calls.empty());
}

TEST_F(EditFrameTest, F1OnAnEditorCommandHighlightedInAMenuOpensItsTopic) {
    // The sink is registered as a pointer to this local object, so the destructor must unregister
    // it before the object goes out of scope.
    struct RecordedHelp : IHelpSink {
        RecordedHelp() { SetHelpSink(this); }
        ~RecordedHelp() override { SetHelpSink(nullptr); }
        void ShowHelp(UINT, DWORD_PTR data) override { contexts.push_back(DWORD(data)); }
        std::vector<DWORD> contexts;
    } help;
    // The main frame shows the editor's menu; what it tracks is the active editor's.
    m_main->SetTrackedCommandId(kSave);
    EXPECT_TRUE(m_frame->SendMessage(WM_COMMANDHELP, 0, 0));
    m_main->SetTrackedCommandId(0);
    // Exactly one topic is asked for: the command's id added to the help base.
    EXPECT_EQ(help.contexts, std::vector<DWORD>{kCommandHelpBase + kSave});
}

TEST_F(EditFrameTest, AColourChangeRepaintsOnlyEditorsOfThatSystemAndRecordNoticesReachThePages) {
    CEDILogicalDB edited;
    CEDILogicalDB other;
    m_view->system = &edited;
    CPreferencesDlg settings(nullptr);
    // The colour travels in the dialog, which is the notice's sender; the notice itself names only
    // the system. As a COLORREF, 0x00336699 is red 0x99, green 0x66 and blue 0x33.
    settings.CarryColor(0x00336699, &other);
    ObjectNotice colour(ObjectNotice::systemDisplayChanged);
    colour.sender = &settings;
    colour.data = &other;
    // The view edits another system, so its background must stay 0, yet the frame still answers
    // TRUE.
    EXPECT_EQ(m_frame->SendMessage(kObjectNoticeMessage, 0, reinterpret_cast<LPARAM>(&colour)), TRUE);
    EXPECT_EQ(m_view->background, 0u);

    // Only the notice's data changes. The dialog still carries the colour for `other`, so the
    // repaint shows that the frame compares the notice's data with the view's system.
    colour.data = &edited;
    m_appState.NotifyObjects(&colour, TRUE);
    EXPECT_EQ(m_view->background, 0x00336699u);

    ObjectNotice saved(ObjectNotice::recordChanged);
    m_appState.NotifyObjects(&saved, TRUE);
    // `calls` was never cleared, so the single entry also shows that neither colour notice was
    // passed to the pages.
    EXPECT_EQ(m_view->calls, std::vector<std::string>{"notice 7"});
}

TEST_F(EditFrameTest, CutCopyAndPasteFollowTheFocusedEditControl) {
    CEdit edit;
    const DialogControl line{ControlKind::Edit, 1001, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 0, 0};
    // The control's own position and size are zero; the rectangle passed here places it in the
    // view, 190 wide and 24 high.
    ASSERT_TRUE(CreateChildControl(edit, &CEdit::CreateWidget, line, CRect{10, 10, 200, 34}, m_view));
    edit.SetWindowText("ORDERS");
    edit.SetFocus();
    ui::ProcessPendingEvents();
    ASSERT_EQ(CWnd::GetFocus(), &edit);

    edit.SetSel(0, 3);
    m_frame->SendMessage(WM_COMMAND, kCopy); // puts "ORD" on the clipboard
    edit.SetReadOnly(TRUE);
    EXPECT_TRUE(Enabled(kCopy));
    // Cut follows the selection alone, so it stays enabled in a read-only control, unlike Paste.
    EXPECT_TRUE(Enabled(kCut));
    EXPECT_FALSE(Enabled(kPaste)); // read-only, though the clipboard holds text
    // A start of -1 removes the selection, which leaves Copy nothing to take.
    edit.SetSel(-1, 0);
    EXPECT_FALSE(Enabled(kCopy));

    edit.SetReadOnly(FALSE);
    EXPECT_TRUE(Enabled(kPaste));
    // Puts the caret behind the six letters of "ORDERS" with nothing selected, so the pasted "ORD"
    // is appended and replaces nothing.
    edit.SetSel(6, 6);
    m_frame->SendMessage(WM_COMMAND, kPaste);
    EXPECT_EQ(edit.GetWindowText(), "ORDERSORD");

    // Any other focused window leaves the three disabled.
    m_view->SetFocus();
    ui::ProcessPendingEvents();
    // The clipboard still holds text and the edit control is writable, so only the moved focus can
    // disable Paste.
    EXPECT_FALSE(Enabled(kPaste));
    EXPECT_FALSE(Enabled(kCut));
}

TEST_F(EditFrameTest, MaximisingKeepsTheRectangleOfTheLastNormalState) {
    // Gives a normal rectangle from (15, 25) to (335, 265).
    m_frame->MoveWindow(15, 25, 320, 240);
    ui::ProcessPendingEvents();
    const CRect normal = m_frame->GetNormalRect();
    EXPECT_EQ(normal.left, 15);
    EXPECT_EQ(normal.top, 25);
    EXPECT_EQ(normal.Width(), 320);
    m_frame->ActivateFrame(SW_SHOWMAXIMIZED);
    ui::ProcessPendingEvents();
    ASSERT_TRUE(m_frame->IsZoomed());
    // Read while the frame is maximised: it must still be the earlier rectangle, with its bottom
    // edge at 265, and not the maximised one.
    const CRect kept = m_frame->GetNormalRect();
    EXPECT_EQ(kept.left, normal.left);
    EXPECT_EQ(kept.bottom, normal.bottom);
}
