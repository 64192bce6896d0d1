// A map created in the running program: New on the Maps list runs the Create a Map wizard, which the user
// answers by keyboard and mouse (a data transformation map from the sample data format to an XML DTD); Finish
// stores it and opens its editor on the General page, and the map opens again from the list.
#include "editor/EDIEditTabView.h"
#include "mapedit/MapCreatePageMapName.h"
#include "mapedit/MapCreatePageSelect.h"
#include "mapedit/MapCreateSelectKinds.h"
#include "mapedit/MapCreateWizard.h"
#include "mapedit/MapTabPageGeneralAnyToAny.h"
#include "objmgr/EDIObManager.h"
#include "platform/odbc/Database.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "shell/EDIApp.h"
#include "shell/EDIListTabView.h"
#include "shell/MainFrame.h"
#include "tests/dataformat/DataFormatAppSupport.h"
#include "tests/mapedit/MapCreateAppSteps.h"
#include "tests/mapedit/MapLoadScripts.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/RunningApp.h"
#include "tests/support/MapFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace dfapp;
using namespace mapcreateapp;
constexpr int kMapKind = 500;

class MapCreateAppTest : public SampleSystemAppTest {
protected:
    void AddRows(DataFormatFixture&, CDatabase& db) override {
        db.ExecuteSQL("UPDATE EDIADFDICT SET DESCRIPT = 'Purchase orders of every region and their answers'");
        MapFixture maps(db, "");
        maps.XmlDictionary("XD");
        db.ExecuteSQL("INSERT INTO EDIDTDHDR (DICT, NAME, DESCRIPT, ROOTELEM) VALUES ('XD', 'ORDERS', "
                      "'Orders', 'order')");
        db.ExecuteSQL("INSERT INTO EDIDTD (NAME, DICT, SEQNO, DATA, CONT) VALUES ('ORDERS', 'XD', 1, "
                      "'<!ELEMENT order (#PCDATA)>\n', '')");
    }
};

// Where the value of each summary line that has one starts (the character after the line's last tab), in
// the edit's own coordinates.
std::vector<int> ValueColumns(CWnd& edit) {
    const std::string text = edit.GetWindowText() + "\n";
    std::vector<int> columns;
    int position = 0; // in the edit, where a line break is one character
    int value = -1;   // the position after the line's last tab
    for (const char c : text) {
        if (c == '\r')
            continue;
        if (c == '\n') {
            if (value >= 0 && value < position)
                columns.push_back(ui::CharacterPosition(edit, value).x);
            value = -1;
        } else if (c == '\t') {
            value = position + 1;
        }
        ++position;
    }
    return columns;
}

TEST_F(MapCreateAppTest, ANewMapIsMadeThroughTheWizardStoredAndOpenedAgainFromTheList) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        int tab = -1;
        CEDIListTabView* maps = OpenListOnTab(app, "Mapping", kMapKind, tab);
        ASSERT_NE(maps, nullptr) << ::testing::PrintToString(app.BoxTexts());
        std::vector<UINT> shown;
        ScriptedDialogs scripts;
        scripts.On(0, [&](CWnd& sheet) {
            auto& wizard = dynamic_cast<CMapCreateWizard&>(sheet);
            auto step = [&](const char* screen) {
                shown.push_back(wizard.GetActivePage()->GetTemplateId());
                guitest::Screenshot(wizard, screen);
            };
            step("map_create_app_223");
            // The user clicks into the name, types it, then into the description and types that.
            CWnd& name = *wizard.GetActivePage()->GetDlgItem(CMapCreatePageMapName::kNameEdit);
            ClickCenter(name);
            ui::TypeText(name, "dtmap1");
            CWnd& description = *wizard.GetActivePage()->GetDlgItem(CMapCreatePageMapName::kDescriptionEdit);
            ClickCenter(description);
            ui::TypeText(description, "Orders to XML");
            EXPECT_EQ(wizard.GetWizardButtons(), DWORD(PSWIZB_NEXT));
            ClickNext(wizard);
            step("map_create_app_222");
            ClickNext(wizard); // data transformation is the type offered first
            step("map_create_app_302");
            ClickRadio(wizard, 2231);
            ClickNext(wizard);
            step("map_create_app_332");
            {
                // The lists' columns are as wide as their texts.
                CWnd& list = *wizard.GetActivePage()->GetDlgItem(2159);
                for (int column : {0, 1})
                    EXPECT_TRUE(ui::ColumnTextFits(list, column)) << column;
            }
            ClickRow(wizard, "SAMPLE");
            ClickNext(wizard);
            step("map_create_app_341");
            ClickRow(wizard, "ORDERS");
            ClickNext(wizard);
            step("map_create_app_303");
            ClickRadio(wizard, 2233);
            ClickNext(wizard);
            step("map_create_app_304");
            ClickNext(wizard); // the only XML dictionary is selected already
            step("map_create_app_320");
            ClickNext(wizard);
            step("map_create_app_226");
            {
                // Every value of the summary starts in one column.
                const std::vector<int> columns = ValueColumns(*wizard.GetActivePage()->GetDlgItem(2230));
                EXPECT_EQ(columns.size(), 9u);
                EXPECT_EQ(std::count(columns.begin(), columns.end(), columns.empty() ? 0 : columns.front()),
                          9)
                    << ::testing::PrintToString(columns);
            }
            ClickCenter(*wizard.GetDlgItem(int(ID_WIZFINISH)));
            if (!wizard.IsDialogEnded())
                wizard.PressButton(PSBTN_CANCEL);
        });
        // The editor loads the map's Details tab behind the Loading the Map dialog, after Finish and again
        // when the map is opened from the list.
        for (int opening = 0; opening < 2; ++opening)
            scripts.On(MapLoadScripts::kLoadDialog,
                       [](CWnd& dialog) { guitest::RunUntilDialogEnds(dialog); });
        maps->RunAction(CEDIObManager::actionNew);
        ui::ProcessPendingEvents();
        EXPECT_TRUE(scripts.unscripted.empty());
        EXPECT_EQ(shown, (std::vector<UINT>{223, 222, 302, 332, 341, 303, 304, 320, 226}));
        EXPECT_EQ(StoredRows("SELECT MAPID, DESCRIPT, MAPTYPE FROM EDIMAPHEAD WHERE MAPID = 'DTMAP1'"),
                  (TextRows{{"DTMAP1", "Orders to XML", "A"}}));
        EXPECT_EQ(
            StoredRows("SELECT UNIQUEID, SYNTAX, DICTIONARYNAME, DOCNAME FROM EDIMAPSYNTAX WHERE MAPID = "
                       "'DTMAP1' ORDER BY UNIQUEID"),
            (TextRows{{"0", "F", "SAMPLE", "ORDERS"}, {"1", "X", "XD", "ORDERS"}}));
        auto* editor = dynamic_cast<CEDIEditTabView*>(ActiveView(app));
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_NE(editor->GetPage(0), nullptr);
        EXPECT_NE(dynamic_cast<CMapTabPageGeneralAnyToAny*>(editor->GetPage(0)), nullptr);
        EXPECT_EQ(editor->GetActiveTab(), 0);
        EXPECT_EQ(editor->GetPage(0)->GetDlgItemText(CMapDocumentsPage::kNameEdit), "DTMAP1");
        guitest::Screenshot(*app.GetMainFrame(), "map_create_app_editor");
        editor->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();

        app.GetMainFrame()->MDIActivate(maps->GetParentFrame());
        maps->ResetCurrentList();
        ui::ProcessPendingEvents();
        ASSERT_TRUE(SelectRows(*maps, tab, {"DTMAP1"}));
        maps->RunAction(CEDIObManager::actionOpen);
        ui::ProcessPendingEvents();
        editor = dynamic_cast<CEDIEditTabView*>(ActiveView(app));
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_NE(editor->GetPage(0), nullptr);
        EXPECT_EQ(editor->GetActiveTab(), 1) << "a stored map opens on its Details page";
        EXPECT_EQ(editor->GetPage(0)->GetDlgItemText(CMapDocumentsPage::kNameEdit), "DTMAP1");
        // Both document definitions are found: no message says one is missing.
        for (const std::string& box : app.BoxTexts())
            EXPECT_EQ(box.find("document definition"), std::string::npos) << box;
        editor->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
    };
    EXPECT_EQ(RunProgram(), 0);
}

} // namespace
