// The General pages of maps in the running program: a stored send, receive and data transformation map each
// opened from the Maps list window, its description changed and another data format chosen, saved, and
// shown as saved when it is opened again.
#include "editor/EDIEditTabView.h"
#include "mapedit/MapDocumentsPage.h"
#include "objmgr/EDIObManager.h"
#include "platform/odbc/Database.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowMessages.h"
#include "shell/EDIApp.h"
#include "shell/EDIListTabView.h"
#include "shell/MainFrame.h"
#include "tests/dataformat/DataFormatAppSupport.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/RunningApp.h"
#include "tests/support/DataFormatFixture.h"
#include "tests/support/MapFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace dfapp;
using P = CMapDocumentsPage;
constexpr int kMapKind = 500;

class MapGeneralPagesAppTest : public SampleSystemAppTest {
protected:
    void AddRows(DataFormatFixture& fixture, CDatabase& db) override {
        fixture.Format(DataFormatFixture::kSampleDictionary, "INVOICES", DataFormatFixture::kRawIds);
        db.ExecuteSQL(
            "INSERT INTO EDISTDSTH (STDID, STDAC, STDVER, STDREL, ENVNAME, DESCRIPT, LOGLOCK) VALUES "
            "('X12V4010', 'X', '004010', '1', 'X', 'Standard', '')");
        db.ExecuteSQL("INSERT INTO EDISTDTXH (STDID, TRNID, FNGRPID, DESCRIPT, LOGLOCK) VALUES ('X12V4010', "
                      "'850', 'PO', 'Purchase order', '')");
        for (const auto& [map, type] : {std::pair{"SM1", "S"}, {"RM1", "R"}})
            db.ExecuteSQL(
                std::string("INSERT INTO EDIMAPHEAD (MAPID, LOGLOCK, DESCRIPT, STDID, TRNID, "
                            "DICTIONARYNAME, ADFID, MAPTYPE, MAPBASE, COMPREQD, CMPCHK) VALUES ('") +
                map + "', '', 'Map', 'X12V4010', '850', 'SAMPLE', 'ORDERS', '" + type + "', 'S', 'Y', 'N')");
        MapFixture maps(db, "");
        maps.Header("DT1", false);
        maps.Document("DT1", 1, "S", 1, "E", "X12V4010", "850");
        maps.Document("DT1", 2, "T", 1, "F", "SAMPLE", "ORDERS");
    }
};

// Opens the named map from the Maps list window on its General page.
P* OpenMap(RunningApp<CEDIApp>& app, const std::string& map, CEDIEditTabView*& editor) {
    int tab = -1;
    CEDIListTabView* maps = OpenListOnTab(app, "Mapping", kMapKind, tab);
    editor = nullptr;
    if (maps == nullptr || !SelectRows(*maps, tab, {map}))
        return nullptr;
    maps->RunAction(CEDIObManager::actionOpen);
    ui::ProcessPendingEvents();
    editor = dynamic_cast<CEDIEditTabView*>(ActiveView(app));
    if (editor == nullptr || !editor->SelectPage(0))
        return nullptr;
    ui::ProcessPendingEvents();
    return dynamic_cast<P*>(editor->GetPage(0));
}

void CloseEditor(CEDIEditTabView& editor) {
    editor.GetParentFrame()->SendMessage(WM_CLOSE);
    ui::ProcessPendingEvents();
}

TEST_F(MapGeneralPagesAppTest, StoredMapsTakeANewDescriptionAndDataFormatFromTheirGeneralPage) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        struct Case {
            const char* map;
            int formatCombo; // the data format's side
        };
        for (const Case& c : {Case{"SM1", P::kSourceDocumentCombo}, Case{"RM1", P::kTargetDocumentCombo},
                              Case{"DT1", P::kTargetDocumentCombo}}) {
            SCOPED_TRACE(c.map);
            CEDIEditTabView* editor = nullptr;
            P* page = OpenMap(app, c.map, editor);
            ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
            // The user clicks into the description and types at its end.
            page->GetDlgItem(P::kDescriptionEdit)->SetFocus();
            ui::TypeText(*page->GetDlgItem(P::kDescriptionEdit), " changed");
            const std::string description = page->GetDlgItemText(P::kDescriptionEdit);
            EXPECT_NE(description, "Map");
            auto* formats = dynamic_cast<CComboBox*>(page->GetDlgItem(c.formatCombo));
            page->SendMessage(WM_COMMAND, MAKEWPARAM(c.formatCombo, CBN_DROPDOWN), LPARAM(formats));
            ui::ProcessPendingEvents();
            ASSERT_GE(formats->SetCurSel(formats->FindStringExact(-1, "INVOICES")), 0);
            page->SendMessage(WM_COMMAND, MAKEWPARAM(c.formatCombo, CBN_SELCHANGE), LPARAM(formats));
            guitest::Screenshot(*app.GetMainFrame(), std::string("map_general_app_") + c.map);
            editor->OnSave();
            ui::ProcessPendingEvents();
            CloseEditor(*editor);

            page = OpenMap(app, c.map, editor);
            ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
            EXPECT_EQ(page->GetDlgItemText(P::kDescriptionEdit), description);
            EXPECT_EQ(
                StoredRows("SELECT DESCRIPT FROM EDIMAPHEAD WHERE MAPID = '" + std::string(c.map) + "'"),
                TextRows{{description}});
            EXPECT_EQ(page->GetDlgItemText(c.formatCombo), "INVOICES");
            CloseEditor(*editor);
        }
        EXPECT_EQ(StoredRows("SELECT MAPID, ADFID FROM EDIMAPHEAD WHERE MAPID <> 'DT1' ORDER BY MAPID"),
                  (TextRows{{"RM1", "INVOICES"}, {"SM1", "INVOICES"}}));
        EXPECT_EQ(StoredRows("SELECT DOCNAME FROM EDIMAPSYNTAX WHERE MAPID = 'DT1' AND TYPE = 'T'"),
                  TextRows{{"INVOICES"}});
    };
    EXPECT_EQ(RunProgram(), 0);
}

} // namespace
