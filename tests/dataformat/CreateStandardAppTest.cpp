// Create Standard from Data Format in the running program, given through the main window: on the two
// formats selected in the Data Formats list each gets its standard; in a format's editor only that format
// does. The standard made last is then opened from the EDI Standards list and looked at.
#include "objmgr/EDIObManager.h"
#include "objmgr/Query.h"
#include "platform/odbc/Database.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/UiApplication.h"
#include "shell/EDIApp.h"
#include "shell/EDIListDoc.h"
#include "shell/EDIListTabPage.h"
#include "shell/EDIListTabView.h"
#include "shell/ListDocSection.h"
#include "shell/MainFrame.h"
#include "tests/core/SchemaProbe.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/RunningApp.h"
#include "tests/support/DataFormatFixture.h"
#include "tools/schema/DatabaseSetup.h"
#include "tools/schema/OdbcIniRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* kSystem = "SYS1";
constexpr UINT kCreateStandard = 32836;
using TextRows = std::vector<std::vector<std::string>>;

TextRows StoredRows(const std::string& sql) {
    CDatabase db;
    db.OpenEx(std::string("DSN=") + kSystem);
    TextRows rows = QueryRows(db, sql);
    db.Close();
    return rows;
}

TextRows Standards() {
    return StoredRows("SELECT STDID, DESCRIPT FROM EDISTDSTH ORDER BY STDID");
}

CWnd* ActiveView(CEDIApp& app) {
    CMDIChildWnd* child = app.GetMainFrame()->MDIGetActive();
    return child != nullptr ? child->GetActiveView() : nullptr;
}

// Shows the tab of the active list window that lists objects of the type; its index, or -1.
int ShowTabOf(CEDIListTabView& view, int objectType) {
    for (int tab = 0; tab < 12; ++tab) {
        if (!view.SelectPage(tab))
            return -1;
        ui::ProcessPendingEvents();
        if (view.GetDocument()->GetSection()->GetQuery()->GetObjectType() == objectType)
            return tab;
    }
    return -1;
}

// Selects the rows whose first column holds one of the names; FALSE when one is not listed.
bool SelectRows(CEDIListTabView& view, int tab, const std::vector<std::string>& names) {
    CQuery& query = *view.GetDocument()->GetSection()->GetQuery();
    auto& grid = view.GetListPage(tab)->GetGrid();
    grid.SelectRows(1, query.GetRowCount(), FALSE);
    std::size_t found = 0;
    for (int row = 0; row < query.GetRowCount(); ++row)
        for (const std::string& name : names)
            if (query.GetCellText(row, 0) == name || query.GetCellText(row, 1) == name) {
                grid.SelectRows(row + 1, row + 1, TRUE);
                ++found;
            }
    return found == names.size();
}

class CreateStandardAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove_all(DatabaseSetup::DefaultDataFolder());
        DatabaseSetup::CreateSqlite(DatabaseSetup::DefaultDataFolder(),
                                    {kSystem, "", DatabaseSetup::LoginName()}, UserOdbcIniPath());
        CDatabase db;
        db.OpenEx(std::string("DSN=") + kSystem);
        DataFormatFixture fixture(db, "");
        fixture.WriteSample();
        const std::string d = DataFormatFixture::kSampleDictionary;
        fixture.Format(d, "INVOICE", DataFormatFixture::kRawIds);
        fixture.Member(5201, d, "INVOICE", 1, "ORDLINE", "REC");
        fixture.Format(d, "NOTICE", DataFormatFixture::kRawIds);
        fixture.Member(5201, d, "NOTICE", 1, "LINENOTE", "REC");
        db.ExecuteSQL("UPDATE EDIADFHEADER SET DDNAME = 'INVFILE' WHERE ADFNAME = 'INVOICE'");
        db.ExecuteSQL("UPDATE EDIADFHEADER SET DDNAME = 'NOTEFILE' WHERE ADFNAME = 'NOTICE'");
        db.Close();
    }
};

TEST_F(CreateStandardAppTest, TheListMakesOneStandardPerSelectedFormatAndAnEditorOnlyItsOwn) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        ASSERT_TRUE(app.OpenListWindowForObject(kSystem, "Data Formats"))
            << ::testing::PrintToString(app.BoxTexts());
        ui::ProcessPendingEvents();
        auto* list = dynamic_cast<CEDIListTabView*>(ActiveView(app));
        ASSERT_NE(list, nullptr);
        const int formats = ShowTabOf(*list, 402);
        ASSERT_GE(formats, 0);
        ASSERT_TRUE(SelectRows(*list, formats, {"ORDERS", "INVOICE"}));
        app.GetMainFrame()->SendMessage(WM_COMMAND, kCreateStandard);
        ui::ProcessPendingEvents();
        EXPECT_EQ(Standards(), (TextRows{{"APPFILE", "ORDERS"}, {"INVFILE", "INVOICE"}}))
            << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(StoredRows("SELECT SEGID, DESCRIPT FROM EDISTDSGH WHERE STDID = 'INVFILE'"),
                  (TextRows{{"SEG1", "ORDLINE"}}));

        ASSERT_TRUE(SelectRows(*list, formats, {"NOTICE"}));
        list->RunAction(CEDIObManager::actionOpen);
        ui::ProcessPendingEvents();
        ASSERT_EQ(dynamic_cast<CEDIListTabView*>(ActiveView(app)), nullptr) << "an editor is active";
        app.GetMainFrame()->SendMessage(WM_COMMAND, kCreateStandard);
        ui::ProcessPendingEvents();
        EXPECT_EQ(Standards(),
                  (TextRows{{"APPFILE", "ORDERS"}, {"INVFILE", "INVOICE"}, {"NOTEFILE", "NOTICE"}}))
            << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(
            StoredRows("SELECT DEID, DESCRIPT, DATATYPE, MAXLEN FROM EDISTDDEH WHERE STDID = 'NOTEFILE' "
                       "ORDER BY DEID"),
            (TextRows{{"ELE1", "RECTYPE", "CH", "2"}, {"ELE2", "NOTE", "AN", "60"}}));

        ASSERT_TRUE(app.OpenListWindowForObject(kSystem, "EDI Standards"))
            << ::testing::PrintToString(app.BoxTexts());
        ui::ProcessPendingEvents();
        auto* standards = dynamic_cast<CEDIListTabView*>(ActiveView(app));
        ASSERT_NE(standards, nullptr);
        const int tab = ShowTabOf(*standards, 300);
        ASSERT_GE(tab, 0);
        ASSERT_TRUE(SelectRows(*standards, tab, {"NOTEFILE"}));
        standards->RunAction(CEDIObManager::actionOpen);
        ui::ProcessPendingEvents();
        guitest::Screenshot(*app.GetMainFrame(), "dataformat_created_standard");
    };
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_EQ(app.BoxTexts(), std::vector<std::string>{});
}

} // namespace
