// A map's control string deleted from the Control Strings tab of the Mapping list window in the running
// program: its header and detail rows go, its map is marked to be compiled, another map's stays.
#include "objmgr/EDIObManager.h"
#include "objmgr/Query.h"
#include "platform/odbc/Database.h"
#include "platform/ui/UiApplication.h"
#include "shell/EDIApp.h"
#include "shell/EDIListDoc.h"
#include "shell/EDIListTabView.h"
#include "shell/ListDocSection.h"
#include "shell/MainFrame.h"
#include "tests/dataformat/DataFormatAppSupport.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/RunningApp.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace dfapp;
constexpr int kMapControlString = 701;

class ControlStringListAppTest : public SampleSystemAppTest {
protected:
    // Two maps with the same rows: SM1 is deleted and SM2 shows that nothing else is touched.
    // COMPREQD starts as 'N' on both, so a 'Y' afterwards can only come from the delete.
    void AddRows(DataFormatFixture&, CDatabase& db) override {
        for (const char* map : {"SM1", "SM2"}) {
            db.ExecuteSQL(std::string("INSERT INTO EDIMAPHEAD (MAPID, LOGLOCK, DESCRIPT, STDID, TRNID, "
                                      "DICTIONARYNAME, ADFID, MAPTYPE, MAPBASE, COMPREQD) VALUES ('") +
                          map + "', '', 'Orders out', 'X12V4010', '850', 'SAMPLE', 'ORDERS', 'S', 'T', 'N')");
            db.ExecuteSQL(std::string("INSERT INTO EDIMAPCSTHDR (MAPID, GENDATE, GENTIME) VALUES ('") + map +
                          "', '20260101', '1200')");
            for (const char* line : {"1", "2"})
                db.ExecuteSQL(
                    std::string("INSERT INTO EDIMAPCSTDET (MAPID, GENDATE, GENTIME, CSBYTES, CSLINUM, "
                                "CSCONT, CSTYPE) VALUES ('") +
                    map + "', '20260101', '1200', 44, " + line + ", '0', 'MP')");
        }
    }
};

TEST_F(ControlStringListAppTest, ADeletedControlStringLeavesNoRowsAndItsMapToBeCompiled) {
    RunningApp<CEDIApp> app;
    // An ASSERT that fails in here leaves only the lambda, so the exit code of the program is
    // still checked at the end of the test.
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        int tab = -1;
        CEDIListTabView* list = OpenListOnTab(app, "Mapping", kMapControlString, tab);
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_TRUE(SelectRows(*list, tab, {"SM1"}));
        guitest::Screenshot(*app.GetMainFrame(), "control_string_list");
        // The answer is set before the action, because a box that the delete shows is answered
        // while RunAction is still running.
        app.boxes->Answer(IDOK);
        list->RunAction(CEDIObManager::actionDelete);
        ui::ProcessPendingEvents();
        // The tables are read while the program runs, so the rows must be gone through the action
        // itself and not through the shutdown.
        EXPECT_EQ(StoredRows("SELECT MAPID FROM EDIMAPCSTHDR ORDER BY MAPID"), TextRows{{"SM2"}});
        EXPECT_EQ(StoredRows("SELECT MAPID FROM EDIMAPCSTDET ORDER BY MAPID, CSLINUM"),
                  (TextRows{{"SM2"}, {"SM2"}}));
        // The empty LOGLOCK on SM1 shows that the delete leaves no lock on the map it marked.
        EXPECT_EQ(StoredRows("SELECT MAPID, COMPREQD, LOGLOCK FROM EDIMAPHEAD ORDER BY MAPID"),
                  (TextRows{{"SM1", "Y", ""}, {"SM2", "N", ""}}));
        // The list window drops the deleted row at once.
        CQuery& query = *list->GetDocument()->GetSection()->GetQuery();
        // Has to stop the lambda on an empty list, where the last row's index below would be -1.
        ASSERT_GE(query.GetRowCount(), 1);
        EXPECT_EQ(query.GetCellText(query.GetRowCount() - 1, 0), "SM2");
        guitest::Screenshot(*app.GetMainFrame(), "control_string_deleted");
    };
    EXPECT_EQ(RunProgram(), 0);
}

} // namespace
