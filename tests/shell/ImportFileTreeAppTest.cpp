// The program with two systems opens an export/import file ("Open Import File..."): its tree shows the
// file's kinds and objects, dictionaries closed over their members; importing three partners where the
// second is damaged stores the first only and says why in the Execution Status Window; objects dragged
// onto a list window of a system are imported into that system; the import chosen from the menu bar while
// the user switches windows ends as it would have.
#include "core/EDILogicalDB.h"
#include "editor/CtlText.h"
#include "platform/odbc/Database.h"
#include "platform/ui/AcceleratorTemplate.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuTestDriver.h"
#include "platform/ui/MouseDrag.h"
#include "platform/ui/TreeItemClicks.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "shell/EDIApp.h"
#include "shell/EDITreeView.h"
#include "shell/ExecStatusDlg.h"
#include "shell/LoginDlg.h"
#include "shell/MainFrame.h"
#include "shell/SelectSystemDlg.h"
#include "shell/TreeDoc.h"
#include "shell/TreeFrame.h"
#include "standards/ImportXMLDTDDlg.h"
#include "tests/core/SchemaProbe.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/AppSessionSteps.h"
#include "tests/shell/FreshSystem.h"
#include "tests/shell/RunningApp.h"
#include "tests/shell/SplashClick.h"
#include "tests/support/TestEnvironment.h"
#include "tools/schema/DatabaseSetup.h"
#include "tools/schema/OdbcIniRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
using appsteps::ActiveTreeView;
using appsteps::Children;
using appsteps::kImport;
using appsteps::kOpenImportFile;
using appsteps::LetLoginConnect;
constexpr UINT kTileWindows = 57651;

using Texts = std::vector<std::string>;

// Two systems on a new embedded default without partners, and the fixture file in a folder of its own.
// The configuration is new too: the list windows and display mode an earlier program saved there would
// open again at start-up.
std::string Prepare() {
    FreshSqliteSystem("SYS1")->ExecuteSQL("DELETE FROM EDIPSTP");
    CreateSqliteSystem("SYS2")->ExecuteSQL("DELETE FROM EDIPSTP");
    std::string path = testenv::MakeTempDir("importtree") + "/import.eif";
    std::filesystem::copy_file(std::string(VL_TEST_DATA) + "/exchange/import.eif", path);
    return path;
}

Texts Partners(const char* system) {
    CDatabase db;
    db.OpenEx(std::string("DSN=") + system);
    Texts names;
    for (const auto& row : QueryRows(db, "SELECT TPNICKN FROM EDIPSTP ORDER BY TPNICKN"))
        names.push_back(row.at(0));
    return names;
}

Texts TextsOf(const std::vector<CTreeNodeInfo*>& nodes) {
    Texts texts;
    for (const CTreeNodeInfo* node : nodes)
        texts.push_back(node->m_strText);
    return texts;
}

bool IsMarked(const CTreeNodeInfo* node) {
    return (node->m_wFlags & NODE_MARKED) != 0;
}

// The partners of the file's tree, each added to the selection as the user does.
std::vector<CTreeNodeInfo*> SelectPartners(CEDITreeView& view, CTreeNodeInfo* group) {
    std::vector<CTreeNodeInfo*> partners = Children(view.GetTree(), group);
    for (CTreeNodeInfo* partner : partners) {
        view.GetTree().SetItemSelected(partner->GetItem(), TRUE);
        view.SendMessage(WM_TREE_CLICKED, CEDITreeView::kTreeId, reinterpret_cast<LPARAM>(partner));
    }
    return partners;
}

class ImportFileTreeApp : public ::testing::Test {
protected:
    void SetUp() override {
        m_path = Prepare();
        appsteps::WatchStatusWindow(m_app.GetMessageLog(), m_status);
    }

    std::string m_path;
    RunningApp<CEDIApp> m_app;
    CExecStatusDlg* m_status = nullptr;
};

TEST_F(ImportFileTreeApp, TheFileOpensAsATreeAndImportingStopsAtTheFirstFailedObject) {
    m_app.whileRunning = [this](RunningApp<CEDIApp>& app) {
        ScriptedDialogs scripts;
        CEDITreeView* view = appsteps::OpenImportFile(app, scripts, m_path);
        ASSERT_NE(view, nullptr) << (app.BoxTexts().empty() ? "" : app.BoxTexts().front());
        EXPECT_EQ(view->GetDocument()->GetTitle(), m_path + " (Import File View)");
        CTree& tree = view->GetTree();
        CTreeNodeInfo* root = tree.GetRootNode(0);
        EXPECT_EQ(root->m_strText, m_path);
        const std::vector<CTreeNodeInfo*> groups = Children(tree, root);
        EXPECT_EQ(TextsOf(groups),
                  (Texts{"EDI Standard Dictionary", "Data Format Dictionary", "Trading Partner"}));
        ASSERT_EQ(groups.size(), 3u);
        // A dictionary stands out and is closed over its members.
        const std::vector<CTreeNodeInfo*> dictionaries = Children(tree, groups[0]);
        ASSERT_EQ(TextsOf(dictionaries), Texts{"D1"});
        EXPECT_TRUE(dictionaries[0]->m_wFlags & NODE_EMPHASIS);
        EXPECT_FALSE(tree.IsItemExpanded(dictionaries[0]->GetItem()));
        EXPECT_EQ(TextsOf(Children(tree, dictionaries[0])), (Texts{"T1", "T2"}));
        EXPECT_EQ(TextsOf(Children(tree, Children(tree, groups[1]).at(0))), Texts{"F1"});

        const std::vector<CTreeNodeInfo*> partners = SelectPartners(*view, groups[2]);
        ASSERT_EQ(TextsOf(partners), (Texts{"P1", "P2", "P3"}));
        EXPECT_FALSE(partners[0]->m_wFlags & NODE_EMPHASIS);
        scripts.On(CSelectSystemDlg::kTemplateId, [](CWnd& open) {
            auto& list = dynamic_cast<CListBox&>(*open.GetDlgItem(CSelectSystemDlg::kSystemList));
            EXPECT_EQ(list.GetText(list.GetCurSel()), "SYS1");
            open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        LetLoginConnect(scripts);
        view->GetParentFrame()->SendMessage(WM_COMMAND, kImport);
        ui::ProcessPendingEvents();

        EXPECT_EQ(Partners("SYS1"), Texts{"P1"});
        EXPECT_TRUE(IsMarked(partners[0]));
        EXPECT_FALSE(IsMarked(partners[1]));
        EXPECT_FALSE(IsMarked(partners[2]));
        ASSERT_NE(m_status, nullptr);
        const std::string damaged =
            "7P2  PROFID(TPPROF)  TPNICKN(P2)  CONAME(Company)  LOGENV(N)  FNCGRP(Y)  "
            "SEDLM(2A)  DEDLM(3A)  SEGDLM(7E)  SEGSEP(00)  RLSCHAR(3F)  SEGMENTED(N)  "
            "TPGENRCV(N)  DESCRIPT(Partner)  TPTYPE(E)  DESEP(00";
        const std::string refused =
            "14312 - A Right parenthesis was expected after the data for tag \"DESEP\" but "
            "was not found.  Object type is \"Trading Partner\".";
        EXPECT_EQ(appsteps::StatusLines(*m_status),
                  (Texts{"Importing...", "P1", "Trading Partner",
                         "New object imported.  Object name: P1.  Object type: Trading Partner.", "P2",
                         refused, "Import failed.", "", "Failed record is:", "", damaged}));
        // Opened as the user opens them, for the picture.
        for (CTreeNodeInfo* node : {root, groups[0], dictionaries[0], groups[1], groups[2]})
            tree.ExpandItem(node->GetItem(), TRUE);
        app.GetMainFrame()->SendMessage(WM_COMMAND, kTileWindows);
        ui::ProcessPendingEvents();
        guitest::Screenshot(*app.GetMainFrame(), "vlclient_import_file_tree");
        guitest::Screenshot(*m_status, "vlclient_import_file_transcript");
    };
    EXPECT_EQ(RunProgram(), 0);
}

TEST_F(ImportFileTreeApp, EachKindShowsItCanOpenAndItsSignLoadsItsObjects) {
    m_app.whileRunning = [this](RunningApp<CEDIApp>& app) {
        ScriptedDialogs scripts;
        appsteps::ChooseFile(scripts, m_path);
        app.GetMainFrame()->SendMessage(WM_COMMAND, kOpenImportFile);
        ui::ProcessPendingEvents();
        CEDITreeView* view = ActiveTreeView(app);
        ASSERT_NE(view, nullptr);
        CTree& tree = view->GetTree();
        const std::vector<CTreeNodeInfo*> groups = Children(tree, tree.GetRootNode(0));
        ASSERT_EQ(groups.size(), 3u);
        app.GetMainFrame()->SendMessage(WM_COMMAND, kTileWindows);
        ui::ProcessPendingEvents();
        tree.ExpandItem(tree.GetRootNode(0)->GetItem(), TRUE);
        ui::ProcessPendingEvents();
        guitest::Screenshot(*app.GetMainFrame(), "vlclient_import_file_kinds_closed");
        // The user comes to the window with a click on the file's node.
        ASSERT_TRUE(ui::ClickTreeItem(tree, tree.GetRootNode(0)->GetItem(), ui::TreeClick::Left));
        ui::ProcessPendingEvents();
        // Nothing is read for a kind before it opens, yet its sign is there to open it with.
        const std::vector<Texts> objects = {{"D1"}, {"DF1"}, {"P1", "P2", "P3"}};
        for (std::size_t i = 0; i < groups.size(); ++i) {
            SCOPED_TRACE(groups[i]->m_strText);
            EXPECT_TRUE(Children(tree, groups[i]).empty());
            ASSERT_TRUE(ui::ClickTreeItem(tree, groups[i]->GetItem(), ui::TreeClick::ExpandSign));
            ui::ProcessPendingEvents();
            EXPECT_EQ(TextsOf(Children(tree, groups[i])), objects[i]);
            EXPECT_TRUE(tree.IsItemExpanded(groups[i]->GetItem()));
        }
    };
    EXPECT_EQ(RunProgram(), 0);
}

// The user ticks the objects to import: a click on an object's mark, and Space on the current object,
// tick it or take the tick away. The import takes the ticked objects, and the tree stays open as it was.
TEST_F(ImportFileTreeApp, TickedObjectsAreImportedAndTheTreeKeepsItsOpenBranches) {
    m_app.whileRunning = [this](RunningApp<CEDIApp>& app) {
        ScriptedDialogs scripts;
        CEDITreeView* view = appsteps::OpenImportFile(app, scripts, m_path);
        ASSERT_NE(view, nullptr);
        CTree& tree = view->GetTree();
        CTreeNodeInfo* root = tree.GetRootNode(0);
        const std::vector<CTreeNodeInfo*> groups = Children(tree, root);
        ASSERT_EQ(groups.size(), 3u);
        app.GetMainFrame()->SendMessage(WM_COMMAND, kTileWindows);
        tree.ExpandItem(root->GetItem(), TRUE);
        ui::ProcessPendingEvents();
        // Opened as the user left them: the dictionaries' kind and the partners.
        for (CTreeNodeInfo* group : {groups[0], groups[2]})
            tree.ExpandItem(group->GetItem(), TRUE);
        ui::ProcessPendingEvents();
        const std::vector<CTreeNodeInfo*> partners = Children(tree, groups[2]);
        ASSERT_EQ(TextsOf(partners), (Texts{"P1", "P2", "P3"}));
        // The mark is the picture just before the text.
        const auto clickMark = [&](CTreeNodeInfo* node) {
            tree.EnsureVisible(node->GetItem());
            ui::ProcessPendingEvents();
            CRect text;
            ASSERT_TRUE(tree.GetItemRect(node->GetItem(), &text, TRUE));
            ui::ClickMouse(tree, CPoint{text.left - 12, text.CenterPoint().y});
            ui::ProcessPendingEvents();
        };
        const auto marks = [&] {
            std::string shown;
            for (const CTreeNodeInfo* partner : partners)
                shown += IsMarked(partner) ? 'X' : '-';
            return shown;
        };
        // The user comes to the window with a click on the file's node.
        ASSERT_TRUE(ui::ClickTreeItem(tree, root->GetItem(), ui::TreeClick::Left));
        ui::ProcessPendingEvents();
        clickMark(partners[0]);
        EXPECT_EQ(marks(), "X--");
        clickMark(partners[2]);
        EXPECT_EQ(marks(), "X-X");
        // Space on the current object, the one clicked last, takes its tick away and gives it again.
        ui::TypeText(tree, " ");
        ui::ProcessPendingEvents();
        EXPECT_EQ(marks(), "X--");
        ui::TypeText(tree, " ");
        ui::ProcessPendingEvents();
        EXPECT_EQ(marks(), "X-X");
        std::vector<CTreeNodeInfo*> selected;
        for (HTREEITEM item : tree.GetSelectedItems())
            selected.push_back(tree.NodeFromHandle(item));
        EXPECT_EQ(TextsOf(selected), (Texts{"P1", "P3"}));
        guitest::Screenshot(*app.GetMainFrame(), "vlclient_import_file_ticked");

        scripts.On(CSelectSystemDlg::kTemplateId,
                   [](CWnd& open) { open.GetDlgItem(IDOK)->SendMessage(BM_CLICK); });
        LetLoginConnect(scripts);
        view->GetParentFrame()->SendMessage(WM_COMMAND, kImport);
        ui::ProcessPendingEvents();
        EXPECT_EQ(Partners("SYS1"), (Texts{"P1", "P3"}));
        EXPECT_EQ(marks(), "X-X");
        for (CTreeNodeInfo* node : {root, groups[0], groups[2]})
            EXPECT_TRUE(tree.IsItemExpanded(node->GetItem())) << node->m_strText;
        guitest::Screenshot(*app.GetMainFrame(), "vlclient_import_file_ticked_imported");
    };
    EXPECT_EQ(RunProgram(), 0);
}

TEST_F(ImportFileTreeApp, ObjectsDroppedOnAListWindowGoIntoItsSystem) {
    m_app.whileRunning = [this](RunningApp<CEDIApp>& app) {
        ScriptedDialogs scripts;
        LetLoginConnect(scripts);
        ASSERT_TRUE(app.OpenListWindowForObject("SYS2", "Setup"));
        ui::ProcessPendingEvents();
        CMDIChildWnd* listFrame = app.GetMainFrame()->MDIGetActive();
        ASSERT_NE(listFrame, nullptr);
        CEDITreeView* view = appsteps::OpenImportFile(app, scripts, m_path);
        ASSERT_NE(view, nullptr);
        CTree& tree = view->GetTree();
        std::vector<CTreeNodeInfo*> partners =
            SelectPartners(*view, Children(tree, tree.GetRootNode(0)).at(2));
        // Only the first: the second is damaged.
        tree.DeselectAll();
        view->SendMessage(WM_TREE_CLICKED, CEDITreeView::kTreeId, reinterpret_cast<LPARAM>(partners[0]));
        tree.SelectNode(partners[0]);

        ScriptedMouseDrags drags;
        // Over the tree itself, over the main frame (no system), then released over the list window.
        drags.Queue({&tree, app.GetMainFrame(), listFrame->GetActiveView()});
        view->SendMessage(WM_TREE_BEGINDRAG, CEDITreeView::kTreeId, reinterpret_cast<LPARAM>(partners[0]));
        ui::ProcessPendingEvents();
        EXPECT_EQ(drags.cursors,
                  (std::vector<DragCursor>{DragCursor::one, DragCursor::noDrop, DragCursor::one}));
        EXPECT_EQ(Partners("SYS2"), Texts{"P1"});
        EXPECT_EQ(Partners("SYS1"), Texts{});
        EXPECT_TRUE(IsMarked(partners[0]));
        EXPECT_EQ(scripts.opened, (std::vector<UINT>{CLoginDlg::kTemplateId, kFileDialogScriptId}))
            << "only the login and the file chooser";

        // Dropped on the tree it came from, nothing happens.
        drags.Queue({&tree});
        view->SendMessage(WM_TREE_BEGINDRAG, CEDITreeView::kTreeId, reinterpret_cast<LPARAM>(partners[0]));
        EXPECT_EQ(scripts.opened.size(), 2u);
    };
    EXPECT_EQ(RunProgram(), 0);
}

// A DTD file is imported into a system as one object, never shown as a tree: the system is chosen and the
// XML DTD's import dialog proposes the file's title as the DTD name; Cancel imports nothing.
TEST_F(ImportFileTreeApp, ADtdFileGoesIntoTheChosenSystem) {
    m_app.whileRunning = [](RunningApp<CEDIApp>& app) {
        const std::string path = testenv::MakeTempDir("dtd") + "/order.DTD";
        std::ofstream(path) << "<!ELEMENT order (#PCDATA)>\n";
        ScriptedDialogs scripts;
        appsteps::ChooseFile(scripts, path);
        scripts.On(CSelectSystemDlg::kTemplateId,
                   [](CWnd& open) { open.GetDlgItem(IDOK)->SendMessage(BM_CLICK); });
        std::string proposed;
        scripts.On(CImportXMLDTDDlg::kTemplateId, [&proposed](CWnd& open) {
            proposed = CtlGetWindowText(*open.GetDlgItem(CImportXMLDTDDlg::kNameEdit));
            open.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
        });
        LetLoginConnect(scripts);
        app.GetMainFrame()->SendMessage(WM_COMMAND, kOpenImportFile);
        ui::ProcessPendingEvents();
        EXPECT_EQ(ActiveTreeView(app), nullptr);
        EXPECT_EQ(scripts.opened, (std::vector<UINT>{kFileDialogScriptId, CSelectSystemDlg::kTemplateId,
                                                     CLoginDlg::kTemplateId, CImportXMLDTDDlg::kTemplateId}));
        EXPECT_EQ(proposed, "ORDER");
        EXPECT_EQ(app.BoxTexts(), Texts{});
    };
    EXPECT_EQ(RunProgram(), 0);
}

// File > Import... of an object the system has, chosen from the menu bar. While the system is being chosen
// the user goes to another program and comes back, and the Trading Partner list and the file's window come
// to the front in turn: the menu bar is filled again meanwhile. The import asks its question and ends, and
// the bar is the file window's, its File menu opening with the command in it.
TEST_F(ImportFileTreeApp, ImportChosenFromTheMenuOutlivesTheMenusFilledAgainWhileItRuns) {
    m_app.whileRunning = [this](RunningApp<CEDIApp>& app) {
        ClickSplashAway();
        ScriptedDialogs scripts;
        LetLoginConnect(scripts);
        ASSERT_TRUE(app.OpenListWindowForObject("SYS1", "Trading Partner"));
        ui::ProcessPendingEvents();
        CMDIChildWnd* list = app.GetMainFrame()->MDIGetActive();
        ASSERT_NE(list, nullptr);
        CEDITreeView* view = appsteps::OpenImportFile(app, scripts, m_path);
        ASSERT_NE(view, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CFrameWnd* fileWindow = view->GetParentFrame();
        CTree& tree = view->GetTree();
        CTreeNodeInfo* partner = Children(tree, Children(tree, tree.GetRootNode(0)).at(2)).at(0);
        ASSERT_EQ(partner->m_strText, "P1");
        tree.SetItemSelected(partner->GetItem(), TRUE);
        view->SendMessage(WM_TREE_CLICKED, CEDITreeView::kTreeId, reinterpret_cast<LPARAM>(partner));
        appsteps::ChooseSystem(scripts, "SYS1");
        fileWindow->SendMessage(WM_COMMAND, kImport);
        ui::ProcessPendingEvents();
        ASSERT_EQ(Partners("SYS1"), Texts{"P1"});

        scripts.On(CSelectSystemDlg::kTemplateId, [&](CWnd& open) {
            auto& systems = dynamic_cast<CListBox&>(*open.GetDlgItem(CSelectSystemDlg::kSystemList));
            systems.SetCurSel(systems.FindStringExact(-1, "SYS1"));
            ui::SwitchToAnotherProgramAndBack();
            ui::AtNextTurn([&] { app.GetMainFrame()->MDIActivate(list); });
            ui::AtNextTurn([&] { app.GetMainFrame()->MDIActivate(fileWindow); });
            open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        const std::size_t asked = app.BoxTexts().size();
        const std::size_t before = appsteps::StatusLines(*m_status).size();
        ASSERT_TRUE(ui::OpenMenuAsUser(*fileWindow, 0));
        ASSERT_TRUE(ui::PointAtMenuItem("&Import...", true));
        ui::ProcessPendingEvents();

        EXPECT_TRUE(scripts.unscripted.empty()) << ::testing::PrintToString(scripts.unscripted);
        const Texts boxes = app.BoxTexts();
        const Texts questions(boxes.begin() + std::ptrdiff_t(std::min(asked, boxes.size())), boxes.end());
        ASSERT_EQ(questions.size(), 1u) << ::testing::PrintToString(questions);
        EXPECT_TRUE(questions[0].starts_with("Following object already exists. Do you want to replace it?"))
            << questions[0];
        EXPECT_EQ(appsteps::StatusLinesSince(m_status, before).back(), "Import completed.");
        EXPECT_EQ(Partners("SYS1"), Texts{"P1"});

        EXPECT_EQ(app.GetMainFrame()->MDIGetActive(), fileWindow);
        Texts titles;
        for (const CMenu::Item& item : fileWindow->GetMenu()->GetItems())
            if (!(item.flags & MF_SEPARATOR))
                titles.push_back(item.text);
        EXPECT_EQ(ui::MenuBarTitles(*fileWindow), titles);
        ASSERT_TRUE(ui::OpenMenuAsUser(*fileWindow, 0));
        EXPECT_TRUE(ui::PointAtMenuItem("&Import..."));
        guitest::ScreenshotWithPopups(*app.GetMainFrame(), "vlclient_import_file_menu_after_switching");
        ui::PressKeyInOpenMenu(VK_ESCAPE);
        ui::PressKeyInOpenMenu(VK_ESCAPE);
    };
    EXPECT_EQ(RunProgram(), 0);
}

} // namespace
