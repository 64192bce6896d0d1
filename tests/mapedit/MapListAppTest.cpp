// Maps and global variables from their list windows in the running program: a send map renamed (its send
// usages follow), a data transformation map deleted (its rules and control string go), the rules of a data
// transformation map listed as its usages and its detail report previewed, a compile refused while no map
// compiler is installed, and a global variable renamed (the
// references of both maps that use it follow).
#include "mapedit/MapGlbDlgRenCpy.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/Query.h"
#include "objmgr/ReportWnd.h"
#include "platform/odbc/Database.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/UiApplication.h"
#include "shell/EDIApp.h"
#include "shell/EDIListDoc.h"
#include "shell/EDIListTabView.h"
#include "shell/ListDocSection.h"
#include "shell/MainFrame.h"
#include "tests/dataformat/DataFormatAppSupport.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/RunningApp.h"
#include "tests/support/DataFormatFixture.h"
#include "tests/support/MapFixture.h"
#include "tests/support/PartnerFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace dfapp;
constexpr int kMapKind = 500;
constexpr int kGlobalVariableKind = 131;
// The rename dialog's edit of the first key field.
constexpr int kFirstKeyEdit = 1491;
// This is the rename dialog the map list opens. Global variables have one of their own,
// CMapGlbDlgRenCpy, which the test scripts separately.
constexpr UINT kRenameDialog = 126;

// Adds to the sample system the rows that one run of the program works through: a map with send
// usages, and three maps of identical shape, so that an action on one of them can be checked
// against the ones left alone.
class MapListAppTest : public SampleSystemAppTest {
protected:
    void AddRows(DataFormatFixture&, CDatabase& db) override {
        db.ExecuteSQL(
            "INSERT INTO EDIMAPHEAD (MAPID, LOGLOCK, DESCRIPT, STDID, TRNID, DICTIONARYNAME, ADFID, "
            "MAPTYPE, MAPBASE, COMPREQD) VALUES ('SM1', '', 'Orders out', 'X12V4010', '850', "
            "'SAMPLE', 'ORDERS', 'S', 'T', 'Y')");
        PartnerFixture partners(db, "", false);
        // Both usages name SM1 and differ in id and partner, so a rename that followed only the
        // first match would leave ID2 on the old name.
        partners.WriteSendUsages(
            {{"ID1", "SM1", "ORDERS", "P1", "APP"}, {"ID2", "SM1", "ORDERS", "P2", "APP"}});
        MapFixture maps(db, "");
        maps.WriteSample();
        maps.GlobalVariable("SHARED");
        // DT2 is the one deleted later; DT1 and DT3 must come through untouched, which shows that
        // the delete goes by MAPID.
        for (const char* map : {"DT1", "DT2", "DT3"}) {
            maps.Header(map, false);
            maps.Document(map, 1, "S", 1, "F", "SAMPLE", "ORDERS");
            // The name SHARED is used twice in each map, as a "G" and as an "L" reference.
            // Renaming the global variable may change only the first, so the path alone is not
            // enough to find the rows.
            maps.References(map, {{1, "G", -1, "SHARED"}, {2, "L", -1, "SHARED"}});
            db.ExecuteSQL(std::string("INSERT INTO EDIMAPCSTDET (MAPID, GENDATE, GENTIME, CSBYTES, CSLINUM, "
                                      "CSCONT, CSTYPE) VALUES ('") +
                          map + "', '20260101', '1200', 44, 1, '0', 'MP')");
            // Two rules for each map, alike but for PROCESS: the usages of DT1 must therefore list
            // exactly two rows.
            for (const char* process : {"IN", "OUT"})
                db.ExecuteSQL(std::string("INSERT INTO EDIRULE (DICTID, DOCID, MAPID, PROCESS, SENDTPID, "
                                          "RECVTPID, SYNTAX) VALUES ('SAMPLE', 'ORDERS', '") +
                              map + "', '" + process + "', 'P1', 'APP', 'adf')");
        }
    }
};

// Renames the one selected map through the Rename Object dialog.
void RenameSelected(CEDIListTabView& view, const std::string& newName, const char* screenshot) {
    ScriptedDialogs scripts;
    // The script has to be in place before the action runs, because the dialog opens and is
    // answered inside RunAction.
    scripts.On(kRenameDialog, [&](CWnd& dialog) {
        dialog.GetDlgItem(kFirstKeyEdit)->SetWindowText(newName.c_str());
        guitest::Screenshot(dialog, screenshot);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    view.RunAction(CEDIObManager::actionRename);
    ui::ProcessPendingEvents();
    EXPECT_TRUE(scripts.unscripted.empty());
}

// The steps share one running program and one database, so their order matters: DT2 is gone by the
// time the global variable is renamed, and the last checks name only DT1 and DT3.
TEST_F(MapListAppTest, MapsAndGlobalVariablesCarryTheirActionsIntoWhatUsesThem) {
    RunningApp<CEDIApp> app;
    // Nothing here runs until RunProgram is called at the end. A failed ASSERT leaves only this
    // lambda, so the later steps are skipped but the exit code is still checked.
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        int tab = -1;
        CEDIListTabView* maps = OpenListOnTab(app, "Mapping", kMapKind, tab);
        ASSERT_NE(maps, nullptr) << ::testing::PrintToString(app.BoxTexts());
        guitest::Screenshot(*app.GetMainFrame(), "map_list");

        ASSERT_TRUE(SelectRows(*maps, tab, {"SM1"}));
        RenameSelected(*maps, "SM9", "map_rename");
        EXPECT_EQ(StoredRows("SELECT INTPID, TPTID FROM EDITPST ORDER BY INTPID"),
                  (TextRows{{"ID1", "SM9"}, {"ID2", "SM9"}}));
        EXPECT_EQ(StoredRows("SELECT COUNT(*) FROM EDIMAPHEAD WHERE MAPID = 'SM9'"), TextRows{{"1"}});

        // The list is reset and pending events are run before the next selection, so that rows are
        // picked from the list as it stands after the rename.
        maps->ResetCurrentList();
        ui::ProcessPendingEvents();
        ASSERT_TRUE(SelectRows(*maps, tab, {"DT2"}));
        // The answer is queued first, since the confirmation comes up while RunAction is still
        // working.
        app.boxes->Answer(IDOK);
        maps->RunAction(CEDIObManager::actionDelete);
        ui::ProcessPendingEvents();
        // DISTINCT folds the two rules of each map into one row; DT2 would show up here if even
        // one of its rules were left.
        EXPECT_EQ(StoredRows("SELECT DISTINCT MAPID FROM EDIRULE ORDER BY MAPID"),
                  (TextRows{{"DT1"}, {"DT3"}}));
        EXPECT_EQ(StoredRows("SELECT MAPID FROM EDIMAPCSTDET ORDER BY MAPID"), (TextRows{{"DT1"}, {"DT3"}}));
        EXPECT_EQ(StoredRows("SELECT COUNT(*) FROM EDIMAPHEAD WHERE MAPID = 'DT2'"), TextRows{{"0"}});
        // ORDMAP comes from the sample rows of MapFixture and has to survive as well.
        EXPECT_EQ(StoredRows("SELECT DISTINCT MAPID FROM EDIMAPSYNTAX ORDER BY MAPID"),
                  (TextRows{{"DT1"}, {"DT3"}, {"ORDMAP"}}));
        EXPECT_EQ(StoredRows("SELECT DISTINCT MAPID FROM EDIMAPREF ORDER BY MAPID"),
                  (TextRows{{"DT1"}, {"DT3"}, {"ORDMAP"}}));

        maps->ResetCurrentList();
        ui::ProcessPendingEvents();
        ASSERT_TRUE(SelectRows(*maps, tab, {"DT1"}));
        maps->RunAction(CEDIObManager::actionUsages);
        ui::ProcessPendingEvents();
        auto* rules = dynamic_cast<CEDIListTabView*>(ActiveView(app));
        ASSERT_NE(rules, nullptr) << ::testing::PrintToString(app.BoxTexts());
        // The map list is a CEDIListTabView too, so the cast alone would also succeed if no new
        // window had opened.
        ASSERT_NE(rules, maps);
        CQuery& query = *rules->GetDocument()->GetSection()->GetQuery();
        EXPECT_EQ(query.GetName(), "Map Rules");
        // The IN and OUT rules of DT1; with those of DT3 counted in there would be four.
        EXPECT_EQ(query.GetRowCount(), 2);
        guitest::Screenshot(*app.GetMainFrame(), "map_rules_usages");

        // The usages window is the active one now, so the map list is brought back to the front
        // before a row is selected in it.
        app.GetMainFrame()->MDIActivate(maps->GetParentFrame());
        ui::ProcessPendingEvents();
        ASSERT_TRUE(SelectRows(*maps, tab, {"DT1"}));
        app.boxes->Answer(IDCANCEL);
        maps->RunAction(CEDIObManager::actionPrintPreview);
        ui::ProcessPendingEvents();
        auto* preview = dynamic_cast<CReportWnd*>(app.GetMainFrame()->MDIGetActive());
        ASSERT_NE(preview, nullptr) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_NE(preview->GetEngineWindow(), nullptr);
        guitest::Screenshot(*app.GetMainFrame(), "map_dt_detail_preview");

        // This version installs no map compiler: the compile of a map with mapping commands fails as not
        // available (a line of the status window), the run stops at the question that follows and the map
        // stays as it was.
        app.GetMainFrame()->MDIActivate(maps->GetParentFrame());
        ui::ProcessPendingEvents();
        ASSERT_TRUE(SelectRows(*maps, tab, {MapFixture::kSampleMap}));
        // BoxTexts keeps the boxes of the whole run, including those of the earlier steps, so only
        // the difference tells what the compile showed.
        const std::size_t shownBefore = app.BoxTexts().size();
        // Read before the compile and compared afterwards, so the check holds whatever value the
        // fixture stored.
        const TextRows marked = StoredRows("SELECT COMPREQD FROM EDIMAPHEAD WHERE MAPID = 'ORDMAP'");
        app.boxes->Answer(IDCANCEL);
        maps->RunAction(CEDIObManager::actionCompile);
        ui::ProcessPendingEvents();
        const std::vector<std::string> shown = app.BoxTexts();
        ASSERT_EQ(shown.size(), shownBefore + 1) << ::testing::PrintToString(shown);
        EXPECT_NE(shown.back().find("compile a control string for the following object"), std::string::npos)
            << shown.back();
        EXPECT_NE(shown.back().find("ORDMAP"), std::string::npos) << shown.back();
        EXPECT_EQ(StoredRows("SELECT COUNT(*) FROM EDIMAPCSTDET WHERE MAPID = 'ORDMAP'"), TextRows{{"0"}});
        EXPECT_EQ(StoredRows("SELECT COMPREQD FROM EDIMAPHEAD WHERE MAPID = 'ORDMAP'"), marked);

        // From here on tab belongs to the global variable list; selecting in the map list again
        // would need its own tab back.
        CEDIListTabView* globals = OpenListOnTab(app, "Mapping", kGlobalVariableKind, tab);
        ASSERT_NE(globals, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_TRUE(SelectRows(*globals, tab, {"SHARED"}));
        ScriptedDialogs scripts;
        scripts.On(CMapGlbDlgRenCpy::kTemplateId, [](CWnd& dialog) {
            dialog.GetDlgItem(CMapGlbDlgRenCpy::kNameEdit)->SetWindowText("RENAMED");
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
        globals->RunAction(CEDIObManager::actionRename);
        ui::ProcessPendingEvents();
        EXPECT_TRUE(scripts.unscripted.empty());
        // Ordered by UNIQUEID, the "G" reference (1) comes before the "L" reference (2) of each
        // map. Only the first takes the new name.
        EXPECT_EQ(StoredRows("SELECT MAPID, TYPE, PATH FROM EDIMAPREF WHERE MAPID IN ('DT1', 'DT3') "
                             "ORDER BY MAPID, UNIQUEID"),
                  (TextRows{{"DT1", "G", "RENAMED"},
                            {"DT1", "L", "SHARED"},
                            {"DT3", "G", "RENAMED"},
                            {"DT3", "L", "SHARED"}}));
        // Asking for both names shows in one result that the new key is there and the old one is
        // gone, so the variable was renamed and not copied.
        EXPECT_EQ(StoredRows("SELECT VARNAME FROM EDIMAPGBLVAR WHERE VARNAME IN ('SHARED', 'RENAMED')"),
                  TextRows{{"RENAMED"}});
    };
    EXPECT_EQ(RunProgram(), 0);
}

} // namespace
