// A server restart in the running program, with the system and the configuration on the same PostgreSQL
// server (a server of the test's own): the user has the Trading Partner list open, the server stops, F5 asks
// to reconnect, the reconnect fails until the server is back and Retry then brings the list back. After that
// the configuration comes back as well (asked once, as the system was), and opening, saving and closing an
// editor reads and writes the per-user state, the displayed labels and the message log without an error
// until the program ends.
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "partner/TPTabPages.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Seams.h"
#include "platform/base/StringTable.h"
#include "platform/odbc/Database.h"
#include "platform/ui/UiTestDriver.h"
#include "services/MessageLog.h"
#include "shell/EDIApp.h"
#include "tests/partner/PartnerAppDriver.h"
#include "tests/shell/FreshPostgresSystem.h"
#include "tests/shell/RunningApp.h"
#include "tests/shell/SplashClick.h"
#include "tests/support/PartnerFixture.h"
#include "tests/support/ScratchDatabase.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace partnerapp;

constexpr UINT kLoggedOnly = 990201;
constexpr std::array kTestStrings = {StringEntry{kLoggedOnly, "0,3,1,0,Logged: %s"}};
constexpr int kUserPage = 5;
constexpr int kCommentEdit = 1404;

// Stops the test's server as an administrator stops it, and starts it again once; started again at the
// latest when the guard goes, so that a failed test leaves the server running for its clean-up.
class HaltedServer {
public:
    HaltedServer() : m_halted(Run("halt")) {}
    ~HaltedServer() { Resume(); }
    HaltedServer(const HaltedServer&) = delete;
    HaltedServer& operator=(const HaltedServer&) = delete;

    bool IsHalted() const { return m_halted; }
    bool WasResumed() const { return m_resumed; }
    void Resume() {
        if (m_halted && !m_resumed) {
            m_resumed = true;
            m_halted = !Run("resume");
        }
    }

private:
    static bool Run(const char* action) {
        const char* state = std::getenv("VL_PG_STATE");
        const std::string command = std::string("bash '") + VL_SOURCE_DIR + "/tests/support/pg_cluster.sh' " +
                                    action + " '" + (state ? state : "") + "'";
        return std::system(command.c_str()) == 0;
    }

    bool m_halted;
    bool m_resumed = false;
};

// The user at the screen from the moment the server stops: the reconnect that fails while the server is down
// is retried once the server is back; every other box offering Retry is cancelled (Retry there could loop),
// and every other box is answered with its default button. Records the texts.
class UserAtTheScreen : public IMessageBoxSink {
public:
    explicit UserAtTheScreen(HaltedServer& server) : m_server(server), m_previous(GetMessageBoxSink()) {
        SetMessageBoxSink(this);
    }
    ~UserAtTheScreen() override { SetMessageBoxSink(m_previous); }
    UserAtTheScreen(const UserAtTheScreen&) = delete;
    UserAtTheScreen& operator=(const UserAtTheScreen&) = delete;

    int ShowMessageBox(const std::string& text, const std::string&, UINT style, UINT) override {
        texts.push_back(text);
        if ((style & MB_TYPEMASK) != MB_RETRYCANCEL)
            return DefaultAnswer(style);
        if (text.starts_with("12170 - ") && !m_server.WasResumed()) {
            m_server.Resume();
            return IDRETRY;
        }
        return IDCANCEL;
    }

    std::vector<std::string> texts;

private:
    HaltedServer& m_server;
    IMessageBoxSink* m_previous;
};

class ServerRestartAppTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StringTable::Install(kTestStrings); }

    void SetUp() override {
        std::string whyNot;
        m_server = FreshPostgresSystem::Create(kSystem, whyNot);
        if (!m_server) {
            if (MissingServerFails())
                FAIL() << whyNot;
            GTEST_SKIP() << whyNot;
        }
        CDatabase db;
        db.OpenEx(std::string("DSN=") + kSystem);
        PartnerFixture(db, m_server->Qualifier(), true)
            .WritePartners({{"P00001", 'E', "", "", "", ""}, {"P00002", 'E', "", "", "", ""}});
        db.Close();
        // The first user field's label, and no per-user state yet: what is there at the end was written
        // after the restart.
        Config("DELETE FROM " + ConfigTable("EDISCRN") + " WHERE SCREEN = 'TPUF'");
        Config("INSERT INTO " + ConfigTable("EDISCRN") +
               " (KEYNAME, DATA, SCREEN, LOGLOCK) VALUES ('TPUSER1', 'Region', 'TPUF', '')");
        Config("DELETE FROM " + ConfigTable("TAppState"));
    }

    std::string ConfigTable(const std::string& table) const {
        return m_server->ConfigQualifier() + "." + table;
    }

    void Config(const std::string& sql) const {
        CDatabase db;
        db.OpenEx(std::string("DSN=") + kConfigDsn);
        db.ExecuteSQL(sql);
        db.Close();
    }

    TextRows ConfigRows(const std::string& sql) const {
        CDatabase db;
        db.OpenEx(std::string("DSN=") + kConfigDsn);
        TextRows rows = QueryRows(db, sql);
        db.Close();
        return rows;
    }

    std::unique_ptr<FreshPostgresSystem> m_server;
};

TEST_F(ServerRestartAppTest, AfterTheServerIsBackTheConfigurationIsReadAndWrittenAgain) {
    RunningApp<CEDIApp> app;
    // From the stop to the program's end.
    std::unique_ptr<HaltedServer> server;
    std::unique_ptr<UserAtTheScreen> user;
    std::size_t listBack = 0; // the boxes shown until the list came back
    app.whileRunning = [&](RunningApp<CEDIApp>& app) {
        ClickSplashAway();
        CEDIListTabView* list = ListOn(app, kPartnersTab);
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
        const int rows = list->GetListPage(kPartnersTab)->GetGrid().GetRowCount();

        server = std::make_unique<HaltedServer>();
        ASSERT_TRUE(server->IsHalted());
        user = std::make_unique<UserAtTheScreen>(*server);
        ui::PressKey(*list, VK_F5);
        ui::ProcessPendingEvents();
        ASSERT_TRUE(server->WasResumed()) << ::testing::PrintToString(user->texts);
        ASSERT_FALSE(server->IsHalted());
        ASSERT_GE(user->texts.size(), 2u);
        EXPECT_TRUE(user->texts.front().starts_with("11208 - A connection to the \"\"SYS1\"\" system"))
            << user->texts.front();
        EXPECT_TRUE(user->texts.back().starts_with("12170 - ")) << user->texts.back();
        EXPECT_EQ(list->GetListPage(kPartnersTab)->GetGrid().GetRowCount(), rows)
            << "the list did not come back";
        listBack = user->texts.size();

        // An editor opened, its user fields' page shown with the stored label, a field typed and saved, a
        // message logged, the editor closed.
        list->GetListPage(kPartnersTab)->GetGrid().SelectRows(1, 1, TRUE);
        list->RunAction(CEDIObManager::actionOpen);
        ui::ProcessPendingEvents();
        auto* editor = dynamic_cast<CEDIEditTabView*>(ActiveView(app));
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(user->texts);
        CEDIEditTabPage* page = ShownPage(*editor, kUserPage);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetDlgItemText(CTPTabPageUser::kLabelOrder[0]), "Region");
        ui::TypeText(*page->GetDlgItem(kCommentEdit), "north");
        EXPECT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE));
        app.GetMessageLog().ReportMessage("restart", 1, kLoggedOnly, "after the restart");
        EXPECT_TRUE(app.GetMessageLog().IsLogEnabled());
        editor->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
    };
    EXPECT_EQ(RunProgram(m_server->ProgramWords()), 0);
    ASSERT_NE(user, nullptr);

    // The configuration's connection was lost as well: the user is asked once to reconnect it, as for the
    // system, and nothing fails after that, the exit included.
    const std::vector<std::string> afterTheList(user->texts.begin() + std::ptrdiff_t(listBack),
                                                user->texts.end());
    EXPECT_EQ(afterTheList,
              (std::vector<std::string>{"11208 - A connection to the \"\"" + std::string(kConfigDsn) +
                                        "\"\" system has been lost.  Press OK to attempt to "
                                        "reconnect.\n"}));
    EXPECT_EQ(
        StoredRows("SELECT COMMENT1 FROM " + m_server->Qualifier() + ".EDIPSTP WHERE TPNICKN = 'P00001'"),
        (TextRows{{"north"}}));
    EXPECT_EQ(ConfigRows("SELECT Location, Msg FROM " + ConfigTable("TMsgLog") +
                         " WHERE MsgID = " + std::to_string(kLoggedOnly)),
              (TextRows{{"1", std::to_string(kLoggedOnly) + " - Logged: after the restart"}}));
    // The state of every window and service, all of it written after the restart: the editor's view when it
    // closed, the list window, the main frame, the application state and the message service at the end.
    EXPECT_EQ(
        ConfigRows("SELECT ObType, ObName FROM " + ConfigTable("TAppState") + " ORDER BY ObType, ObName"),
        (TextRows{{"1", "Trading Partner"},
                  {"2", "Trading Partners"},
                  {"11", "AppState"},
                  {"11", "MainFrame"},
                  {"11", "MessageLog"},
                  {"12", "Trading Partner"}}));
}

} // namespace
