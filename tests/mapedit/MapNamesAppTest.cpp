// Copy Map and a global variable's editor in the running program: a send map copied from the Maps list
// with its usages (the copies inactive, the originals as they were), and a global variable created from
// its list on its General page, saved and renamed through its own dialog.
#include "editor/EDIEditTabView.h"
#include "mapedit/MapCopyDlg.h"
#include "mapedit/MapGlbDlgRenCpy.h"
#include "mapedit/MapGlobalVariableGeneral.h"
#include "objmgr/EDIObManager.h"
#include "platform/odbc/Database.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/UiApplication.h"
#include "shell/EDIApp.h"
#include "shell/EDIListTabView.h"
#include "shell/MainFrame.h"
#include "tests/dataformat/DataFormatAppSupport.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/RunningApp.h"
#include "tests/support/PartnerFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace dfapp;
using Page = CMapGlobalVariableGeneral;
constexpr int kMapKind = 500;
constexpr int kGlobalVariableKind = 131;

// AddRows stores the map and its usages; the test body later reads the same tables back with
// StoredRows.
class MapNamesAppTest : public SampleSystemAppTest {
protected:
    void AddRows(DataFormatFixture&, CDatabase& db) override {
        db.ExecuteSQL(
            "INSERT INTO EDIMAPHEAD (MAPID, LOGLOCK, DESCRIPT, STDID, TRNID, DICTIONARYNAME, ADFID, "
            "MAPTYPE, MAPBASE, COMPREQD) VALUES ('SM1', '', 'Orders out', 'X12V4010', '850', "
            "'SAMPLE', 'ORDERS', 'S', 'T', 'Y')");
        PartnerFixture partners(db, "", false);
        // One usage is active and one is not, so the copy has something to change: ID1 must turn
        // from Y to N, while ID2 would read N even if the flag were copied as it is.
        partners.WriteSendUsages(
            {{"ID1", "SM1", "ORDERS", "P1", "APP", 'Y'}, {"ID2", "SM1", "ORDERS", "P2", "APP", 'N'}});
    }
};

// SendMessage returns after the dialog has handled the click, so texts and checks must be set
// before Press is called.
void Press(CWnd& dialog, int button) {
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
}

TEST_F(MapNamesAppTest, AMapIsCopiedWithItsUsagesAndAVariableCreatedAndRenamed) {
    RunningApp<CEDIApp> app;
    // An ASSERT that fails in here leaves the lambda, not the test body; the result of RunProgram
    // is still checked at the end.
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        int tab = -1;
        CEDIListTabView* maps = OpenListOnTab(app, "Mapping", kMapKind, tab);
        ASSERT_NE(maps, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_TRUE(SelectRows(*maps, tab, {"SM1"}));
        {
            // The answer is registered before RunAction, which brings the dialog up; the block
            // ends this script before the rename sets up its own.
            ScriptedDialogs scripts;
            scripts.On(CMapCopyDlg::kTemplateId, [](CWnd& dialog) {
                static_cast<CButton*>(dialog.GetDlgItem(CMapCopyDlg::kCopyUsagesCheck))
                    ->SetCheck(BST_CHECKED);
                dialog.GetDlgItem(CMapCopyDlg::kNameEdit)->SetWindowText("SM5");
                Press(dialog, IDOK);
            });
            maps->RunAction(CEDIObManager::actionCopy);
            ui::ProcessPendingEvents();
            EXPECT_TRUE(scripts.unscripted.empty());
        }
        EXPECT_EQ(StoredRows("SELECT MAPID, DESCRIPT FROM EDIMAPHEAD WHERE MAPID LIKE 'SM%' ORDER BY MAPID"),
                  (TextRows{{"SM1", "Orders out"}, {"SM5", "Orders out"}}));
        // Two usages become four: SM5 takes over ID1 and ID2, both with N, and SM1 keeps its Y and
        // N.
        EXPECT_EQ(
            StoredRows("SELECT TPTID, INTPID, ACTIVE FROM EDITPST ORDER BY TPTID, INTPID"),
            (TextRows{{"SM1", "ID1", "Y"}, {"SM1", "ID2", "N"}, {"SM5", "ID1", "N"}, {"SM5", "ID2", "N"}}));

        CEDIListTabView* globals = OpenListOnTab(app, "Mapping", kGlobalVariableKind, tab);
        ASSERT_NE(globals, nullptr) << ::testing::PrintToString(app.BoxTexts());
        globals->RunAction(CEDIObManager::actionNew);
        ui::ProcessPendingEvents();
        auto* editor = dynamic_cast<CEDIEditTabView*>(ActiveView(app));
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        auto* page = dynamic_cast<Page*>(editor->GetPage(0));
        ASSERT_NE(page, nullptr);
        page->GetDlgItem(Page::kNameEdit)->SetWindowText("myVar");
        auto* types = static_cast<CComboBox*>(page->GetDlgItem(Page::kDataTypeList));
        types->SetCurSel(types->FindStringExact(-1, "Integer"));
        // SetCurSel sends no CBN_SELCHANGE, so the notification that a user's choice would cause
        // is sent by hand for the page to learn of the new type.
        page->SendMessage(WM_COMMAND, MAKEWPARAM(Page::kDataTypeList, CBN_SELCHANGE), 0);
        page->GetDlgItem(Page::kInitialValueEdit)->SetWindowText("+12");
        page->GetDlgItem(Page::kGroupRadio)->SendMessage(BM_CLICK, 0, 0);
        guitest::Screenshot(*app.GetMainFrame(), "map_global_variable_new_in_app");
        ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE))
            << ::testing::PrintToString(app.BoxTexts());
        // VARNAME is the typed name in upper case, DISPNAME the name as typed; Integer is stored
        // as N, the group radio as G, and +12 keeps its sign. MAXLEN becomes 1 though the test
        // enters no length.
        EXPECT_EQ(StoredRows("SELECT VARNAME, DISPNAME, DATATYPE, SCOPE, MAXLEN, INITVAL FROM EDIMAPGBLVAR"),
                  (TextRows{{"MYVAR", "myVar", "N", "G", "1", "+12"}}));
        editor->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();

        app.GetMainFrame()->MDIActivate(globals->GetParentFrame());
        // The list is filled again to show the variable saved since it was opened; its row is then
        // found by the display name, not by MYVAR.
        globals->ResetCurrentList();
        ui::ProcessPendingEvents();
        ASSERT_TRUE(SelectRows(*globals, tab, {"myVar"}));
        ScriptedDialogs scripts;
        scripts.On(CMapGlbDlgRenCpy::kTemplateId, [](CWnd& dialog) {
            EXPECT_EQ(dialog.GetDlgItemText(CMapGlbDlgRenCpy::kNameEdit), "myVar");
            // The new name differs in case alone, so the key stays MYVAR and the rename must not
            // take the variable for a duplicate of itself; DISPNAME is what changes.
            dialog.GetDlgItem(CMapGlbDlgRenCpy::kNameEdit)->SetWindowText("MyVar");
            Press(dialog, IDOK);
        });
        globals->RunAction(CEDIObManager::actionRename);
        ui::ProcessPendingEvents();
        EXPECT_TRUE(scripts.unscripted.empty());
        EXPECT_EQ(StoredRows("SELECT VARNAME, DISPNAME FROM EDIMAPGBLVAR"), (TextRows{{"MYVAR", "MyVar"}}));
    };
    EXPECT_EQ(RunProgram(), 0);
}

} // namespace
