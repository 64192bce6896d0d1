// Usages in the running program: a send usage made from the "Send Map Usages" list on every page (map,
// partners, validation level and switch, envelope with its profile, exit) and saved, then reopened with
// every page showing what was saved; a receive usage saved with a group-level acknowledgment type; a map
// rule's VL Options and Envelope Attributes saved. The stored rows are compared after each step.
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "partner/UsageEnvelopePages.h"
#include "partner/UsageExitPages.h"
#include "partner/UsageGeneralPages.h"
#include "partner/UsageVLOptionPages.h"
#include "platform/ui/Button.h"
#include "tests/partner/PartnerAppDriver.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/FreshSystem.h"
#include "tests/shell/RunningApp.h"
#include "tests/shell/SplashClick.h"
#include "tests/support/PartnerFixture.h"

#include "platform/ui/AcceleratorTemplate.h"
#include "platform/ui/MenuTestDriver.h"
#include "platform/ui/UiTestDriver.h"

#include <gtest/gtest.h>

namespace {

using namespace partnerapp;
using SG = CTPSendUsgTabPageGen;
using RG = CTPRecUsgTabPageGen;
// Drives the usage and rule editors in the running program as a user would and compares the table
// rows after each save. SetUp stores the partners, maps, standard, profile, validation table and
// exit that the pages offer. Each test hands its steps to whileRunning and starts them with
// RunProgram. Within an editor the steps select a page, pick or type values, go on to the next
// page and save once at the end, so values set on different pages must all reach the same row.
// Page pointers are valid just while their editor is open.
constexpr int kExitsPage = 1;
constexpr int kSendEnvelopePage = 2;
constexpr int kSendOptionsPage = 3;
constexpr int kRuleEnvelopePage = 2;
constexpr int kRuleOptionsPage = 3;

// Brings the page to the front and lets its events run before it is fetched. A page that cannot be
// selected and a page of another class both give nullptr, so callers assert once.
template <class Page> Page* Select(CEDIEditTabView& editor, int index) {
    if (!editor.SelectPage(index))
        return nullptr;
    ui::ProcessPendingEvents();
    return dynamic_cast<Page*>(editor.GetPage(index));
}

bool Checked(CWnd& page, int id) {
    // The cast is to a reference: a control of another type throws here instead of passing for an
    // unchecked box.
    return dynamic_cast<CButton&>(*page.GetDlgItem(id)).GetCheck() == BST_CHECKED;
}

void SaveAndClose(CEDIEditTabView& editor) {
    // EXPECT rather than ASSERT, so the editor is closed even after a failed save and does not
    // stay open in the steps that follow.
    EXPECT_TRUE(editor.GetDocument()->SaveObject(FALSE, FALSE));
    editor.GetParentFrame()->SendMessage(WM_CLOSE);
    ui::ProcessPendingEvents();
}

class UsagePagesAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto system = FreshSqliteSystem(kSystem);
        CDatabase& db = *system;
        PartnerFixture partners(db, "", false);
        // P1 takes the EDI side of the usages below and APP the application side.
        partners.WritePartners({{"P1", 'E', "ZZ", "P1ID"}, {"APP", 'A'}});
        partners.WriteRules({{"DTMAP1", "PR1", "", "", 'N'}});
        // The rows depend on each other: both maps name standard DX, whose envelope is X, and XP1
        // is the one profile of that envelope. SM1 also brings data format F1. Changing one of
        // these values changes what the pages offer and the rows expected below.
        for (const char* sql :
             {"INSERT INTO EDIMAPHEAD (MAPID, LOGLOCK, DESCRIPT, STDID, TRNID, DICTIONARYNAME, ADFID, "
              "MAPTYPE, "
              "MAPBASE) VALUES ('SM1', '', 'Send', 'DX', '850', '', 'F1', 'S', 'S')",
              "INSERT INTO EDIMAPHEAD (MAPID, LOGLOCK, DESCRIPT, STDID, TRNID, DICTIONARYNAME, ADFID, "
              "MAPTYPE, "
              "MAPBASE) VALUES ('RM1', '', 'Receive', 'DX', '850', '', '', 'R', 'S')",
              "INSERT INTO EDISTDSTH (STDID, LOGLOCK, ENVNAME) VALUES ('DX', '', 'X')",
              "INSERT INTO EDIPSXE (X12KEY, LOGLOCK) VALUES ('XP1', '')",
              "INSERT INTO EDIPSTD (TBLID, LOGLOCK, TBLTYPE) VALUES ('V1', '', 'V')",
              "INSERT INTO EDIPSAD (LOGPGNM, LOGLOCK, ADUEPRE, ADUEPST) VALUES ('POST1', '', 'N', 'Y')"})
            db.ExecuteSQL(sql);
        // Closed before the program starts and opens the same system itself.
        db.Close();
    }
};

// Alt+F in a send usage's editor opens the File menu, though "Data &Format Name" on its page has the letter.
TEST_F(UsagePagesAppTest, AltFInASendUsageOpensTheFileMenu) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        ClickSplashAway();
        CEDIEditTabView* editor = EditorFrom(app, kSendUsagesTab, CEDIObManager::actionNew);
        ASSERT_NE(editor, nullptr);
        auto* general = dynamic_cast<SG*>(editor->GetPage(0));
        ASSERT_NE(general, nullptr);
        // The focus has to be on the page itself, since there the page's own letter F competes
        // with the menu's.
        general->GetDlgItem(SG::kInternalIdEdit)->SetFocus();
        ui::ProcessPendingEvents();
        ASSERT_TRUE(ui::PressCharacterKey('f', true));
        ui::ProcessPendingEvents();
        // Escape is accepted just when a menu is open, so this call both proves that Alt+F opened
        // one and closes it again.
        EXPECT_TRUE(ui::PressKeyInOpenMenu(VK_ESCAPE)) << "Alt+F opened no menu";
        // Marks the new usage as unchanged, so nothing is left to save when the program ends.
        editor->GetDocument()->SetModifiedFlag(FALSE);
    };
    EXPECT_EQ(RunProgram(), 0);
}

TEST_F(UsagePagesAppTest, UsagesAndARuleAreSavedFromTheirPagesAndReopenAsSaved) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        ClickSplashAway();

        // A new send usage on every page.
        CEDIEditTabView* editor = EditorFrom(app, kSendUsagesTab, CEDIObManager::actionNew);
        ASSERT_NE(editor, nullptr);
        auto* general = dynamic_cast<SG*>(editor->GetPage(0));
        ASSERT_NE(general, nullptr);
        // The list is dropped down before the pick so that the page can fill it first; an entry
        // not yet loaded could not be picked.
        DropDown(*general, SG::kMapList);
        Pick(*general, SG::kMapList, "SM1");
        DropDown(*general, SG::kReceivingList);
        Pick(*general, SG::kReceivingList, "P1");
        Type(*general, SG::kInternalIdEdit, "ID1");
        DropDown(*general, SG::kSendingList);
        Pick(*general, SG::kSendingList, "APP");
        auto* options = Select<CTPSendUsgTabPageVLOpt>(*editor, kSendOptionsPage);
        ASSERT_NE(options, nullptr);
        Pick(*options, 1296, "1");
        // Clicks the switch once, from off to on. With level 1 it makes up the stored validation
        // byte.
        options->GetDlgItem(1553)->SendMessage(BM_CLICK);
        auto* envelope = Select<CTPSendUsgTabPageEnv>(*editor, kSendEnvelopePage);
        ASSERT_NE(envelope, nullptr);
        // The envelope type comes before the profile, and its events are handled in between,
        // because the profiles offered are those of the chosen type.
        Pick(*envelope, 1604, "X");
        ui::ProcessPendingEvents();
        Pick(*envelope, 1548, "XP1");
        auto* exits = Select<CTPSendUsgTabPageExits>(*editor, kExitsPage);
        ASSERT_NE(exits, nullptr);
        DropDown(*exits, 1295);
        Pick(*exits, 1295, "POST1");
        SaveAndClose(*editor);
        // F1 was never typed: it comes from map SM1. The byte 81 is the switch, 0x80, plus level
        // 1.
        EXPECT_EQ(StoredRows("SELECT INTPID, TPTID, ATFID, TPNICKNM, APPLTPID, STDENVID, STDPROF, PSTTRXIT, "
                             "hex(VAL), ERRLVL FROM EDITPST"),
                  (TextRows{{"ID1", "SM1", "F1", "P1", "APP", "X", "XP1", "POST1", "81", "0"}}))
            << ::testing::PrintToString(app.BoxTexts());

        // Reopened, every page shows it.
        editor = EditorFrom(app, kSendUsagesTab, CEDIObManager::actionOpen);
        ASSERT_NE(editor, nullptr);
        // The first editor is closed, so its page pointers are stale, and each page is fetched
        // again from the new editor.
        general = dynamic_cast<SG*>(editor->GetPage(0));
        ASSERT_NE(general, nullptr);
        for (const auto& [id, text] :
             {std::pair{SG::kMapList, "SM1"}, std::pair{SG::kDataFormatEdit, "F1"},
              std::pair{SG::kReceivingList, "P1"}, std::pair{SG::kInternalIdEdit, "ID1"},
              std::pair{SG::kSendingList, "APP"}})
            EXPECT_EQ(general->GetDlgItemText(id), text) << id;
        // The stored usage's keys stay locked whatever its internal ID says.
        EXPECT_FALSE(general->GetDlgItem(SG::kReceivingList)->IsWindowEnabled());
        // With the keys locked there is no choice left to make, so the marker beside the field is
        // hidden too.
        EXPECT_FALSE(general->GetDlgItem(SG::kReceivingMarker)->IsWindowVisible());
        guitest::Screenshot(*editor->GetParentFrame(), "partner-178-send-usage-reopened");
        options = Select<CTPSendUsgTabPageVLOpt>(*editor, kSendOptionsPage);
        ASSERT_NE(options, nullptr);
        // Level and switch were stored in one byte, 0x81, and must come back as two separate
        // controls.
        EXPECT_EQ(options->GetDlgItemText(1296), "1");
        EXPECT_TRUE(Checked(*options, 1553));
        envelope = Select<CTPSendUsgTabPageEnv>(*editor, kSendEnvelopePage);
        ASSERT_NE(envelope, nullptr);
        EXPECT_EQ(envelope->GetDlgItemText(1604), "X");
        EXPECT_EQ(envelope->GetDlgItemText(1548), "XP1");
        exits = Select<CTPSendUsgTabPageExits>(*editor, kExitsPage);
        ASSERT_NE(exits, nullptr);
        EXPECT_EQ(exits->GetDlgItemText(1295), "POST1");
        // Nothing was changed since reopening, so the window is closed without a save.
        editor->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();

        // A receive usage whose functional acknowledgment goes at group level.
        editor = EditorFrom(app, kReceiveUsagesTab, CEDIObManager::actionNew);
        ASSERT_NE(editor, nullptr);
        auto* receive = dynamic_cast<RG*>(editor->GetPage(0));
        ASSERT_NE(receive, nullptr);
        DropDown(*receive, RG::kMapList);
        Pick(*receive, RG::kMapList, "RM1");
        // Taken over from map RM1 when it was picked; the test does not type it.
        EXPECT_EQ(receive->GetDlgItemText(RG::kTransactionEdit), "850");
        // The profiles of the map's envelope type.
        auto& profiles = dynamic_cast<CComboBox&>(*receive->GetDlgItem(RG::kEnvelopeProfileList));
        // RM1 names standard DX, DX names envelope X, and X has the one profile XP1. The list is
        // read without a drop-down, so picking the map must already have filled it.
        ASSERT_EQ(profiles.GetCount(), 1);
        std::string profile;
        profiles.GetLBText(0, profile);
        EXPECT_EQ(profile, "XP1");
        DropDown(*receive, RG::kSendingList);
        Pick(*receive, RG::kSendingList, "P1");
        DropDown(*receive, RG::kReceivingList);
        Pick(*receive, RG::kReceivingList, "APP");
        Type(*receive, RG::kSenderEdit, "SND1");
        // Type and group-level mark are separate controls but share a column: 997 with the box
        // checked is stored as 997G.
        Pick(*receive, RG::kAckTypeList, "997");
        receive->GetDlgItem(RG::kGroupLevelCheck)->SendMessage(BM_CLICK);
        SaveAndClose(*editor);
        EXPECT_EQ(StoredRows("SELECT TPNICKNM, TPTID, TRNID, APPLTPID, ACKTRN FROM EDITPRT"),
                  (TextRows{{"P1", "RM1", "850", "APP", "997G"}}))
            << ::testing::PrintToString(app.BoxTexts());

        // The map rule's VL Options and Envelope Attributes.
        editor = EditorFrom(app, kRulesTab, CEDIObManager::actionOpen);
        ASSERT_NE(editor, nullptr);
        auto* ruleOptions = Select<CTPRuleUsgTabPageVLOpt>(*editor, kRuleOptionsPage);
        ASSERT_NE(ruleOptions, nullptr);
        Pick(*ruleOptions, 2376, "2");
        DropDown(*ruleOptions, 2377);
        // V1 is offered because SetUp stored it as a table of type V.
        Pick(*ruleOptions, 2053, "V1");
        auto* ruleEnvelope = Select<CTPRuleUsgTabPageEnv>(*editor, kRuleEnvelopePage);
        ASSERT_NE(ruleEnvelope, nullptr);
        // As on the send usage's envelope page, the type is set and its events handled before the
        // profile is picked.
        Pick(*ruleEnvelope, 2369, "X");
        ui::ProcessPendingEvents();
        Pick(*ruleEnvelope, 2370, "XP1");
        // Mixed case on purpose: the row below must hold the password exactly as typed, not in
        // upper case.
        Type(*ruleEnvelope, 2373, "Secret1");
        SaveAndClose(*editor);
        EXPECT_EQ(StoredRows("SELECT MAPID, INBVAL, OUTBALPHANUM, STDENVID, STDPROF, APPASSWD FROM EDIRULE"),
                  (TextRows{{"DTMAP1", "2", "V1", "X", "XP1", "Secret1"}}))
            << ::testing::PrintToString(app.BoxTexts());
        // Looks through the message boxes recorded during the run: none may repeat the password to
        // the user.
        for (const std::string& text : app.BoxTexts())
            EXPECT_EQ(text.find("Secret1"), std::string::npos) << text;
    };
    // The steps run inside this call. A failed ASSERT in them ends the lambda early, and the exit
    // code is checked all the same.
    EXPECT_EQ(RunProgram(), 0);
}

} // namespace
