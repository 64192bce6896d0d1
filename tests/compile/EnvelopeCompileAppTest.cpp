// The envelope compile in the running program: the envelope standard X selected in the envelope standards'
// list and compiled through the list's Compile action stores its string and header row, which the program's
// own objects wrote through the compile driver the program composes.
#include "objmgr/EDIObManager.h"
#include "tests/compile/StandardControlStringFixture.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/FreshSystem.h"
#include "tests/standards/StandardsAppSteps.h"

#include <gtest/gtest.h>

namespace {

using namespace stdapp;
constexpr int kEnvelopeStandardsTab = 5;

TEST(EnvelopeCompileAppTest, TheListsCompileActionStoresTheEnvelopeString) {
    {
        const auto system = FreshSqliteSystem(kSystem);
        stdcs::WriteStandards(*system, "", false);
        system->ExecuteSQL("UPDATE EDISTDSTH SET DICTENVFLAG = 'E' WHERE STDID IN ('X', 'R')");
        system->Close();
    }
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CEDIListTabView* list = OpenList(app, "EDI Standards", kEnvelopeStandardsTab);
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        RunListAction(app, *list, kEnvelopeStandardsTab, CEDIObManager::actionCompile, {"X"});
        guitest::Screenshot(*app.GetMainFrame(), "envelope-compile");
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
    };
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_EQ(StoredRows("SELECT MAPID, CSLINUM, CSCONT, CSTYPE FROM EDIENVCSTDET ORDER BY CSLINUM"),
              (TextRows{{"X", "1", "0", "EV"}}));
    EXPECT_EQ(StoredRows("SELECT H.MAPID FROM EDIENVCSTHDR H, EDIENVCSTDET D WHERE H.MAPID = D.MAPID AND "
                         "H.GENDATE = D.GENDATE AND H.GENTIME = D.GENTIME"),
              (TextRows{{"X"}}));
}

} // namespace
