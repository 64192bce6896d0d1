// The General pages of maps in the running program: a stored send, receive and data transformation map each
// opened from the Maps list window, its description changed and another data format chosen, saved, and
// shown as saved when it is opened again; maps whose data format was renamed in its list window, or whose
// standard dictionary is gone, opened on their General page to have another definition chosen; and such
// maps opened while another client of the system holds them.
#include "core/EDILogicalDB.h"
#include "core/EDIObject.h"
#include "editor/CtlTabCtrl.h"
#include "editor/EDIEditTabView.h"
#include "mapedit/MapDocumentsPage.h"
#include "mapedit/MapTabPageDetailsAnyToAny.h"
#include "objmgr/EDIObManager.h"
#include "platform/odbc/DataSources.h"
#include "platform/odbc/Database.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogScripts.h"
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
#include "tests/shell/SplashClick.h"
#include "tests/support/DataFormatFixture.h"
#include "tests/support/LoadedObject.h"
#include "tests/support/MapFixture.h"
#include "tools/schema/OdbcIniRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace dfapp;
using P = CMapDocumentsPage;
constexpr int kMapKind = 500;
constexpr int kDataFormatKind = 402;
constexpr UINT kRenameDialog = 126;
constexpr int kFormatNameEdit = 1492;

// A second data format of the sample dictionary, and standard X12V4010 with its transaction 850.
void AddInvoicesAndTheStandard(DataFormatFixture& fixture, CDatabase& db) {
    fixture.Format(DataFormatFixture::kSampleDictionary, "INVOICES", DataFormatFixture::kRawIds);
    db.ExecuteSQL("INSERT INTO EDISTDSTH (STDID, STDAC, STDVER, STDREL, ENVNAME, DESCRIPT, LOGLOCK) VALUES "
                  "('X12V4010', 'X', '004010', '1', 'X', 'Standard', '')");
    db.ExecuteSQL("INSERT INTO EDISTDTXH (STDID, TRNID, FNGRPID, DESCRIPT, LOGLOCK) VALUES ('X12V4010', "
                  "'850', 'PO', 'Purchase order', '')");
}

class MapGeneralPagesAppTest : public SampleSystemAppTest {
protected:
    void AddRows(DataFormatFixture& fixture, CDatabase& db) override {
        AddInvoicesAndTheStandard(fixture, db);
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

// Opens the named map from the Maps list window as the user does, on the page it chooses itself.
CEDIEditTabView* OpenMapAsStored(RunningApp<CEDIApp>& app, const std::string& map) {
    int tab = -1;
    CEDIListTabView* maps = OpenListOnTab(app, "Mapping", kMapKind, tab);
    if (maps == nullptr || !SelectRows(*maps, tab, {map}))
        return nullptr;
    maps->RunAction(CEDIObManager::actionOpen);
    ui::ProcessPendingEvents();
    auto* editor = dynamic_cast<CEDIEditTabView*>(ActiveView(app));
    // The list has done its part: the next open starts from a list of its own.
    maps->GetParentFrame()->SendMessage(WM_CLOSE);
    ui::ProcessPendingEvents();
    return editor;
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

class MissingDefinitionAppTest : public SampleSystemAppTest {
protected:
    void AddRows(DataFormatFixture& fixture, CDatabase& db) override {
        AddInvoicesAndTheStandard(fixture, db);
        // SM2's standard dictionary GONE no longer exists.
        for (const auto& [map, standard, format] :
             {std::tuple{"SM1", "X12V4010", "ORDERS"}, {"SM2", "GONE", "INVOICES"}})
            db.ExecuteSQL(
                std::string("INSERT INTO EDIMAPHEAD (MAPID, LOGLOCK, DESCRIPT, STDID, TRNID, "
                            "DICTIONARYNAME, ADFID, MAPTYPE, MAPBASE, COMPREQD, CMPCHK) VALUES ('") +
                map + "', '', 'Map', '" + standard + "', '850', 'SAMPLE', '" + format +
                "', 'S', 'S', 'Y', 'N')");
        MapFixture maps(db, "");
        maps.Header("DT1", false);
        maps.Document("DT1", 1, "S", 1, "F", "SAMPLE", "ORDERS");
        maps.Document("DT1", 2, "T", 1, "F", "SAMPLE", "ORDERS");
        maps.Header("DT2", false);
        maps.Document("DT2", 1, "S", 1, "E", "GONE", "850");
        maps.Document("DT2", 2, "T", 1, "F", "SAMPLE", "INVOICES");
        // DT3 assigns a record of ORDERS to its local variable.
        maps.Header("DT3", false);
        maps.Document("DT3", 1, "S", 1, "E", "X12V4010", "850");
        maps.Document("DT3", 2, "T", 1, "F", "SAMPLE", "ORDERS");
        maps.LocalVariable("DT3", "COUNT");
        maps.References("DT3",
                        {{1, "L", -1, "COUNT"}, {2, "P", 2, "\\R ORDHDR\\\\", "F", "SAMPLE", "ORDERS"}});
        maps.Nodes("DT3", {{0, -1, 0, "R", ""}, {1, 0, 5, "C", "A"}});
        maps.Commands("DT3", {{1, 1, 10, "\\1\\\\ = \\2\\\\"}});
    }
};

// The user opens the list on the combo box with a click and picks the entry by typing it.
void PickAsUser(CWnd& page, int comboId, const std::string& text) {
    auto* combo = dynamic_cast<CComboBox*>(page.GetDlgItem(comboId));
    ASSERT_NE(combo, nullptr) << comboId;
    CRect client;
    combo->GetClientRect(&client);
    ui::ClickMouse(*combo, client.CenterPoint());
    ui::ProcessPendingEvents();
    ASSERT_TRUE(ui::IsPopupOpen()) << comboId;
    ui::TypeWhereFocused(text);
    ui::PressKeyWhereFocused(VK_RETURN);
    ui::ProcessPendingEvents();
    ASSERT_EQ(page.GetDlgItemText(comboId), text);
}

// Renames the data format ORDERS of the sample dictionary from the Data Formats list window.
void RenameOrders(RunningApp<CEDIApp>& app, const std::string& newName) {
    int tab = -1;
    CEDIListTabView* formats = OpenListOnTab(app, "Data Formats", kDataFormatKind, tab);
    ASSERT_NE(formats, nullptr) << ::testing::PrintToString(app.BoxTexts());
    ASSERT_TRUE(SelectRows(*formats, tab, {"ORDERS"}));
    ScriptedDialogs scripts;
    scripts.On(kRenameDialog, [&](CWnd& dialog) {
        dialog.GetDlgItem(kFormatNameEdit)->SetWindowText(newName.c_str());
        guitest::Screenshot(dialog, "map_missing_definition_rename");
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    formats->RunAction(CEDIObManager::actionRename);
    ui::ProcessPendingEvents();
    EXPECT_TRUE(scripts.unscripted.empty());
    formats->GetParentFrame()->SendMessage(WM_CLOSE);
    ui::ProcessPendingEvents();
}

// A map whose data format was renamed, or whose standard dictionary is gone, opens on its General page with
// the Details tab off: each missing definition is reported once by its stored name, the page shows the map,
// and once the user has picked the definitions the Details tab opens; saved, the map opens again on its
// Details page without a report and holds the picks.
TEST_F(MissingDefinitionAppTest, AMapWhoseDefinitionIsGoneIsGivenAnotherOnItsGeneralPage) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        ClickSplashAway();
        RenameOrders(app, "ORDERS2");
        ASSERT_EQ(StoredRows("SELECT ADFNAME FROM EDIADFHEADER WHERE ADFNAME LIKE 'ORDERS%'"),
                  TextRows{{"ORDERS2"}});
        struct Pick {
            int combo;
            const char* text;
        };
        struct Case {
            const char* map;
            int typeRadio;
            std::vector<std::string> reports; // each once, in this order
            std::vector<Pick> picks;
            const char* stored; // the map's definitions read back after the save
        };
        // The texts of 15401-15404 with the stored names.
        const auto documentGone = [](const std::string& side, const std::string& name) {
            return "The " + side + " document definition for this map no longer exists.  It was \"" + name +
                   "\".  Please specify an alternate " + side + " document definition name.";
        };
        const auto dictionaryGone = [](const std::string& side, const std::string& dictionary,
                                       const std::string& document) {
            return "The dictionary containing the " + side +
                   " document definition for this map no longer exists.  It was \"" + dictionary +
                   "\".  Please specify an alternate dictionary.  You will also need to specify an "
                   "alternate " +
                   side + " document definition.  The previous " + side + " document definition was \"" +
                   document + "\".";
        };
        const Case cases[] = {
            {"DT1",
             P::kTransformationRadio,
             {"15404 - " + documentGone("source", "ORDERS"), "15402 - " + documentGone("target", "ORDERS")},
             {{P::kSourceDocumentCombo, "ORDERS2"}, {P::kTargetDocumentCombo, "ORDERS2"}},
             "S SAMPLE ORDERS2|T SAMPLE ORDERS2"},
            {"DT2",
             P::kTransformationRadio,
             {"15403 - " + dictionaryGone("source", "GONE", "850")},
             {{P::kSourceDictionaryCombo, "X12V4010"}, {P::kSourceDocumentCombo, "850"}},
             "S X12V4010 850|T SAMPLE INVOICES"},
            {"SM1",
             P::kSendRadio,
             {"15404 - " + documentGone("source", "ORDERS")},
             {{P::kSourceDocumentCombo, "ORDERS2"}},
             "SAMPLE ORDERS2 X12V4010 850"},
            {"SM2",
             P::kSendRadio,
             {"15401 - " + dictionaryGone("target", "GONE", "850")},
             {{P::kTargetDictionaryCombo, "X12V4010"}, {P::kTargetDocumentCombo, "850"}},
             "SAMPLE INVOICES X12V4010 850"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.map);
            const std::size_t boxesBefore = app.BoxTexts().size();
            CEDIEditTabView* editor = OpenMapAsStored(app, c.map);
            ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
            const std::vector<std::string> all = app.BoxTexts();
            const std::vector<std::string> shown(all.begin() + std::ptrdiff_t(boxesBefore), all.end());
            EXPECT_EQ(shown, c.reports);
            EXPECT_EQ(editor->GetActiveTab(), 0);
            EXPECT_FALSE(editor->GetTabCtrl()->IsTabEnabled(P::kDetailsTab));
            auto* page = dynamic_cast<P*>(editor->GetPage(0));
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->GetDlgItemText(P::kNameEdit), c.map);
            EXPECT_EQ(dynamic_cast<CButton*>(page->GetDlgItem(c.typeRadio))->GetCheck(), BST_CHECKED);
            guitest::Screenshot(*app.GetMainFrame(), std::string("map_missing_definition_") + c.map);

            for (const Pick& pick : c.picks)
                PickAsUser(*page, pick.combo, pick.text);
            EXPECT_EQ(page->GetPendingChoices(), 0);
            EXPECT_TRUE(editor->GetTabCtrl()->IsTabEnabled(P::kDetailsTab));
            guitest::Screenshot(*app.GetMainFrame(), std::string("map_missing_definition_picked_") + c.map);
            // The user clicks into the description and saves with Ctrl+S.
            CWnd& description = *page->GetDlgItem(P::kDescriptionEdit);
            ui::ClickMouse(description, {5, 5});
            ui::PressKey(description, 'S', false, true);
            ui::ProcessPendingEvents();
            EXPECT_FALSE(editor->GetDocument()->IsModified()) << ::testing::PrintToString(app.BoxTexts());
            CloseEditor(*editor);

            const std::size_t boxesAfterSave = app.BoxTexts().size();
            editor = OpenMapAsStored(app, c.map);
            ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
            EXPECT_EQ(app.BoxTexts().size(), boxesAfterSave) << ::testing::PrintToString(app.BoxTexts());
            EXPECT_EQ(editor->GetActiveTab(), P::kDetailsTab);
            EXPECT_TRUE(editor->GetTabCtrl()->IsTabEnabled(P::kDetailsTab));
            CloseEditor(*editor);
            const std::string map(c.map);
            const TextRows stored =
                map.front() == 'D'
                    ? StoredRows("SELECT TYPE || ' ' || DICTIONARYNAME || ' ' || DOCNAME FROM EDIMAPSYNTAX "
                                 "WHERE MAPID = '" +
                                 map + "' ORDER BY TYPE")
                    : StoredRows("SELECT DICTIONARYNAME || ' ' || ADFID || ' ' || STDID || ' ' || TRNID FROM "
                                 "EDIMAPHEAD WHERE MAPID = '" +
                                 map + "'");
            std::string joined;
            for (const std::vector<std::string>& row : stored)
                joined += (joined.empty() ? "" : "|") + row.at(0);
            EXPECT_EQ(joined, c.stored);
        }
    };
    EXPECT_EQ(RunProgram(), 0);
}

// Another client of the same system: a system object with its own connection, under a user id of its own,
// that has maps open for editing and so holds their locks.
struct FirstClient {
    static constexpr const char* kUser = "ALICE";
    CEDILogicalDB system;
    std::vector<std::unique_ptr<CEDIObManager>> maps;

    void OpenForEdit(const std::string& key) {
        if (maps.empty()) {
            const std::string dsn = std::string(kSystem) + "_FIRST";
            RegisterDataSource(dsn, {{"Driver", GetOdbcIniString(kSystem, "Driver")},
                                     {"Database", GetOdbcIniString(kSystem, "Database")},
                                     {"UID", kUser}});
            ASSERT_TRUE(system.SetDefinition("FIRST", dsn, ""));
        }
        std::unique_ptr<CEDIObManager> map = LoadFirstObject(system, kMapKind, {key});
        ASSERT_NE(map, nullptr);
        ASSERT_TRUE(map->GetObject()->OpenForEdit());
        ASSERT_TRUE(map->IsEditable());
        // As its editor does once it has the row: the lock stays taken in the stored row.
        map->GetObject()->CloseSet();
        maps.push_back(std::move(map));
    }
};

// Clicks the editor's tab as the user does.
void ClickTab(CEDIEditTabView& editor, int tab) {
    CRect item;
    editor.GetTabCtrl()->GetItemRect(tab, &item);
    ui::ClickMouse(*editor.GetTabCtrl(), item.CenterPoint());
    ui::ProcessPendingEvents();
}

// A second client opens data transformation maps that the first client holds, after the data format ORDERS
// was renamed: it cannot choose another definition, so it is not asked to. Each map opens read-only on its
// Details page, which shows what is left of it: each definition that is gone is named once, the lock
// message names the holder, the General page keeps the stored names, and the map stays as stored and held.
TEST_F(MissingDefinitionAppTest, AMapHeldByAnotherClientShowsWhatIsLeftAndNamesWhatIsGone) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        ClickSplashAway();
        const auto gone = [](const std::string& side) {
            return "The " + side +
                   " document definition \"ORDERS\" of dictionary \"SAMPLE\" no longer exists.  The map's "
                   "details are shown without it.";
        };
        const std::string locked =
            "The object you are trying to edit is currently locked by \"ALICE\".   You "
            "will not be able to make any changes to the object at this time.";
        struct Case {
            const char* map;
            std::vector<std::string> boxes;
            std::size_t sources; // the definitions the Details page shows
            std::size_t targets;
            TextRows stored; // its documents
        };
        const Case cases[] = {
            {"DT3", {gone("target"), locked}, 1, 0, {{"S", "850"}, {"T", "ORDERS"}}},
            {"DT1", {gone("source"), gone("target"), locked}, 0, 0, {{"S", "ORDERS"}, {"T", "ORDERS"}}},
        };
        FirstClient first;
        for (const Case& c : cases)
            ASSERT_NO_FATAL_FAILURE(first.OpenForEdit(c.map));
        RenameOrders(app, "ORDERS2");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.map);
            const std::string map(c.map);
            const TextRows held = StoredRows("SELECT LOGLOCK FROM EDIMAPHEAD WHERE MAPID = '" + map + "'");
            ASSERT_EQ(held, TextRows{{FirstClient::kUser}});
            const std::size_t boxesBefore = app.BoxTexts().size();

            CEDIEditTabView* editor = OpenMapAsStored(app, c.map);
            ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
            const std::vector<std::string> all = app.BoxTexts();
            EXPECT_EQ(std::vector<std::string>(all.begin() + std::ptrdiff_t(boxesBefore), all.end()),
                      c.boxes);
            EXPECT_FALSE(editor->GetDocument()->IsEditable());
            EXPECT_EQ(editor->GetActiveTab(), P::kDetailsTab);
            EXPECT_TRUE(editor->GetTabCtrl()->IsTabEnabled(P::kDetailsTab));
            auto* details = dynamic_cast<CMapTabPageDetailsAnyToAny*>(editor->GetPage(P::kDetailsTab));
            ASSERT_NE(details, nullptr);
            EXPECT_EQ(details->GetSourceDocuments().size(), c.sources);
            EXPECT_EQ(details->GetTargetDocuments().size(), c.targets);
            ASSERT_NE(details->GetRootPane(), nullptr);
            guitest::Screenshot(*app.GetMainFrame(), "map_gone_definition_held_details_" + map);

            ClickTab(*editor, 0);
            EXPECT_EQ(editor->GetActiveTab(), 0);
            auto* page = dynamic_cast<P*>(editor->GetPage(0));
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->GetDlgItemText(P::kTargetDocumentCombo), "ORDERS");
            for (int combo : {P::kSourceDocumentCombo, P::kTargetDocumentCombo})
                EXPECT_FALSE(page->GetDlgItem(combo)->IsWindowEnabled()) << combo;
            EXPECT_EQ(page->GetPendingChoices(), 0);
            guitest::Screenshot(*app.GetMainFrame(), "map_gone_definition_held_general_" + map);
            ClickTab(*editor, P::kDetailsTab);
            EXPECT_EQ(editor->GetActiveTab(), P::kDetailsTab);
            CloseEditor(*editor);

            EXPECT_EQ(app.BoxTexts().size(), boxesBefore + c.boxes.size())
                << ::testing::PrintToString(app.BoxTexts());
            EXPECT_EQ(StoredRows("SELECT TYPE, DOCNAME FROM EDIMAPSYNTAX WHERE MAPID = '" + map +
                                 "' ORDER BY TYPE"),
                      c.stored);
            EXPECT_EQ(StoredRows("SELECT LOGLOCK FROM EDIMAPHEAD WHERE MAPID = '" + map + "'"), held);
        }
    };
    EXPECT_EQ(RunProgram(), 0);
}

} // namespace
