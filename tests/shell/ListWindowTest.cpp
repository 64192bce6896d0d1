// A list window's frame in the client's main frame: its tool bar, the object-action commands enabled by
// the list's action table and run by the view, the loading flag that Stop Loading clears, notices routed to
// the document, and the column chooser of a tab.
#include "core/EDILogicalDB.h"
#include "core/ObjectChange.h"
#include "core/TypedValue.h"
#include "core/TypedValueRep.h"
#include "editor/ListWindowView.h"
#include "objmgr/Query.h"
#include "platform/base/Seams.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "resources/dialogs/ClientDialogs.h"
#include "resources/menus/ClientMenus.h"
#include "resources/toolbars/ClientToolBars.h"
#include "services/ObjectNotice.h"
#include "shell/AppState.h"
#include "shell/EDIListDoc.h"
#include "shell/EDIListFrame.h"
#include "shell/ListDocSection.h"
#include "shell/ListQueryDlg.h"
#include "shell/PreferencesDlg.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/TestMainFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
constexpr int kMailboxType = 101;
constexpr UINT kNew = 32781;
constexpr UINT kOpen = 32782;
constexpr UINT kUsages = 32808;
constexpr UINT kExportToSystem = 32822;

// A list document whose tabs the test builds: one mailbox tab made current without reading a stored query.
class ListTestDoc : public CEDIListDoc {
    DECLARE_DYNCREATE(ListTestDoc)

public:
    // Builds the tab in memory. PrepareColumns runs while the local pointer still owns the
    // section; after the move that pointer is empty, so the current section is taken from the
    // document's own list.
    void AddMailboxTab() {
        auto section = std::make_unique<CListDocSection>("Mailboxes", kMailboxType, "All");
        section->PrepareColumns();
        AddSection(std::move(section));
        m_pSection = GetSections().back().get();
    }
};
IMPLEMENT_DYNCREATE(ListTestDoc, CEDIListDoc)

class ListTestView : public CView, public IListWindowView {
    DECLARE_DYNCREATE(ListTestView)

public:
    // The recorded text holds page and row as the document passes them, both counted from zero:
    // the first row of the first tab gives "hide 0:0".
    BOOL HideRow(int page, int row) override {
        calls.push_back("hide " + std::to_string(page) + ":" + std::to_string(row));
        return TRUE;
    }
    BOOL RefreshRow(int page, int row) override {
        calls.push_back("draw " + std::to_string(page) + ":" + std::to_string(row));
        return TRUE;
    }
    BOOL HasSelection() override { return selection; }
    void RunAction(int action) override { calls.push_back("action " + std::to_string(action)); }
    BOOL SetBkColor(COLORREF color) override {
        background = color;
        return TRUE;
    }

    std::vector<std::string> calls;
    BOOL selection = FALSE;
    COLORREF background = 0;
};
IMPLEMENT_DYNCREATE(ListTestView, CView)

class EnabledProbe : public CCmdUI {
public:
    explicit EnabledProbe(UINT id) { m_nID = id; }
    void Enable(BOOL on) override { enabled = on; }
    // Starts as neither TRUE nor FALSE. As -1 converts to true, EXPECT_FALSE passes only when the
    // update really disabled the command.
    BOOL enabled = -1;
};
} // namespace

class ListWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_appState.Attach(nullptr, nullptr, nullptr);
        m_main = CreateTestMainFrame(m_app);
        ASSERT_NE(m_main, nullptr);
        m_template = new CMultiDocTemplate(4, RUNTIME_CLASS(ListTestDoc), RUNTIME_CLASS(CEDIListFrame),
                                           RUNTIME_CLASS(ListTestView));
        m_app.AddDocTemplate(m_template);
        // The steps of opening a window are done one by one, so that the document has its system
        // and its mailbox tab before the frame and the view are created on it.
        m_document = static_cast<ListTestDoc*>(m_template->CreateNewDocument());
        m_document->SetSystem(&m_system);
        m_document->AddMailboxTab();
        m_template->AddDocument(m_document);
        m_frame = static_cast<CEDIListFrame*>(m_template->CreateNewFrame(m_document, nullptr));
        ASSERT_NE(m_frame, nullptr);
        m_template->InitialUpdateFrame(m_frame, m_document, TRUE);
        // Looked up only after InitialUpdateFrame, which makes the new frame's view the active
        // one.
        m_view = dynamic_cast<ListTestView*>(m_frame->GetActiveView());
        ASSERT_NE(m_view, nullptr);
        ui::ProcessPendingEvents();
    }
    void TearDown() override {
        // A frame that is loading refuses to close, and a test that stopped halfway may have left
        // the flag set, so it is cleared before the main frame is destroyed.
        m_frame->SetLoading(0);
        m_main->DestroyWindow();
        ui::ProcessPendingEvents();
    }
    // Sends the update through the frame, the way a menu or tool bar would, but into a probe, so
    // no real menu item is needed. TRUE asks DoUpdate to disable a command that has no handler.
    BOOL Enabled(UINT id) {
        EnabledProbe probe(id);
        probe.DoUpdate(m_frame, TRUE);
        return probe.enabled;
    }
    CQuery& Query() { return *m_document->GetSection()->GetQuery(); }

    // Declared first, so it is in place before SetUp creates a window and is destroyed after the
    // other members.
    ScriptedMessageBoxes m_boxes;
    CWinApp m_app;
    CAppState m_appState;
    CEDILogicalDB m_system;
    CMDIFrameWnd* m_main = nullptr;
    CMultiDocTemplate* m_template = nullptr;
    ListTestDoc* m_document = nullptr;
    CEDIListFrame* m_frame = nullptr;
    ListTestView* m_view = nullptr;
};

TEST_F(ListWindowTest, ActionCommandsFollowTheListsActionsAndTheSelection) {
    EXPECT_EQ(m_appState.CountObjects(CAppState::kindListFrame, ""), 1);
    EXPECT_TRUE(Enabled(kNew)); // needs no selected row
    EXPECT_FALSE(Enabled(kOpen));
    m_view->selection = TRUE;
    EXPECT_TRUE(Enabled(kOpen));
    EXPECT_FALSE(Enabled(kUsages)); // mailboxes have no usages
    // One installed system (or none) leaves nowhere to export to.
    EXPECT_FALSE(Enabled(kExportToSystem));

    // Runs with the selection still set. 32781, 32782 and 32785 reach the view as actions 1, 2 and
    // 5; 32838 must leave no entry in calls.
    for (UINT id : {kNew, kOpen, 32785u, 32838u})
        m_frame->SendMessage(WM_COMMAND, id);
    // EDI Standard Notes (17) is no action of mailboxes: its command does not run.
    EXPECT_EQ(m_view->calls, (std::vector<std::string>{"action 1", "action 2", "action 5"}));
    guitest::Screenshot(*m_main, "list_window_frame");
}

TEST_F(ListWindowTest, LoadingDisablesPropertiesAndRefreshUntilStopLoadingAndKeepsTheWindowOpen) {
    EXPECT_TRUE(Enabled(CEDIListFrame::kProperties));
    EXPECT_TRUE(Enabled(CEDIListFrame::kRefresh));
    EXPECT_FALSE(Enabled(CEDIListFrame::kStopLoading));

    // Sets the flag by hand in place of a running fetch, so the commands can be checked without a
    // database.
    m_frame->SetLoading(1);
    EXPECT_FALSE(Enabled(CEDIListFrame::kProperties));
    EXPECT_FALSE(Enabled(CEDIListFrame::kRefresh));
    EXPECT_TRUE(Enabled(CEDIListFrame::kStopLoading));
    EXPECT_FALSE(m_document->CanCloseFrame(m_frame));

    // SendMessage returns after the command has been handled, so the flag can be read on the next
    // line without running events.
    m_frame->SendMessage(WM_COMMAND, CEDIListFrame::kStopLoading);
    EXPECT_FALSE(m_frame->IsLoading());
    EXPECT_TRUE(Enabled(CEDIListFrame::kRefresh));
    EXPECT_TRUE(m_document->CanCloseFrame(m_frame));
}

TEST_F(ListWindowTest, NoticesReachTheDocumentAndColoursOnlyTheirOwnSystem) {
    auto row = std::make_unique<CQueryRow>();
    const std::string key = "BOX1";
    // The document finds the row of a notice by its key, so the row needs the same type and text
    // as the key change below.
    row->SetKeys({tcText}, {&key});
    row->SetCellCount(Query().GetSelectedColumns().size());
    // Put straight into the query's rows, which makes it row 0 of tab 0 without a fetch.
    Query().GetRows().push_back(std::move(row));

    CObjectChange change;
    change.m_nObjectType = kMailboxType;
    change.m_pSystem = &m_system;
    auto keyChange = std::make_unique<CKeyChange>();
    keyChange->m_nFieldType = keyChange->m_nColumnType = tcText;
    keyChange->m_pOldColumnValue = AllocTypedValue(tcText, 0);
    keyChange->m_pNewColumnValue = AllocTypedValue(tcText, 0);
    // A delete does not change the key, so the old and the new value are both BOX1.
    tv::Text(keyChange->m_pOldColumnValue) = tv::Text(keyChange->m_pNewColumnValue) = "BOX1";
    change.m_keyChanges.push_back(std::move(keyChange));
    ObjectNotice deleted(ObjectNotice::recordChanged);
    deleted.operation = 5;
    deleted.data = &change;
    m_appState.NotifyObjects(&deleted, TRUE);
    // Operation 5 is the delete: the document matches BOX1 to row 0 and asks the view to hide it,
    // with no redraw beside it.
    EXPECT_EQ(m_view->calls, std::vector<std::string>{"hide 0:0"});

    CEDILogicalDB other;
    CPreferencesDlg settings(nullptr);
    // The dialog is never shown; it only carries the colour as the sender of the notice.
    settings.CarryColor(0x00336699, &other);
    ObjectNotice colour(ObjectNotice::systemDisplayChanged);
    colour.sender = &settings;
    colour.data = &other;
    m_appState.NotifyObjects(&colour, TRUE);
    // The view's background starts at 0, so 0 here means that the other system's colour was not
    // applied.
    EXPECT_EQ(m_view->background, 0u);
    // Only the notice's data changes; the sender still carries the colour set with the other
    // system. The document therefore decides by the system named in the notice.
    colour.data = &m_system;
    m_appState.NotifyObjects(&colour, TRUE);
    EXPECT_EQ(m_view->background, 0x00336699u);
}

TEST_F(ListWindowTest, TheColumnChooserKeepsAtLeastOneColumnAndStoresTheChosenOnesInOrder) {
    CListDocSection& section = *m_document->GetSection();
    section.ApplyColumns();
    // A copy, because ChooseColumns may change the query's own list, and the checks at the end
    // need the first order. At least three columns are required since the script picks index 2.
    const std::vector<int> all = Query().GetSelectedColumns();
    ASSERT_GE(all.size(), 3u);
    ScriptedDialogs scripts;
    std::vector<std::string> offered;
    // Runs inside ChooseColumns while the dialog is open. An ASSERT that fails in here leaves only
    // this function, not the test.
    scripts.On(CListQueryDlg::kTemplateId, [&](CWnd& dialog) {
        auto* available = dynamic_cast<CListBox*>(dialog.GetDlgItem(CListQueryDlg::kAvailableList));
        auto* selected = dynamic_cast<CListBox*>(dialog.GetDlgItem(CListQueryDlg::kSelectedList));
        ASSERT_NE(available, nullptr);
        EXPECT_EQ(available->GetCount(), 0); // every column is chosen already
        dialog.SendMessage(WM_COMMAND, CListQueryDlg::kMoveAllLeft);
        EXPECT_EQ(available->GetCount(), int(all.size()));
        EXPECT_FALSE(dialog.GetDlgItem(CListQueryDlg::kMoveLeft)->IsWindowEnabled());
        // The refused OK shows one message box and leaves the dialog open, so the script can go on
        // with the same list boxes.
        dialog.SendMessage(WM_COMMAND, IDOK); // refused: nothing selected
        ASSERT_EQ(m_boxes.shown.size(), 1u);
        EXPECT_NE(m_boxes.shown[0].text.find("Query must have at least one selected column."),
                  std::string::npos);
        // The third column, then the first.
        available->SetCurSel(2);
        dialog.SendMessage(WM_COMMAND, CListQueryDlg::kMoveRight);
        // Taking out index 2 did not shift the entries before it, so index 0 is still the first
        // column.
        available->SetCurSel(0);
        // With the column moved first selected on the right, the next one is expected after it,
        // giving third, first.
        selected->SetCurSel(0);
        dialog.SendMessage(WM_COMMAND, CListQueryDlg::kMoveRight);
        // The texts are copied now because the list boxes belong to the dialog, which the OK below
        // ends.
        for (int i = 0; i < selected->GetCount(); ++i)
            offered.push_back(selected->GetText(i));
        guitest::Screenshot(dialog, "list_query_dialog");
        dialog.SendMessage(WM_COMMAND, IDOK);
    });
    ASSERT_TRUE(m_document->ChooseColumns());
    // Compares the labels the user saw; the next check compares the column numbers stored in the
    // section. Both must keep the order of choosing, not the order of the list.
    EXPECT_EQ(offered,
              (std::vector<std::string>{Query().GetColumnLabel(all[2]), Query().GetColumnLabel(all[0])}));
    EXPECT_EQ(section.GetChosenColumns(), (std::vector<int>{all[2], all[0]}));
}
