// The data formats in the running program: the Fields list window of a system that holds the sample
// dictionary, a field renamed through the Rename Object dialog and then deleted, each carrying into the
// record and structure members that name it; and the export choices a format and a dictionary ask for.
#include "core/EDIObject.h"
#include "core/ExportContext.h"
#include "dataformat/ADFDictionaryObject.h"
#include "dataformat/ADFHeaderObject.h"
#include "exchange/exportoptions/ExportOptionsDlg.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/Query.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/UiApplication.h"
#include "resources/dialogs/ClientDialogs.h"
#include "shell/EDIApp.h"
#include "shell/EDIListDoc.h"
#include "shell/EDIListTabPage.h"
#include "shell/EDIListTabView.h"
#include "shell/ListDocSection.h"
#include "shell/MainFrame.h"
#include "tests/core/SchemaProbe.h"
#include "tests/dataformat/DataFormatAppSupport.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/RunningApp.h"
#include "tests/support/DataFormatFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace dfapp;
// Position of the tab that lists kind 406; the test checks the kind after it has selected the tab.
constexpr int kFieldsTab = 6;
constexpr int kFieldKeyEdit = 1492;

// The {record, sequence} pairs of the record members that name the field, with the numbers as text
// because StoredRows returns texts.
TextRows RecordMembersNaming(const std::string& field) {
    return StoredRows("SELECT RECORDNAME, SEQNUM FROM EDIADFRECMEM WHERE MEMBERNAME = '" + field +
                      "' ORDER BY RECORDNAME");
}

// The cast turns an active window of another kind into nullptr, which the caller's ASSERT_NE
// reports.
CEDIListTabView* ActiveListView(CEDIApp& app) {
    CMDIChildWnd* child = app.GetMainFrame()->MDIGetActive();
    return child != nullptr ? dynamic_cast<CEDIListTabView*>(child->GetActiveView()) : nullptr;
}

// Selects the grid row of the field in the list shown; FALSE when the list does not hold it.
bool SelectField(CEDIListTabView& view, const std::string& field) {
    CQuery& query = *view.GetDocument()->GetSection()->GetQuery();
    for (int row = 0; row < query.GetRowCount(); ++row) {
        // Column 1 of the list query holds the field name.
        if (query.GetCellText(row, 1) == field) {
            // Query rows count from 0 and grid rows from 1, so query row 0 is grid row 1.
            view.GetListPage(kFieldsTab)->GetGrid().SelectRows(row + 1, row + 1, TRUE);
            return true;
        }
    }
    return false;
}

using DataFormatListAppTest = SampleSystemAppTest;

TEST_F(DataFormatListAppTest, AFieldRenamedAndDeletedFromTheFieldsListTakesItsMembersAlong) {
    RunningApp<CEDIApp> app;
    // The steps run inside the program, once RunProgram below has started it. A failed ASSERT
    // leaves only this lambda, so the checks after RunProgram still run.
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        ASSERT_TRUE(app.OpenListWindowForObject(kSystem, "Data Formats"))
            << ::testing::PrintToString(app.BoxTexts());
        ui::ProcessPendingEvents();
        CEDIListTabView* view = ActiveListView(app);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->SelectPage(kFieldsTab));
        ui::ProcessPendingEvents();
        ASSERT_EQ(view->GetDocument()->GetSection()->GetQuery()->GetObjectType(), 406);
        EXPECT_EQ(view->GetListPage(kFieldsTab)->GetGrid().GetRowCount(), 10);
        guitest::Screenshot(*app.GetMainFrame(), "dataformat_fields_list");

        ScriptedDialogs scripts;
        // Registered before the action runs, because the dialog opens and is answered while
        // RunAction is at work.
        scripts.On(126, [](CWnd& dialog) {
            dialog.GetDlgItem(kFieldKeyEdit)->SetWindowText("QUANTITY");
            guitest::Screenshot(dialog, "dataformat_rename_field");
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
        ASSERT_TRUE(SelectField(*view, "QTY"));
        view->RunAction(CEDIObManager::actionRename);
        ui::ProcessPendingEvents();
        // No dialog other than the scripted one came up during the rename.
        EXPECT_TRUE(scripts.unscripted.empty());
        EXPECT_EQ(RecordMembersNaming("QTY"), TextRows{});
        // Both members keep their sequence numbers, 3 in ORDLINE and 2 in ORDTRL; only the name
        // they hold has changed.
        EXPECT_EQ(RecordMembersNaming("QUANTITY"), (TextRows{{"ORDLINE", "3"}, {"ORDTRL", "2"}}))
            << ::testing::PrintToString(StoredRows("SELECT RECORDNAME, SEQNUM, MEMBERNAME FROM EDIADFRECMEM"))
            << ::testing::PrintToString(StoredRows("SELECT FIELDNAME FROM EDIADFFIELD"));

        // The list is read again so that its query holds the new name; SelectField searches those
        // rows.
        view->ResetCurrentList();
        ui::ProcessPendingEvents();
        ASSERT_TRUE(SelectField(*view, "QUANTITY"));
        // The answer is queued first, since the delete asks its question before RunAction returns.
        app.boxes->Answer(IDOK);
        view->RunAction(CEDIObManager::actionDelete);
        ui::ProcessPendingEvents();
        EXPECT_EQ(RecordMembersNaming("QUANTITY"), TextRows{});
        // Three members remain in ORDLINE, so the delete took the member that named the field and
        // not the whole member list.
        EXPECT_EQ(StoredRows("SELECT COUNT(*) FROM EDIADFRECMEM WHERE RECORDNAME = 'ORDLINE'"),
                  (TextRows{{"3"}}));
        // Looks for both names, so a row left behind by the rename would show here as well.
        EXPECT_EQ(StoredRows("SELECT FIELDNAME FROM EDIADFFIELD WHERE FIELDNAME IN ('QTY', 'QUANTITY')"),
                  TextRows{});
    };
    EXPECT_EQ(RunProgram(), 0);
    // The delete question is the one message box expected in the whole run; the rename shows none.
    EXPECT_EQ(app.BoxTexts().size(), 1u) << ::testing::PrintToString(app.BoxTexts());
}

// The types an export takes along, as the object's export question answers them: Cancel fails the export.
TEST(DataFormatExportOptions, FormatsAndDictionariesAskWhatTravelsWithThem) {
    InstallClientDialogs();
    struct Case {
        UINT dialog;
        bool codeLists;
        bool ok;
        std::vector<int> types;
    };
    // Dialog 348 belongs to the data format and 347 to the dictionary. Ticking the code lists adds
    // 304 at the end of the types, and Cancel leaves the options empty even when the box was
    // ticked before.
    const Case cases[] = {
        {348, true, true, {401, 403, 404, 405, 406, 304}},
        {348, false, true, {401, 403, 404, 405, 406}},
        {348, true, false, {}},
        {347, true, true, {401, 304}},
        {347, false, true, {401}},
        {347, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dialog) + (c.ok ? " OK" : " Cancel"));
        ScriptedDialogs scripts;
        scripts.On(c.dialog, [&c](CWnd& dialog) {
            // The click toggles the box. The cases without a click expect no 304, so they also
            // show that the box starts unticked.
            if (c.codeLists)
                dialog.GetDlgItem(CExportOptionsDlg::kCodeLists)->SendMessage(BM_CLICK);
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(c.ok ? IDOK : IDCANCEL, BN_CLICKED), 0);
        });
        std::unique_ptr<CEDIObject> object;
        if (c.dialog == 348)
            object = std::make_unique<CADFHeaderObject>();
        else
            object = std::make_unique<CADFDictionaryObject>();
        ExportOptions options;
        EXPECT_EQ(object->GetExportOptions(options, nullptr, nullptr), c.ok ? TRUE : FALSE);
        std::vector<int> types;
        // The options hold plain pointers that the caller owns, so each item is deleted once its
        // type has been noted.
        for (CExportTypeItem* item : options) {
            EXPECT_EQ(item->include, 1);
            types.push_back(item->objectType);
            delete item;
        }
        EXPECT_EQ(types, c.types);
        EXPECT_TRUE(scripts.unscripted.empty());
    }
}

} // namespace
