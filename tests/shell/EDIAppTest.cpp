// The application object run as the program runs it (AfxWinMain, message loop, close of the main window)
// on the embedded default made by the schema tool: the main frame with its navigator and system selector,
// the state stored at exit and restored at the next start, the release checks of the configuration
// database and of systems, and the Help menu's links.
#include "shell/EDIApp.h"
#include "core/EDILogicalDB.h"
#include "platform/base/ProfileStore.h"
#include "platform/base/Seams.h"
#include "platform/base/StringTable.h"
#include "platform/odbc/Database.h"
#include "platform/ui/AcceleratorTemplate.h"
#include "platform/ui/DesktopUrl.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuTestDriver.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/View.h"
#include "shell/AppState.h"
#include "shell/MainFrame.h"
#include "shell/PreferencesDlg.h"
#include "shell/ShellDialogHost.h"
#include "tests/core/SchemaProbe.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/RunningApp.h"
#include "tests/shell/SplashClick.h"
#include "tools/schema/DatabaseSetup.h"
#include "tools/schema/OdbcIniRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
constexpr const char* kCurrentVersion = "0401004.1   NN";

class UnsavedDoc : public CDocument {
    DECLARE_DYNCREATE(UnsavedDoc)
};
IMPLEMENT_DYNCREATE(UnsavedDoc, CDocument)

class UnsavedView : public CView {
    DECLARE_DYNCREATE(UnsavedView)
};
IMPLEMENT_DYNCREATE(UnsavedView, CView)

using RunOnceApp = RunningApp<CEDIApp>;

void SetVersionRecord(const std::string& dataSource, const std::string& text) {
    CDatabase db;
    db.OpenEx("DSN=" + dataSource);
    db.ExecuteSQL("UPDATE EDIPSVL SET SYSDATA = '" + text + "' WHERE SYSKEY = 'V'");
    db.Close();
}

std::vector<std::vector<std::string>> ConfigRows(const std::string& sql) {
    CDatabase db;
    db.OpenEx(std::string("DSN=") + kConfigDsn);
    return QueryRows(db, "SELECT " + sql);
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}
} // namespace

class EDIAppTest : public ::testing::Test {
protected:
    // The embedded default as scripts/run makes it, with three more systems: one beside it, one whose
    // database is of a prior release and one of a newer release. The driver manager reads odbc.ini once
    // per process, so every data source is there before the first connection.
    static void SetUpTestSuite() {
        const std::string folder = DatabaseSetup::DefaultDataFolder();
        for (const char* name : {"Local", "Second", "Old", "New", "Pc"})
            DatabaseSetup::CreateSqlite(folder, {name, "", DatabaseSetup::LoginName()});
        SetVersionRecord("Old", "0300004.0   NN");
        SetVersionRecord("New", "0500004.5   NN");
        SetVersionRecord("Pc", "0401004.1   NP ");
    }
};

TEST_F(EDIAppTest, StartsOnTheEmbeddedDefaultAndTheNextStartRestoresWhatTheExitStored) {
    RunOnceApp first;
    first.whileRunning = [](RunOnceApp& app) {
        CMainFrame* frame = app.GetMainFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->GetWindowText(), "Veltrane Client 4.1");
        CComboBox& selector = frame->GetSystemSelector();
        std::vector<std::string> systems;
        for (int i = 0; i < selector.GetCount(); ++i) {
            std::string name;
            selector.GetLBText(i, name);
            systems.push_back(name);
        }
        std::sort(systems.begin(), systems.end());
        EXPECT_EQ(systems, (std::vector<std::string>{"Local", "New", "Old", "Pc", "Second"}));
        std::string selected;
        EXPECT_TRUE(frame->GetSelectedProject(selected)); // the first system when nothing was stored

        CToolBar& navigator = frame->GetNavigatorBar();
        EXPECT_EQ(navigator.GetItemID(CMainFrame::kSystemSelectorButton), CMainFrame::kSystemSelectorId);
        EXPECT_EQ(navigator.GetButtonToolTip(0), "Setup");
        EXPECT_EQ(frame->GetStatusBar().GetPaneText(0), "Ready");
        EXPECT_FALSE(guitest::Screenshot(*frame, "vlclient_main_frame").empty());

        // What the user leaves behind: another system, a window of its own size.
        ASSERT_TRUE(frame->SelectProject("sec"));
        frame->SetMaximizeMainWindow(FALSE);
        frame->MoveWindow(40, 30, 600, 400);
        ui::ProcessPendingEvents();
    };
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_EQ(first.BoxTexts(), std::vector<std::string>{});

    const auto stored = ConfigRows("ObType, ObName FROM TAppState WHERE ObType = 11 ORDER BY ObName");
    EXPECT_EQ(stored, (std::vector<std::vector<std::string>>{
                          {"11", "AppState"}, {"11", "MainFrame"}, {"11", "MessageLog"}}));

    RunOnceApp second;
    second.whileRunning = [](RunOnceApp& app) {
        CMainFrame* frame = app.GetMainFrame();
        std::string selected;
        EXPECT_TRUE(frame->GetSelectedProject(selected));
        EXPECT_EQ(selected, "Second");
        EXPECT_FALSE(frame->IsZoomed());
        CRect rect;
        frame->GetWindowRect(&rect);
        EXPECT_EQ(rect.left, 40);
        EXPECT_EQ(rect.top, 30);
        EXPECT_EQ(rect.Width(), 600);
        EXPECT_EQ(rect.Height(), 400);
        // A window as large as the screen opens maximised next time.
        frame->MoveWindow(0, 0, 2000, 2000);
        ui::ProcessPendingEvents();
    };
    EXPECT_EQ(RunProgram(), 0);

    RunOnceApp third;
    third.whileRunning = [](RunOnceApp& app) { EXPECT_TRUE(app.GetMainFrame()->IsZoomed()); };
    EXPECT_EQ(RunProgram(), 0);
}

// The failed start takes its main window with it and leaves nothing behind: once the database is
// mended, the next start in the same process runs (its connect dialog among the first things).
TEST_F(EDIAppTest, AConfigurationDatabaseOfAnotherReleaseEndsTheStartNonZero) {
    SetVersionRecord(kConfigDsn, "0300004.0   NN");
    RunOnceApp app;
    const int result = RunProgram();
    SetVersionRecord(kConfigDsn, kCurrentVersion);
    ui::ProcessPendingEvents();

    EXPECT_EQ(result, 1);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    const std::vector<std::string> texts = app.BoxTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(StartsWith(texts[0], "12106 - The \"Config41\" database is intended for a prior release"))
        << texts[0];
    EXPECT_EQ(texts[1], "12004 - Failed to initialize the application.");

    RunOnceApp next;
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_EQ(next.BoxTexts(), std::vector<std::string>{});
}

// A system's data source where the configuration's belongs: its database carries a version record of this
// release too, yet the start stops before the fix-pack update writes its marks into it.
TEST_F(EDIAppTest, AStartOnASystemsDataSourceStopsBeforeItWritesAnything) {
    const std::string file = DatabaseSetup::DefaultDataFolder() + "/Second.db";
    const std::string before = FileBytes(file);
    RunOnceApp app;
    EXPECT_EQ(RunProgram({"Second"}), 1);
    const std::vector<std::string> texts = app.BoxTexts();
    ASSERT_EQ(texts.size(), 2u) << ::testing::PrintToString(texts);
    EXPECT_TRUE(StartsWith(texts[0], "12109 - The data source \"Second\" with the qualifier \"\" holds no VL "
                                     "Client configuration database: its table TLogicalDB cannot be read"))
        << texts[0];
    EXPECT_EQ(texts[1], "12004 - Failed to initialize the application.");
    EXPECT_EQ(FileBytes(file), before);
}

TEST_F(EDIAppTest, SystemsOpenOnceAndOnlyAtThisRelease) {
    RunOnceApp app;
    app.whileRunning = [](RunOnceApp& app) {
        CEDILogicalDB* config = app.GetConfigAgent().GetConfigDB();
        EXPECT_EQ(app.OpenSystem(kConfigDsn), config);

        CEDILogicalDB* local = app.OpenSystem("Local");
        ASSERT_NE(local, nullptr);
        EXPECT_EQ(app.OpenSystem("Local"), local);
        EXPECT_EQ(app.GetAppState().CountObjects(CAppState::kindSystem, "Local"), 1);
        ASSERT_TRUE(app.GetMainFrame()->SelectProject("Local"));
        EXPECT_EQ(app.OpenSystem(""), local); // the system selected in the main frame

        // A PC database gets the fix-pack update of its transaction store and map-report view once.
        app.boxes->shown.clear();
        ASSERT_NE(app.OpenSystem("Pc"), nullptr);
        EXPECT_EQ(app.BoxTexts(), std::vector<std::string>{});
        CDatabase pc;
        pc.OpenEx("DSN=Pc");
        EXPECT_EQ(QueryRows(pc, "SELECT SYSDATA FROM EDIPSVL WHERE SYSKEY = 'V'"),
                  std::vector<std::vector<std::string>>{{"0401004.1   NPB"}});

        struct Case {
            const char* system;
            const char* messageStart;
        };
        const Case refused[] = {
            {"Old",
             "The \"Old\" database is intended for a prior release of the VL Client application.  The "
             "VL Client application is at release 4.1.  The database is at release 4.0.  You must upgrade"},
            {"New", "The \"New\" database is intended for a newer release"},
            {"Missing", "Failed to open \"Missing\" system.  Error accessing configuration database."},
        };
        for (const Case& c : refused) {
            app.boxes->shown.clear();
            EXPECT_EQ(app.OpenSystem(c.system), nullptr) << c.system;
            ASSERT_EQ(app.boxes->shown.size(), 1u) << c.system;
            EXPECT_NE(app.boxes->shown[0].text.find(c.messageStart), std::string::npos)
                << app.boxes->shown[0].text;
            EXPECT_EQ(app.GetAppState().CountObjects(CAppState::kindSystem, c.system), 0) << c.system;
        }
        EXPECT_EQ(app.GetDocTemplate(3), nullptr);
        EXPECT_EQ(app.GetClipboardFormat(), app.GetClipboardFormat());
        EXPECT_NE(app.GetClipboardFormat(), 0u);
    };
    EXPECT_EQ(RunProgram(), 0);
}

TEST_F(EDIAppTest, HelpMenuGetsTheLinksOnceAndTheirCommandsOpenTheAddresses) {
    std::vector<std::string> opened;
    SetUrlHandler([&opened](const std::string& url) {
        opened.push_back(url);
        return url.find("broken") == std::string::npos;
    });
    RunOnceApp app;
    app.whileRunning = [](RunOnceApp& app) {
        const std::vector<std::pair<std::string, std::string>> keys = {
            {"WebItem.0", "Home"},   {"WebURL.0", "https://veltrane.example/"},
            {"WebItem.1", "Broken"}, {"WebURL.1", "https://broken.example/"},
            {"XMLItem.0", "W3C"},    {"XMLURL.0", "https://w3c.example/"},
            {"XMLId.0", "32743"},
        };
        for (const auto& [key, value] : keys)
            app.WriteProfileString(key.rfind("Web", 0) == 0 ? "Web" : "XML", key, value);

        CMainFrame* frame = app.GetMainFrame();
        CMenu* menuBar = frame->GetMenu();
        ASSERT_NE(menuBar, nullptr);
        CMenu* help = menuBar->GetSubMenu(menuBar->GetMenuItemCount() - 1);
        for (int shown = 0; shown < 2; ++shown)
            frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(help), 2);
        // Contents, Search, How to Use, separator, web popup, separator, XML link, separator, About.
        ASSERT_EQ(help->GetMenuItemCount(), 9);
        std::string text;
        help->GetMenuString(4, text, MF_BYPOSITION);
        EXPECT_EQ(text, "Veltrane on the Web");
        EXPECT_EQ(help->GetSubMenu(4)->GetMenuItemID(1), 32707u);
        EXPECT_EQ(help->GetMenuItemID(6), 32743u);
        EXPECT_EQ(help->GetMenuItemID(8), UINT(ID_APP_ABOUT));

        frame->SendMessage(WM_COMMAND, 32743);
        frame->SendMessage(WM_COMMAND, 32706);
        app.boxes->shown.clear();
        frame->SendMessage(WM_COMMAND, 32707);
        ASSERT_EQ(app.boxes->shown.size(), 1u);
        EXPECT_EQ(app.boxes->shown[0].text, "12051 - Unable to start the browser.  Error code is 31. ");
    };
    EXPECT_EQ(RunProgram(), 0);
    SetUrlHandler(nullptr);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://w3c.example/", "https://veltrane.example/",
                                                "https://broken.example/"}));
}

TEST_F(EDIAppTest, CancellingTheSavePromptAtExitStoresNothingAndKeepsTheProgramRunning) {
    RunOnceApp app;
    app.whileRunning = [](RunOnceApp& app) {
        auto* docTemplate = new CMultiDocTemplate(4, RUNTIME_CLASS(UnsavedDoc), RUNTIME_CLASS(CMDIChildWnd),
                                                  RUNTIME_CLASS(UnsavedView));
        app.AddDocTemplate(docTemplate);
        CDocument* document = docTemplate->CreateNewDocument();
        docTemplate->AddDocument(document);
        CFrameWnd* child = docTemplate->CreateNewFrame(document, nullptr);
        ASSERT_NE(child, nullptr);
        docTemplate->InitialUpdateFrame(child, document, TRUE);
        document->SetModifiedFlag(TRUE);

        const auto before = ConfigRows("COUNT(*) FROM TAppState");
        app.boxes->Answer(IDCANCEL);
        app.m_pMainWnd->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
        EXPECT_NE(app.m_pMainWnd, nullptr);
        ASSERT_FALSE(app.boxes->shown.empty());
        EXPECT_NE(app.boxes->shown.back().text.find("Save changes"), std::string::npos);
        EXPECT_EQ(ConfigRows("COUNT(*) FROM TAppState"), before);
        document->SetModifiedFlag(FALSE);
    };
    EXPECT_EQ(RunProgram(), 0);
}

// The prompt of the menu item under the mouse or the keyboard's highlight stands in the status bar while
// the menu is open. Once the command it started has ended, or the menu closed without one, the bar says
// "Ready" again, also where a command had left a note there before (the number of a help topic, which
// used to come back under every later prompt).
TEST_F(EDIAppTest, AMenuItemsPromptAndAnEarlierNoteGoWhenTheMenuCloses) {
    constexpr int kViewMenu = 1;
    constexpr int kHelpMenu = 2;
    constexpr UINT kNavigatorBar = 32776;
    constexpr const char* kNavigatorBarItem = "&Navigator Bar";
    const std::string prompt = LoadString(kNavigatorBar).substr(0, LoadString(kNavigatorBar).find('\n'));
    ASSERT_FALSE(prompt.empty());
    struct Way {
        const char* label;
        void (*point)();
        void (*choose)();
        bool runs;
    };
    const Way ways[] = {
        {"keys", [] { ui::PressKeyInOpenMenu(VK_DOWN); }, [] { ui::PressKeyInOpenMenu(VK_RETURN); }, true},
        {"mouse", [] { ui::PointAtMenuItem(kNavigatorBarItem); },
         [] { ui::PointAtMenuItem(kNavigatorBarItem, true); }, true},
        {"escape", [] { ui::PointAtMenuItem(kNavigatorBarItem); }, [] { ui::PressKeyInOpenMenu(VK_ESCAPE); },
         false},
    };
    RunOnceApp app;
    app.whileRunning = [&](RunOnceApp& app) {
        CMainFrame* frame = app.GetMainFrame();
        CStatusBar& status = frame->GetStatusBar();
        ClickSplashAway();
        for (const Way& way : ways) {
            SCOPED_TRACE(way.label);
            // Help without a page shows the topic's number where the user looks.
            ASSERT_TRUE(ui::OpenMenuAsUser(*frame, kHelpMenu));
            EXPECT_TRUE(ui::PointAtMenuItem("&Contents", true));
            ui::ProcessPendingEvents();
            EXPECT_TRUE(StartsWith(status.GetShownMessage(), "Help topic ")) << status.GetShownMessage();

            const BOOL barShown = frame->GetNavigatorBar().IsWindowVisible();
            ASSERT_TRUE(ui::OpenMenuAsUser(*frame, kViewMenu));
            way.point();
            EXPECT_EQ(ui::HighlightedMenuItem(), kNavigatorBarItem);
            EXPECT_EQ(status.GetShownMessage(), prompt);
            way.choose();
            ui::ProcessPendingEvents();
            EXPECT_EQ(frame->GetNavigatorBar().IsWindowVisible(), way.runs ? !barShown : barShown);
            EXPECT_EQ(status.GetShownMessage(), "Ready");
            guitest::Screenshot(*frame, std::string("vlclient_status_after_menu_") + way.label);
        }
    };
    EXPECT_EQ(RunProgram(), 0);
}

TEST_F(EDIAppTest, PreferencesFromTheMainFrameOpenOnTheSelectedSystem) {
    RunOnceApp app;
    app.whileRunning = [](RunOnceApp& app) {
        CMainFrame* frame = app.GetMainFrame();
        ASSERT_TRUE(frame->SelectProject("Local"));
        std::string caption;
        ScriptedDialogs scripts;
        scripts.On(CPreferencesDlg::kTemplateId, [&caption](CWnd& dialog) {
            caption = dialog.GetDlgItemText(CPreferencesDlg::kColorCaption);
            dialog.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
        });
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(32772), 0), 0);
        EXPECT_EQ(scripts.opened, std::vector<UINT>{CPreferencesDlg::kTemplateId});
        EXPECT_EQ(caption, "Color of Local System");
        EXPECT_EQ(app.BoxTexts(), std::vector<std::string>{});
    };
    EXPECT_EQ(RunProgram(), 0);
}
