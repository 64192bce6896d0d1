// The system profile pages in the running program: a network profile created from the Setup list window
// and saved there is offered by a mailbox editor's Network ID list that was already open; a password typed
// into a new mailbox shows masked in the Setup list's Mailboxes tab.
#include "editor/CtlText.h"
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/Query.h"
#include "objmgr/QueryRow.h"
#include "partner/ProfMBTabPageGeneral.h"
#include "partner/ProfNPTabPageGeneral.h"
#include "platform/odbc/Database.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowMessages.h"
#include "shell/EDIApp.h"
#include "shell/EDIListDoc.h"
#include "shell/EDIListTabView.h"
#include "shell/ListDocSection.h"
#include "shell/MainFrame.h"
#include "tests/core/SchemaProbe.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/FreshSystem.h"
#include "tests/shell/RunningApp.h"
#include "tests/shell/SplashClick.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Runs the whole program against a fresh SQLite system and drives it through its own windows. Each
// test puts its steps in whileRunning, then calls RunProgram, which must end with 0. The steps
// open an editor from the Setup list, reach its first page by a cast, type or pick values and save
// through the document, without using a menu. ProcessPendingEvents follows the actions that open,
// close or refill windows, because the next step reads their outcome. Both tests rely on the
// NETOLD row that SetUp stores.
constexpr const char* kSystem = "SYS1";
constexpr int kMailboxesTab = 0;
constexpr int kNetworkProfilesTab = 1;

// Yields nullptr when no child window is open, so callers can cast the result directly and test
// just the outcome of the cast.
CView* ActiveView(CEDIApp& app) {
    CMDIChildWnd* child = app.GetMainFrame()->MDIGetActive();
    return child != nullptr ? child->GetActiveView() : nullptr;
}

// A new object's editor opened from the Setup list window's tab; nullptr when none opens.
CEDIEditTabView* NewFromSetupList(RunningApp<CEDIApp>& app, int tab) {
    if (!app.OpenListWindowForObject(kSystem, "Setup"))
        return nullptr;
    ui::ProcessPendingEvents();
    // The Setup list must be the active child here. Another kind of active view makes the cast
    // fail and is reported as nullptr rather than used as a list.
    auto* list = dynamic_cast<CEDIListTabView*>(ActiveView(app));
    if (list == nullptr || !list->SelectPage(tab))
        return nullptr;
    ui::ProcessPendingEvents();
    // The new object is of the kind shown on the selected tab, so the tab has to be chosen, and
    // its events handled, before the action runs.
    list->RunAction(CEDIObManager::actionNew);
    ui::ProcessPendingEvents();
    // A refused action leaves the list active. The list is no edit view, so the cast then gives
    // nullptr; callers print the message box texts to show why.
    return dynamic_cast<CEDIEditTabView*>(ActiveView(app));
}

// Reads the strings a combo box holds now, in list order. It does not drop the list down itself,
// so a caller wanting fresh entries sends CBN_DROPDOWN first.
std::vector<std::string> Entries(CWnd& page, int id) {
    std::vector<std::string> texts;
    auto* combo = dynamic_cast<CComboBox*>(page.GetDlgItem(id));
    // A missing control or one of another type skips the loop and yields an empty vector, which
    // then fails the caller's comparison instead of crashing.
    for (int i = 0; combo != nullptr && i < combo->GetCount(); ++i) {
        std::string text;
        combo->GetLBText(i, text);
        texts.push_back(text);
    }
    return texts;
}

class SystemProfilesAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto system = FreshSqliteSystem(kSystem);
        CDatabase& db = *system;
        // The one network stored before the program starts: the first test expects it as the sole
        // entry at first, the second picks it for its mailbox.
        db.ExecuteSQL("INSERT INTO EDIPSNP (NETID, LOGLOCK) VALUES ('NETOLD', '')");
        db.Close();
    }
};

TEST_F(SystemProfilesAppTest, ANetworkProfileCreatedInItsListIsOfferedToAnOpenMailbox) {
    RunningApp<CEDIApp> app;
    // An ASSERT that fails in here leaves just this lambda, not the test body, so the exit code of
    // RunProgram is still checked afterwards.
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        using Mailbox = CProfMBTabPageGeneral;
        CEDIEditTabView* mailboxEditor = NewFromSetupList(app, kMailboxesTab);
        ASSERT_NE(mailboxEditor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        auto* mailbox = dynamic_cast<Mailbox*>(mailboxEditor->GetPage(0));
        ASSERT_NE(mailbox, nullptr);
        // Sends the page the notification a combo box gives as its list opens, which is the moment
        // the page is expected to fetch its entries.
        mailbox->SendMessage(WM_COMMAND, MAKEWPARAM(Mailbox::kNetworkIDList, CBN_DROPDOWN), 0);
        ui::ProcessPendingEvents();
        EXPECT_EQ(Entries(*mailbox, Mailbox::kNetworkIDList), std::vector<std::string>{"NETOLD"});

        CEDIEditTabView* networkEditor = NewFromSetupList(app, kNetworkProfilesTab);
        ASSERT_NE(networkEditor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        // Two different editors must be open. If the second call handed back the mailbox editor,
        // the test would not show that an already open window picks up the new profile.
        ASSERT_NE(networkEditor, mailboxEditor);
        auto* network = dynamic_cast<CProfNPTabPageGeneral*>(networkEditor->GetPage(0));
        ASSERT_NE(network, nullptr);
        // The user clicks the splash window away; a key typed while it is up only takes it away.
        ClickSplashAway();
        // Typed in lower case but expected as NETNEW below, so the ID must be in upper case by the
        // time it is listed.
        ui::TypeText(*network->GetDlgItem(CProfNPTabPageGeneral::kNetworkIDEdit), "netnew");
        ASSERT_TRUE(networkEditor->GetDocument()->SaveObject(FALSE, FALSE))
            << ::testing::PrintToString(app.BoxTexts());
        ui::ProcessPendingEvents();

        // The same page object as before, neither closed nor reopened: a second drop-down alone
        // has to bring in the saved profile.
        mailbox->SendMessage(WM_COMMAND, MAKEWPARAM(Mailbox::kNetworkIDList, CBN_DROPDOWN), 0);
        ui::ProcessPendingEvents();
        EXPECT_EQ(Entries(*mailbox, Mailbox::kNetworkIDList), (std::vector<std::string>{"NETNEW", "NETOLD"}));
        // Refilling the list must not choose an entry for the user.
        EXPECT_EQ(mailbox->GetDlgItemText(Mailbox::kNetworkIDList), "");
    };
    EXPECT_EQ(RunProgram(), 0);
}

TEST_F(SystemProfilesAppTest, APasswordTypedIntoANewMailboxShowsMaskedInTheList) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        using Mailbox = CProfMBTabPageGeneral;
        CEDIEditTabView* editor = NewFromSetupList(app, kMailboxesTab);
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        auto* mailbox = dynamic_cast<Mailbox*>(editor->GetPage(0));
        ASSERT_NE(mailbox, nullptr);
        ClickSplashAway();
        ui::TypeText(*mailbox->GetDlgItem(Mailbox::kMailboxIDEdit), "box9");
        ui::TypeText(*mailbox->GetDlgItem(Mailbox::kPasswordEdit), "PASSWORD9");
        // A mailbox needs its network.
        mailbox->SendMessage(WM_COMMAND, MAKEWPARAM(Mailbox::kNetworkIDList, CBN_DROPDOWN), 0);
        ui::ProcessPendingEvents();
        auto* networks = dynamic_cast<CComboBox*>(mailbox->GetDlgItem(Mailbox::kNetworkIDList));
        ASSERT_NE(networks, nullptr);
        // FindStringExact gives a negative index when NETOLD is absent, and SetCurSel then returns
        // a negative value too, so this one check covers both calls.
        ASSERT_GE(networks->SetCurSel(networks->FindStringExact(-1, "NETOLD")), 0);
        ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE))
            << ::testing::PrintToString(app.BoxTexts());
        ui::ProcessPendingEvents();
        // With the editor closed, the Setup list becomes the active child again, which the
        // ActiveView call below depends on.
        editor->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();

        // The Setup list window the mailbox was made from shows the new row: the password as set, masked.
        auto* list = dynamic_cast<CEDIListTabView*>(ActiveView(app));
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->SelectPage(kMailboxesTab));
        ui::ProcessPendingEvents();
        CQuery* query = list->GetDocument()->GetSections()[kMailboxesTab]->GetQuery();
        ASSERT_NE(query, nullptr);
        // Cells of every row and selected column go into one flat vector, so the counts below hold
        // wherever the ID and password columns stand.
        std::vector<std::string> cells;
        for (const auto& row : query->GetRows())
            for (std::size_t i = 0; i < query->GetSelectedColumns().size(); ++i)
                cells.emplace_back(row->GetCell(i));
        EXPECT_EQ(std::count(cells.begin(), cells.end(), "BOX9"), 1) << ::testing::PrintToString(cells);
        EXPECT_EQ(std::count(cells.begin(), cells.end(), "PASSWORD9"), 0) << ::testing::PrintToString(cells);
        // The typed password has nine characters, the expected mask eight asterisks, so the mask
        // does not give away the length. One match also means that no other cell of the list is
        // masked.
        EXPECT_EQ(std::count(cells.begin(), cells.end(), "********"), 1) << ::testing::PrintToString(cells);
        guitest::Screenshot(*app.GetMainFrame(), "setup_mailboxes_password_masked");
    };
    EXPECT_EQ(RunProgram(), 0);
}

} // namespace
