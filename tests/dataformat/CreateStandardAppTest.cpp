// Create Standard from Data Format in the running program, given through the main window: on the two
// formats selected in the Data Formats list each gets its standard; in a format's editor only that format
// does. The standard made last is then opened from the EDI Standards list and looked at.
#include "objmgr/EDIObManager.h"
#include "platform/odbc/Database.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/UiApplication.h"
#include "shell/EDIApp.h"
#include "shell/EDIListTabView.h"
#include "shell/MainFrame.h"
#include "tests/dataformat/DataFormatAppSupport.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/RunningApp.h"
#include "tests/support/DataFormatFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace dfapp;
// Sent to the main frame as a command, both with the list and with an editor active, so the active
// view decides which formats it applies to.
constexpr UINT kCreateStandard = 32836;

// Reads the stored rows, not the program's lists. The order by STDID makes the expected rows
// independent of the order in which the standards were made.
TextRows Standards() {
    return StoredRows("SELECT STDID, DESCRIPT FROM EDISTDSTH ORDER BY STDID");
}

// Beside the sample's ORDERS (file APPFILE): INVOICE (INVFILE) and NOTICE (NOTEFILE), of one record each.
class CreateStandardAppTest : public SampleSystemAppTest {
protected:
    // Called from the base's SetUp after the sample is written, so the new formats can use its
    // records ORDLINE and LINENOTE.
    void AddRows(DataFormatFixture& fixture, CDatabase& db) override {
        const std::string d = DataFormatFixture::kSampleDictionary;
        fixture.Format(d, "INVOICE", DataFormatFixture::kRawIds);
        fixture.Member(5201, d, "INVOICE", 1, "ORDLINE", "REC");
        fixture.Format(d, "NOTICE", DataFormatFixture::kRawIds);
        fixture.Member(5201, d, "NOTICE", 1, "LINENOTE", "REC");
        // The file name becomes the ID of the standard, as the expected rows show: INVOICE with
        // INVFILE gives the standard INVFILE described as INVOICE. The names must differ to give
        // each format a standard of its own.
        db.ExecuteSQL("UPDATE EDIADFHEADER SET DDNAME = 'INVFILE' WHERE ADFNAME = 'INVOICE'");
        db.ExecuteSQL("UPDATE EDIADFHEADER SET DDNAME = 'NOTEFILE' WHERE ADFNAME = 'NOTICE'");
    }
};

TEST_F(CreateStandardAppTest, TheListMakesOneStandardPerSelectedFormatAndAnEditorOnlyItsOwn) {
    RunningApp<CEDIApp> app;
    // Set before RunProgram, which runs it inside the living program. A failing ASSERT leaves just
    // this function, and the checks after RunProgram still follow.
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        int formats = 0;
        CEDIListTabView* list = OpenListOnTab(app, "Data Formats", 402, formats);
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_TRUE(SelectRows(*list, formats, {"ORDERS", "INVOICE"}));
        // SendMessage returns after the command was handled; the events it left are then processed
        // before the database is read.
        app.GetMainFrame()->SendMessage(WM_COMMAND, kCreateStandard);
        ui::ProcessPendingEvents();
        EXPECT_EQ(Standards(), (TextRows{{"APPFILE", "ORDERS"}, {"INVFILE", "INVOICE"}}))
            << ::testing::PrintToString(app.BoxTexts());
        // INVOICE has a single record, which becomes the single segment SEG1 with the record's
        // name as its description.
        EXPECT_EQ(StoredRows("SELECT SEGID, DESCRIPT FROM EDISTDSGH WHERE STDID = 'INVFILE'"),
                  (TextRows{{"SEG1", "ORDLINE"}}));

        // SelectRows clears the earlier selection first, so the open action applies to NOTICE
        // alone.
        ASSERT_TRUE(SelectRows(*list, formats, {"NOTICE"}));
        list->RunAction(CEDIObManager::actionOpen);
        ui::ProcessPendingEvents();
        // Makes sure the list is no longer the active view; otherwise the next command would test
        // the list a second time.
        ASSERT_EQ(dynamic_cast<CEDIListTabView*>(ActiveView(app)), nullptr) << "an editor is active";
        app.GetMainFrame()->SendMessage(WM_COMMAND, kCreateStandard);
        ui::ProcessPendingEvents();
        EXPECT_EQ(Standards(),
                  (TextRows{{"APPFILE", "ORDERS"}, {"INVFILE", "INVOICE"}, {"NOTEFILE", "NOTICE"}}))
            << ::testing::PrintToString(app.BoxTexts());
        // The fields of LINENOTE become elements numbered in member order, RECTYPE as ELE1 and
        // NOTE as ELE2, each with its type and length.
        EXPECT_EQ(
            StoredRows("SELECT DEID, DESCRIPT, DATATYPE, MAXLEN FROM EDISTDDEH WHERE STDID = 'NOTEFILE' "
                       "ORDER BY DEID"),
            (TextRows{{"ELE1", "RECTYPE", "CH", "2"}, {"ELE2", "NOTE", "AN", "60"}}));

        int tab = 0;
        CEDIListTabView* standards = OpenListOnTab(app, "EDI Standards", 300, tab);
        ASSERT_NE(standards, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_TRUE(SelectRows(*standards, tab, {"NOTEFILE"}));
        standards->RunAction(CEDIObManager::actionOpen);
        ui::ProcessPendingEvents();
        guitest::Screenshot(*app.GetMainFrame(), "dataformat_created_standard");
    };
    EXPECT_EQ(RunProgram(), 0);
    // Covers the whole run: a message box shown at any step makes the test fail even if the stored
    // rows are right.
    EXPECT_EQ(app.BoxTexts(), std::vector<std::string>{});
}

} // namespace
