// Map rules in the running program, on data transformation maps the map fixture wrote: a rule made from the
// "Trading Partner" list window (map, process, active, exits) and stored; a second active rule of the same
// combination switches the first off in its own save; the rule copied through its copy dialog; a partner
// copied with its usages and rules. The stored rows are compared after each step.
#include "editor/CtlText.h"
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "partner/CopyRuleUsageDlg.h"
#include "partner/CopyTPDlg.h"
#include "partner/TPRuleUsgTabPageGen.h"
#include "partner/UsageExitPages.h"
#include "platform/grid/GridTestDriver.h"
#include "platform/odbc/Database.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowMessages.h"
#include "shell/EDIApp.h"
#include "shell/EDIListTabPage.h"
#include "shell/EDIListTabView.h"
#include "shell/MainFrame.h"
#include "tests/core/SchemaProbe.h"
#include "tests/partner/PartnerAppDriver.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/FreshSystem.h"
#include "tests/shell/RunningApp.h"
#include "tests/shell/SplashClick.h"
#include "tests/support/MapFixture.h"
#include "tests/support/PartnerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace partnerapp;
using G = CTPRuleUsgTabPageGen;

TextRows Rules() {
    return StoredRows(
        "SELECT MAPID, PROCESS, SENDTPID, RECVTPID, SYNTAX, DOCID, DICTID, ACTIVE, PRETRANEXIT, "
        "INBGRPENCKY FROM EDIRULE ORDER BY MAPID, PROCESS, SENDTPID");
}

// A new rule from the list window: the map, the process, active, the pre-translation exit and a key name.
void MakeRule(CEDIApp& app, const std::string& map, const std::string& key) {
    CEDIEditTabView* editor = EditorFrom(app, kRulesTab, CEDIObManager::actionNew);
    ASSERT_NE(editor, nullptr);
    auto* page = dynamic_cast<G*>(editor->GetPage(0));
    ASSERT_NE(page, nullptr);
    DropDown(*page, G::kMapList);
    Pick(*page, G::kMapList, map);
    Type(*page, G::kProcessEdit, "P1");
    page->GetDlgItem(G::kActivateCheck)->SendMessage(BM_CLICK);
    ASSERT_TRUE(editor->SelectPage(1));
    ui::ProcessPendingEvents();
    auto* exits = dynamic_cast<CTPRuleUsgTabPageExits*>(editor->GetPage(1));
    ASSERT_NE(exits, nullptr);
    DropDown(*exits, 2364);
    Pick(*exits, 2364, "PRE1");
    Type(*exits, 2365, key);
    ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE));
    editor->GetParentFrame()->SendMessage(WM_CLOSE);
    ui::ProcessPendingEvents();
}

class RuleUsagesAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto system = FreshSqliteSystem(kSystem);
        CDatabase& db = *system;
        // Two maps on the same base document, so that their rules for one process share a combination.
        MapFixture maps(db, "");
        for (const char* map : {"DTMAP1", "DTMAP2"}) {
            maps.Header(map, false);
            maps.Document(map, 0, "S", 1, "E", "X12V4010", "850");
        }
        PartnerFixture partners(db, "", false);
        partners.WritePartners({{"P1", 'E', "ZZ", "P1ID"}, {"APP", 'A'}});
        partners.WriteSendUsages({{"ID1", "SM1", "F1", "P1", "APP", 'Y'}});
        partners.WriteRules({{"DTMAP2", "", "P1", "APP", 'Y', 'T', "X12V4010", "850", "edi"}});
        db.ExecuteSQL(
            "INSERT INTO EDIPSAD (LOGPGNM, LOGLOCK, ADUEPRE, ADUEPST) VALUES ('PRE1', '', 'Y', 'N')");
        db.Close();
    }
};

TEST_F(RuleUsagesAppTest, RulesAreMadeSwitchedCopiedAndTravelWithACopiedPartner) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        ClickSplashAway();

        MakeRule(app, "DTMAP1", "key1");
        EXPECT_EQ(Rules(), (TextRows{{"DTMAP1", "P1", "", "", "edi", "850", "X12V4010", "Y", "PRE1", "KEY1"},
                                     {"DTMAP2", "", "P1", "APP", "edi", "850", "X12V4010", "Y", "", ""}}))
            << ::testing::PrintToString(app.BoxTexts());

        // The second active rule for P1 switches the first off.
        MakeRule(app, "DTMAP2", "key2");
        EXPECT_EQ(Rules(),
                  (TextRows{{"DTMAP1", "P1", "", "", "edi", "850", "X12V4010", "N", "PRE1", "KEY1"},
                            {"DTMAP2", "", "P1", "APP", "edi", "850", "X12V4010", "Y", "", ""},
                            {"DTMAP2", "P1", "", "", "edi", "850", "X12V4010", "Y", "PRE1", "KEY2"}}))
            << ::testing::PrintToString(app.BoxTexts());

        // The first rule copied for another process; it keeps its (inactive) state.
        ScriptedDialogs scripts;
        scripts.On(CCopyRuleUsageDlg::kTemplateId, [](CWnd& dialog) {
            EXPECT_EQ(dialog.GetDlgItemText(CCopyRuleUsageDlg::kProcessEdit), "P1");
            Type(dialog, CCopyRuleUsageDlg::kProcessEdit, "P9");
            EXPECT_TRUE(PressOk(dialog));
        });
        CEDIListTabView* list = ListOn(app, kRulesTab);
        ASSERT_NE(list, nullptr);
        list->RunAction(CEDIObManager::actionCopy);
        ui::ProcessPendingEvents();
        EXPECT_EQ(StoredRows("SELECT MAPID, PROCESS, ACTIVE, PRETRANEXIT FROM EDIRULE WHERE PROCESS = 'P9'"),
                  (TextRows{{"DTMAP1", "P9", "N", "PRE1"}}))
            << ::testing::PrintToString(app.BoxTexts());

        // The partner copied with its usages and rules: the copies name NEW and are inactive.
        scripts.On(CCopyTPDlg::kTemplateId, [](CWnd& dialog) {
            Type(dialog, CCopyTPDlg::kNicknameEdit, "new");
            Type(dialog, CCopyTPDlg::kInterchangeIdEdit, "NEWID");
            dynamic_cast<CButton&>(*dialog.GetDlgItem(CCopyTPDlg::kCopyUsagesBox)).SetCheck(1);
            EXPECT_TRUE(PressOk(dialog));
        });
        list = ListOn(app, kPartnersTab);
        ASSERT_NE(list, nullptr);
        // The rows are listed by nickname: APP, P1.
        gridtest::Click(list->GetListPage(kPartnersTab)->GetGrid(), 2, 1);
        ui::ProcessPendingEvents();
        list->RunAction(CEDIObManager::actionCopy);
        ui::ProcessPendingEvents();
        EXPECT_EQ(StoredRows("SELECT TPNICKN, INTID FROM EDIPSTP ORDER BY TPNICKN"),
                  (TextRows{{"APP", ""}, {"NEW", "NEWID"}, {"P1", "P1ID"}}))
            << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(StoredRows("SELECT INTPID, TPNICKNM, APPLTPID, ACTIVE FROM EDITPST ORDER BY TPNICKNM"),
                  (TextRows{{"ID1", "NEW", "APP", "N"}, {"ID1", "P1", "APP", "Y"}}));
        EXPECT_EQ(StoredRows("SELECT MAPID, SENDTPID, RECVTPID, ACTIVE FROM EDIRULE WHERE PROCESS = '' "
                             "ORDER BY SENDTPID"),
                  (TextRows{{"DTMAP2", "NEW", "APP", "N"}, {"DTMAP2", "P1", "APP", "Y"}}));
        guitest::Screenshot(*app.GetMainFrame(), "partner-rules-end-to-end");
    };
    EXPECT_EQ(RunProgram(), 0);
}

} // namespace
