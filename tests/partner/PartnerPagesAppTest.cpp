// Trading partners in the running program: a partner created from the "Trading Partner" list window opens
// on its General page as an EDI partner without its network options and control numbers, follows the
// control-number rule as the user types, and is stored with the typed nickname; the Usages command of a
// stored partner opens its send usages, receive usages and map rules.
#include "editor/CtlText.h"
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/Query.h"
#include "partner/ContTabPageComment.h"
#include "partner/ContTabPageGeneral.h"
#include "partner/ProfTPTabPageGeneral.h"
#include "platform/odbc/Database.h"
#include "platform/ui/Button.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowMessages.h"
#include "shell/EDIApp.h"
#include "shell/EDIListDoc.h"
#include "shell/EDIListTabPage.h"
#include "shell/EDIListTabView.h"
#include "shell/ListDocSection.h"
#include "shell/MainFrame.h"
#include "shell/SplashWnd.h"
#include "tests/core/SchemaProbe.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/RunningApp.h"
#include "tests/support/PartnerFixture.h"
#include "tests/support/TestEnvironment.h"
#include "tools/schema/DatabaseSetup.h"
#include "tools/schema/OdbcIniRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* kSystem = "SYS1";
constexpr int kPartnerKind = 200;
constexpr int kPartnersTab = 0;
constexpr int kContactsTab = 1;
using TextRows = std::vector<std::vector<std::string>>;
using Page = CProfTPTabPageGeneral;

TextRows StoredRows(const std::string& sql) {
    CDatabase db;
    db.OpenEx(std::string("DSN=") + kSystem);
    TextRows rows = QueryRows(db, sql);
    db.Close();
    return rows;
}

CView* ActiveView(CEDIApp& app) {
    CMDIChildWnd* child = app.GetMainFrame()->MDIGetActive();
    return child != nullptr ? child->GetActiveView() : nullptr;
}

bool Enabled(CWnd& page, int id) {
    return page.GetDlgItem(id) != nullptr && page.GetDlgItem(id)->IsWindowEnabled();
}

bool Checked(CWnd& page, int id) {
    auto* button = dynamic_cast<CButton*>(page.GetDlgItem(id));
    return button != nullptr && button->GetCheck() == BST_CHECKED;
}

class PartnerPagesAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove_all(DatabaseSetup::DefaultDataFolder());
        DatabaseSetup::CreateSqlite(DatabaseSetup::DefaultDataFolder(),
                                    {kSystem, "", DatabaseSetup::LoginName()}, UserOdbcIniPath());
        CDatabase db;
        db.OpenEx(std::string("DSN=") + kSystem);
        PartnerFixture writer(db, "", false);
        writer.WriteSized(PartnerFixture::kTestSize);
        db.Close();
    }
};

TEST_F(PartnerPagesAppTest, ANewPartnerIsTypedOnItsGeneralPageAndStored) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        ASSERT_TRUE(app.OpenListWindowForObject(kSystem, "Trading Partner"));
        ui::ProcessPendingEvents();
        auto* list = dynamic_cast<CEDIListTabView*>(ActiveView(app));
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_TRUE(list->SelectPage(kPartnersTab));
        ui::ProcessPendingEvents();
        list->RunAction(CEDIObManager::actionNew);
        ui::ProcessPendingEvents();
        auto* editor = dynamic_cast<CEDIEditTabView*>(ActiveView(app));
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        auto* page = dynamic_cast<Page*>(editor->GetPage(0));
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(Checked(*page, Page::kEdiRadio));
        EXPECT_FALSE(Enabled(*page, Page::kOptionsButton));
        EXPECT_FALSE(Enabled(*page, Page::kControlNumbersButton));
        EXPECT_TRUE(Enabled(*page, Page::kNicknameEdit));
        guitest::Screenshot(*app.GetMainFrame(), "partner_general_152_new");

        // The user clicks the splash window away; a key typed while it is up only takes it away.
        MSG click{};
        click.message = WM_LBUTTONDOWN;
        CSplashWnd::PreTranslateAppMessage(&click);
        ui::ProcessPendingEvents();
        // The control-number button follows the type and the interchange address as they are typed.
        page->GetDlgItem(Page::kBothRadio)->SendMessage(BM_CLICK);
        EXPECT_TRUE(Enabled(*page, Page::kControlNumbersButton));
        page->GetDlgItem(Page::kEdiRadio)->SendMessage(BM_CLICK);
        EXPECT_FALSE(Enabled(*page, Page::kControlNumbersButton));
        ui::TypeText(*page->GetDlgItem(Page::kQualifierEdit), "zz");
        EXPECT_FALSE(Enabled(*page, Page::kControlNumbersButton));
        ui::TypeText(*page->GetDlgItem(Page::kInterchangeIdEdit), "123");
        EXPECT_TRUE(Enabled(*page, Page::kControlNumbersButton));

        ui::TypeText(*page->GetDlgItem(Page::kNicknameEdit), "new1");
        page->GetDlgItem(Page::kDescriptionEdit)->SetWindowText("A new partner");
        page->GetDlgItem(Page::kAccountEdit)->SetWindowText("  ACC");
        ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE))
            << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(
            StoredRows("SELECT TPNICKN, DESCRIPT, TPTYPE, INTQUAL, INTID, ACCTID, "
                       "COALESCE(TPGCTLNO, ''), COALESCE(TPTCTLNO, '') FROM EDIPSTP WHERE TPNICKN = 'NEW1'"),
            (TextRows{{"NEW1", "A new partner", "E", "ZZ", "123", "ACC", "", ""}}));
        // Once stored its nickname is its key.
        EXPECT_FALSE(Enabled(*page, Page::kNicknameEdit));
        editor->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
    };
    EXPECT_EQ(RunProgram(), 0);
}

TEST_F(PartnerPagesAppTest, ANewContactIsTypedOnItsTwoPagesAndStored) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        ASSERT_TRUE(app.OpenListWindowForObject(kSystem, "Trading Partner"));
        ui::ProcessPendingEvents();
        auto* list = dynamic_cast<CEDIListTabView*>(ActiveView(app));
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_TRUE(list->SelectPage(kContactsTab));
        ui::ProcessPendingEvents();
        list->RunAction(CEDIObManager::actionNew);
        ui::ProcessPendingEvents();
        auto* editor = dynamic_cast<CEDIEditTabView*>(ActiveView(app));
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_EQ(editor->GetPageCount(), 2);
        auto* general = dynamic_cast<CContTabPageGeneral*>(editor->GetPage(0));
        auto* comments = dynamic_cast<CContTabPageComment*>(editor->GetPage(1));
        ASSERT_NE(general, nullptr);
        ASSERT_NE(comments, nullptr);
        MSG click{};
        click.message = WM_LBUTTONDOWN;
        CSplashWnd::PreTranslateAppMessage(&click);
        ui::ProcessPendingEvents();
        // Contact names keep the case they are typed in.
        ui::TypeText(*general->GetDlgItem(CContTabPageGeneral::kNameEdit), "Ann Smith");
        const struct {
            int id;
            const char* text;
        } typed[] = {{1430, "Buyer"}, {1434, "Springfield"}, {1438, "555-0100"}, {1429, "ann@example.org"}};
        for (const auto& t : typed)
            general->GetDlgItem(t.id)->SetWindowText(t.text);
        guitest::Screenshot(*app.GetMainFrame(), "partner_contact_162");
        ASSERT_TRUE(editor->SelectPage(1));
        ui::ProcessPendingEvents();
        comments->GetDlgItem(CContTabPageComment::kTextEdit)->SetWindowText("Call mornings");
        ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE))
            << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(StoredRows("SELECT TPCONNM, TPCONTLE, TPCONCTY, TPCONPHN, TPCONEML, CMTTEXT FROM EDITPCT"),
                  (TextRows{{"Ann Smith", "Buyer", "Springfield", "555-0100", "ann@example.org",
                             "Call mornings"}}));
        EXPECT_FALSE(Enabled(*general, CContTabPageGeneral::kNameEdit));
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
        editor->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
    };
    EXPECT_EQ(RunProgram(), 0);
}

TEST_F(PartnerPagesAppTest, UsagesOfAPartnerOpenItsThreeLists) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        auto manager = std::make_unique<CEDIObManager>();
        const std::string key = PartnerFixture::PartnerName(1);
        ASSERT_TRUE(manager->Init(app.OpenSystem(kSystem), kPartnerKind, nullptr));
        ASSERT_TRUE(manager->InitSelectionKeys(nullptr, nullptr, FALSE));
        ASSERT_TRUE(manager->AddSelection({&key}));
        ASSERT_TRUE(manager->ShowUsages(FALSE)) << ::testing::PrintToString(app.BoxTexts());
        ui::ProcessPendingEvents();
        auto* view = dynamic_cast<CEDIListTabView*>(ActiveView(app));
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->GetPageCount(), 3);
        // The first partner is named by 20 send usages; the other lists show as their tab is chosen.
        EXPECT_EQ(view->GetListPage(0)->GetGrid().GetRowCount(), 20);
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
        guitest::Screenshot(*app.GetMainFrame(), "partner_usages_lists");
    };
    EXPECT_EQ(RunProgram(), 0);
}

} // namespace
