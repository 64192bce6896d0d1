// The Details page of a data transformation map in the running program: opened from the Maps list window
// behind the Loading the Map dialog, its panes' sizes kept for the user from one opening to the next (and
// not for another user), reloaded when the General page chooses another source document, its template's
// note never shown, and a map with a node of no node type shown read-only.
#include "dataformat/ADFHeaderDetails.h"
#include "editor/EDIEditTabView.h"
#include "mapedit/MapDetailDoc.h"
#include "mapedit/MapDlgLoad.h"
#include "mapedit/MapDocDefPane.h"
#include "mapedit/MapDocumentsPage.h"
#include "mapedit/MapPane.h"
#include "mapedit/MapPaneVar.h"
#include "mapedit/MapTabPageDetailsAnyToAny.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/Seams.h"
#include "platform/odbc/Database.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/SplitterWnd.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "shell/EDIApp.h"
#include "shell/EDIListTabView.h"
#include "shell/MainFrame.h"
#include "tests/dataformat/DataFormatAppSupport.h"
#include "tests/mapedit/MapAppDriving.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/RunningApp.h"
#include "tests/shell/SplashClick.h"
#include "tests/support/DataFormatFixture.h"
#include "tests/support/MapFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace dfapp;
using D = CMapTabPageDetailsAnyToAny;
using G = CMapDocumentsPage;
constexpr int kMapKind = 500;

class MapDetailsAppTest : public SampleSystemAppTest {
protected:
    void AddRows(DataFormatFixture& fixture, CDatabase& db) override {
        fixture.Format(DataFormatFixture::kSampleDictionary, "INVOICES", DataFormatFixture::kRawIds);
        MapFixture maps(db, "");
        maps.Header("DT1", false);
        maps.Document("DT1", 1, "S", 1, "F", "SAMPLE", "ORDERS");
        maps.Document("DT1", 2, "T", 1, "F", "SAMPLE", "INVOICES");
        // A node of type X under the root, and a command under it.
        maps.Header("DTX", false);
        maps.Document("DTX", 1, "S", 1, "F", "SAMPLE", "ORDERS");
        maps.Document("DTX", 2, "T", 1, "F", "SAMPLE", "INVOICES");
        maps.Nodes("DTX",
                   {{0, -1, 0, "R", ""}, {1, 0, 10, "C", "A"}, {2, 0, 20, "X", ""}, {3, 2, 10, "C", "A"}});
        maps.Commands("DTX", {{1, 1, 10, "A = 1"}, {2, 3, 10, "B = 1"}});
    }
};

// Opens the map from the Maps list window; its editor shows the Details tab.
D* OpenDetails(RunningApp<CEDIApp>& app, CEDIEditTabView*& editor, const std::string& map = "DT1") {
    int tab = -1;
    CEDIListTabView* maps = OpenListOnTab(app, "Mapping", kMapKind, tab);
    editor = nullptr;
    if (maps == nullptr || !SelectRows(*maps, tab, {map}))
        return nullptr;
    maps->RunAction(CEDIObManager::actionOpen);
    ui::ProcessPendingEvents();
    editor = dynamic_cast<CEDIEditTabView*>(ActiveView(app));
    return editor != nullptr ? dynamic_cast<D*>(editor->GetPage(1)) : nullptr;
}

// Counts the openings of the Loading the Map dialog: the loads let events run while it is the active
// window.
struct LoadingWatch {
    LoadingWatch() {
        SetMessagePump([this] {
            const bool loading = CWnd::GetActiveWindowText() == "Loading the Map";
            openings += loading && !shown ? 1 : 0;
            shown = loading;
            ui::ProcessPendingEvents();
        });
    }
    ~LoadingWatch() { SetMessagePump(&ui::ProcessPendingEvents); }
    // A window event between two loads ends the one shown.
    void Between() {
        ui::ProcessPendingEvents();
        shown = false;
    }
    int openings = 0;
    bool shown = false;
};

void CloseEditor(CEDIEditTabView& editor) {
    editor.GetParentFrame()->SendMessage(WM_CLOSE);
    ui::ProcessPendingEvents();
}

CMapPane* SourcePane(D& page) {
    CMapPane* documents = page.GetRootPane() ? page.GetRootPane()->GetChildPane(0) : nullptr;
    return documents ? documents->GetChildPane(0) : nullptr;
}

CSize ClientSize(CWnd* window) {
    CRect client;
    if (window)
        window->GetClientRect(&client);
    return {client.Width(), client.Height()};
}

int Width(CWnd* window) {
    return ClientSize(window).cx;
}

int Height(CWnd* window) {
    return ClientSize(window).cy;
}

void Maximise(CEDIEditTabView& editor) {
    auto* frame = dynamic_cast<CFrameWnd*>(editor.GetParentFrame());
    ASSERT_NE(frame, nullptr);
    frame->ActivateFrame(SW_SHOWMAXIMIZED);
    ui::ProcessPendingEvents();
}

TEST_F(MapDetailsAppTest, TheDetailsTabOpensBehindTheLoadingDialogAndKeepsTheUsersSizes) {
    constexpr int kMovedWidth = 150;
    int defaultWidth = -1;
    {
        RunningApp<CEDIApp> app;
        app.whileRunning = [&](RunningApp<CEDIApp>& app) {
            LoadingWatch loads;
            CEDIEditTabView* editor = nullptr;
            D* page = OpenDetails(app, editor);
            ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
            EXPECT_EQ(loads.openings, 1);
            EXPECT_EQ(editor->GetActiveTab(), 1) << "a stored map opens on its Details";
            ASSERT_EQ(page->GetSourceDocuments().size(), 1u);
            ASSERT_EQ(page->GetTargetDocuments().size(), 1u);
            ASSERT_NE(SourcePane(*page), nullptr);
            ASSERT_NE(SourcePane(*page)->GetDocDefPane(), nullptr);
            EXPECT_EQ(SourcePane(*page)->GetDocDefPane()->GetTreeCount(), 1);
            guitest::Screenshot(*app.GetMainFrame(), "map_details_app_DT1");
            defaultWidth = Width(SourcePane(*page));

            // The user moves the bar between source and target; the map opens with it where it was, however
            // often.
            CSplitterWnd& documents = *page->GetRootPane()->GetChildPane(0)->GetSplitter();
            documents.SetColumnInfo(0, kMovedWidth, 0);
            documents.RecalcLayout();
            for (int opening = 0; opening < 3; ++opening) {
                CloseEditor(*editor);
                loads.Between();
                page = OpenDetails(app, editor);
                ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
                EXPECT_EQ(Width(SourcePane(*page)), kMovedWidth);
            }

            // Another source document chosen on the General page loads the Details tab again.
            loads.Between();
            auto* general = dynamic_cast<G*>(editor->GetPage(0));
            ASSERT_TRUE(editor->SelectPage(0));
            auto* formats = dynamic_cast<CComboBox*>(general->GetDlgItem(G::kSourceDocumentCombo));
            general->SendMessage(WM_COMMAND, MAKEWPARAM(G::kSourceDocumentCombo, CBN_DROPDOWN),
                                 LPARAM(formats));
            ui::ProcessPendingEvents();
            ASSERT_GE(formats->SetCurSel(formats->FindStringExact(-1, "INVOICES")), 0);
            general->SendMessage(WM_COMMAND, MAKEWPARAM(G::kSourceDocumentCombo, CBN_SELCHANGE),
                                 LPARAM(formats));
            ui::ProcessPendingEvents();
            EXPECT_EQ(loads.openings, 5);
            ASSERT_EQ(page->GetSourceDocuments().size(), 1u);
            EXPECT_EQ(page->GetSourceDocuments()[0]->GetDefinitionName(), "INVOICES");
            EXPECT_TRUE(editor->GetTabCtrl() != nullptr);
            CloseEditor(*editor);
            EXPECT_EQ(app.BoxTexts().size(), 1u) << "only the question to save the changed map";
        };
        EXPECT_EQ(RunProgram(), 0);
    }
    ASSERT_GT(defaultWidth, 0);
    EXPECT_NE(defaultWidth, kMovedWidth);

    // Another user's configuration has none of those sizes.
    SampleSystemAppTest::SetUp();
    RunningApp<CEDIApp> app;
    app.whileRunning = [&](RunningApp<CEDIApp>& app) {
        CEDIEditTabView* editor = nullptr;
        D* page = OpenDetails(app, editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(Width(SourcePane(*page)), defaultWidth);
        CloseEditor(*editor);
    };
    EXPECT_EQ(RunProgram(), 0);
}

TEST_F(MapDetailsAppTest, ThePanesFillThePageWhenTheEditorIsMaximised) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [&](RunningApp<CEDIApp>& app) {
        CEDIEditTabView* editor = nullptr;
        D* page = OpenDetails(app, editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        const int before = Width(page);
        Maximise(*editor);
        guitest::Screenshot(*app.GetMainFrame(), "map_details_app_maximised");
        CRect client;
        page->GetClientRect(&client);
        ASSERT_GT(client.Width(), before);
        CMapPane* root = page->GetRootPane();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(Width(root), client.Width());
        EXPECT_EQ(Width(root->GetSplitter()), client.Width());
        // Source and target side by side take the whole width, less the bar between them, half each; the
        // definitions take two thirds of the height. The page was made far smaller: the panes keep their
        // proportions, not their first sizes.
        CMapPane* documents = root->GetChildPane(0);
        ASSERT_NE(documents, nullptr);
        EXPECT_GT(Width(documents->GetChildPane(0)) + Width(documents->GetChildPane(1)), client.Width() - 20);
        EXPECT_NEAR(Width(documents->GetChildPane(0)), client.Width() / 2, 20);
        EXPECT_NEAR(Height(documents), client.Height() * 2 / 3, 20);
        // Each variable list fills its cell.
        CMapPane* variables = root->GetChildPane(1) ? root->GetChildPane(1)->GetChildPane(1) : nullptr;
        ASSERT_NE(variables, nullptr);
        for (int cell = 0; cell < 3; ++cell) {
            CMapPane* list = variables->GetChildPane(cell);
            ASSERT_NE(list, nullptr);
            ASSERT_NE(list->GetVariablePane(), nullptr);
            EXPECT_EQ(Width(&list->GetVariablePane()->GetList()), Width(list)) << cell;
        }
        CloseEditor(*editor);
    };
    EXPECT_EQ(RunProgram(), 0);
}

// The template's note for its editors is never shown: not while the map loads, before the panes are made,
// nor once they cover the page.
TEST_F(MapDetailsAppTest, TheTemplatesNoteIsNeverShown) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [&](RunningApp<CEDIApp>& app) {
        int noteShownWhileLoading = -1;
        SetMessagePump([&] {
            ui::ProcessPendingEvents();
            if (noteShownWhileLoading >= 0 || CWnd::GetActiveWindowText() != "Loading the Map")
                return;
            auto* loading = dynamic_cast<CEDIEditTabView*>(ActiveView(app));
            CTabPage* details = loading ? loading->GetPage(1) : nullptr;
            CWnd* note = details ? details->GetDlgItem(D::kTemplateNoteId) : nullptr;
            if (note == nullptr)
                return;
            noteShownWhileLoading = note->IsWindowVisible() ? 1 : 0;
            guitest::Screenshot(*app.GetMainFrame(), "map_details_app_loading");
        });
        CEDIEditTabView* editor = nullptr;
        D* page = OpenDetails(app, editor);
        SetMessagePump(&ui::ProcessPendingEvents);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(noteShownWhileLoading, 0);
        CWnd* note = page->GetDlgItem(D::kTemplateNoteId);
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->GetWindowText(),
                  "This dialog was made small, so the tree controls would show up in VGA Mode.");
        EXPECT_FALSE(note->IsWindowVisible());
        CloseEditor(*editor);
    };
    EXPECT_EQ(RunProgram(), 0);
}

// A stored map with a node of a type no map node has opens as the compile takes it: damaged. The load says
// so once, the tree shows the map read-only, nothing is asked when the editor closes, and every row stays
// as stored.
TEST_F(MapDetailsAppTest, AMapWithANodeOfNoTypeOpensReadOnlyAndSaysSo) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [&](RunningApp<CEDIApp>& app) {
        const TextRows nodes =
            StoredRows("SELECT UNIQUEID, PARENTID, SEQNO, TYPE FROM EDIMAPNODES WHERE MAPID = 'DTX' ORDER BY "
                       "UNIQUEID");
        CEDIEditTabView* editor = nullptr;
        D* page = OpenDetails(app, editor, "DTX");
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(
            app.BoxTexts(),
            std::vector<std::string>{"Map \"DTX\" is damaged: node 2 has the type \"X\", which is no "
                                     "type of map node.  Its nodes and commands are shown read-only and none "
                                     "of them is changed or deleted."});
        ASSERT_NE(page->GetDetailDocument(), nullptr);
        EXPECT_TRUE(page->GetDetailDocument()->IsDamaged());
        CMapTreeCtl* tree = mapapp::TreeOf(*page);
        ASSERT_NE(tree, nullptr);
        EXPECT_FALSE(tree->IsEditable());
        EXPECT_TRUE(editor->GetDocument()->IsEditable()) << "the map is not held by anyone else";
        guitest::Screenshot(*app.GetMainFrame(), "map_details_app_DTX");
        CloseEditor(*editor);
        EXPECT_EQ(app.BoxTexts().size(), 1u) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(StoredRows("SELECT UNIQUEID, PARENTID, SEQNO, TYPE FROM EDIMAPNODES WHERE MAPID = 'DTX' "
                             "ORDER BY UNIQUEID"),
                  nodes);
    };
    EXPECT_EQ(RunProgram(), 0);
}

// Once the user has moved a bar, the page growing leaves it where it was put: the last row takes the rest.
TEST_F(MapDetailsAppTest, ABarTheUserMovedStaysWhereItWasPutWhenTheEditorIsMaximised) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [&](RunningApp<CEDIApp>& app) {
        CEDIEditTabView* editor = nullptr;
        D* page = OpenDetails(app, editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CMapPane* root = page->GetRootPane();
        ASSERT_NE(root, nullptr);
        CMapPane* documents = root->GetChildPane(0);
        ASSERT_NE(documents, nullptr);
        const int bar = Height(documents) + CSplitterWnd::kBarSize / 2;
        // The splash screen takes the program's first click.
        ClickSplashAway();
        ui::DragMouse(*root->GetSplitter(), {40, bar}, {40, bar - 30});
        ui::ProcessPendingEvents();
        const int moved = Height(documents);
        ASSERT_LT(moved, bar - 20);
        Maximise(*editor);
        EXPECT_EQ(Height(documents), moved);
        CloseEditor(*editor);
    };
    EXPECT_EQ(RunProgram(), 0);
}

} // namespace
