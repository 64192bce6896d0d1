// The print preview of a data format in the running program: the format selected in the Data Formats
// list opens the engine's preview of its detail report, which the new configuration's "Detail Format" row
// of data formats names, over the data file written for the format.
#include "objmgr/EDIObManager.h"
#include "objmgr/ReportWnd.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/UiApplication.h"
#include "shell/EDIApp.h"
#include "shell/EDIListTabView.h"
#include "shell/MainFrame.h"
#include "tests/dataformat/DataFormatAppSupport.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/RunningApp.h"

#include <gtest/gtest.h>

namespace {

using namespace dfapp;
constexpr int kFormatKind = 402;

using ADFPrintPreviewAppTest = SampleSystemAppTest;

TEST_F(ADFPrintPreviewAppTest, AFormatsPreviewShowsItsDetailReport) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        int tab = -1;
        CEDIListTabView* view = OpenListOnTab(app, "Data Formats", kFormatKind, tab);
        ASSERT_NE(view, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_TRUE(SelectRows(*view, tab, {"ORDERS"}));
        app.boxes->Answer(IDCANCEL);
        view->RunAction(CEDIObManager::actionPrintPreview);
        ui::ProcessPendingEvents();
        auto* preview = dynamic_cast<CReportWnd*>(app.GetMainFrame()->MDIGetActive());
        ASSERT_NE(preview, nullptr) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_NE(preview->GetEngineWindow(), nullptr);
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
        guitest::Screenshot(*app.GetMainFrame(), "dataformat_detail_preview");
    };
    EXPECT_EQ(RunProgram(), 0);
}

} // namespace
