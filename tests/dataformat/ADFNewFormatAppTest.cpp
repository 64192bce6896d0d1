// A new data format made in the running program as the user makes it: from the list window, its keys
// chosen and typed on the General page, three members typed into the Details grid (one of them a record
// that does not exist yet), saved with Ctrl+S; the Overview page shows them, and the editor opened again
// on the stored format shows them numbered 1 to 3.
#include "dataformat/ADFHeaderTabPageGeneral.h"
#include "dataformat/ADFHeaderTabPageOverview.h"
#include "dataformat/ADFMemberTabPage.h"
#include "editor/CtlTabCtrl.h"
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "platform/grid/GridTestDriver.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "shell/EDIApp.h"
#include "shell/EDIListTabView.h"
#include "shell/MainFrame.h"
#include "tests/dataformat/DataFormatAppSupport.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/RunningApp.h"
#include "tests/shell/SplashClick.h"
#include "tests/support/DataFormatFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace dfapp;

constexpr int kRecordIdInfoCombo = 1658;
constexpr int kNameEdit = 1364;
// Grid columns of a format's members.
constexpr int kType = 4, kArea = 6, kRecordId = 9, kDescription = 10;

// The user picks the entry of a drop-down list: the control hears of it as from the window system.
void Choose(CWnd& page, int comboId, const std::string& text) {
    auto& combo = *dynamic_cast<CComboBox*>(page.GetDlgItem(comboId));
    ASSERT_GE(combo.SetCurSel(combo.FindStringExact(-1, text)), 0) << text;
    page.SendMessage(WM_COMMAND, MAKEWPARAM(comboId, CBN_SELCHANGE), LPARAM(&combo));
}

// The user clicks the editor's tab of the page.
template <class Page> Page* ShowPage(CEDIEditTabView& editor) {
    for (int i = 0; i < editor.GetPageCount(); ++i)
        if (auto* page = dynamic_cast<Page*>(editor.GetPage(i))) {
            ui::SelectTabAsUser(*editor.GetTabCtrl(), i);
            ui::ProcessPendingEvents();
            return page;
        }
    return nullptr;
}

// The texts of grid row `row` from the type column on, joined by "|".
std::string RowText(CEDIEditGrid& grid, int row) {
    std::string text;
    for (int col = kType; col <= kDescription; ++col)
        text += (col > kType ? "|" : "") + gridtest::LookAt(grid, row, col).text;
    return text;
}

// The texts of the nodes below `node`, in order.
std::vector<std::string> ChildTexts(CTree& tree, CTreeNodeInfo* node) {
    std::vector<std::string> texts;
    for (CTreeNodeInfo* child = tree.GetFirstChildNode(node); child != nullptr;
         child = tree.GetNextSiblingNode(child))
        texts.push_back(child->m_strText);
    return texts;
}

using ADFNewFormatAppTest = SampleSystemAppTest;

TEST_F(ADFNewFormatAppTest, ANewFormatWithThreeMembersTypedInItsGridIsSavedShownAndReopened) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        // The user clicks the splash window away.
        ClickSplashAway();

        int formats = 0;
        CEDIListTabView* list = OpenListOnTab(app, "Data Formats", 402, formats);
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        list->RunAction(CEDIObManager::actionNew);
        ui::ProcessPendingEvents();
        auto* editor = dynamic_cast<CEDIEditTabView*>(ActiveView(app));
        ASSERT_NE(editor, nullptr);

        auto* general = ShowPage<CADFHeaderTabPageGeneral>(*editor);
        ASSERT_NE(general, nullptr);
        // The dictionary shown first is taken as it is; the record-ID info is chosen.
        Choose(*general, kRecordIdInfoCombo, DataFormatFixture::kRawIds);
        CWnd& name = *general->GetDlgItem(kNameEdit);
        name.SetFocus();
        ui::TypeText(name, "NEWFMT");
        guitest::Screenshot(*app.GetMainFrame(), "dataformat_general_264_new");

        // Three members typed from the keyboard, each begun in the row after the last: a loop, a record that
        // does not exist yet with its record ID and description, and a stored record whose name is still
        // being typed when the user saves.
        auto* details = ShowPage<CADFMemberTabPage>(*editor);
        ASSERT_NE(details, nullptr);
        CEDIEditGrid& grid = details->GetGrid();
        EXPECT_EQ(details->GetDlgItemText(CADFMemberTabPage::kDictionaryEdit),
                  DataFormatFixture::kSampleDictionary);
        EXPECT_EQ(details->GetDlgItemText(kNameEdit), "NEWFMT");
        const auto type = [&grid](int row, const char* firstLetter, const char* name) {
            gridtest::Click(grid, row, kType);
            gridtest::TypeKeys(grid, firstLetter); // picks the type in its list
            gridtest::PressKey(grid, gridtest::GridKey::Tab);
            gridtest::TypeKeys(grid, name);
        };
        type(1, "L", "order");
        gridtest::PressKey(grid, gridtest::GridKey::Tab);
        type(2, "R", "newrec");
        gridtest::PressKey(grid, gridtest::GridKey::Tab);
        gridtest::Click(grid, 2, kRecordId);
        gridtest::TypeKeys(grid, "77");
        gridtest::PressKey(grid, gridtest::GridKey::Tab);
        gridtest::TypeKeys(grid, "New record");
        gridtest::PressKey(grid, gridtest::GridKey::Tab);
        type(3, "R", "ordtrl");
        EXPECT_EQ(RowText(grid, 1), "LOOP|ORDER|Detail|1|||Loop");
        EXPECT_EQ(RowText(grid, 2), "REC|NEWREC|Detail|1||77|New record");
        guitest::Screenshot(*app.GetMainFrame(), "dataformat_new_format_details");

        ui::PressKey(grid, 'S', false, true);
        ui::ProcessPendingEvents();
        ASSERT_FALSE(editor->GetDocument()->IsModified()) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(RowText(grid, 3), "REC|ORDTRL|Detail|1||09|Record");

        // The Overview shows the format's members below it.
        auto* overview = ShowPage<CADFHeaderTabPageOverview>(*editor);
        ASSERT_NE(overview, nullptr);
        CTree& tree = overview->GetTreeWindow();
        CTreeNodeInfo* root = tree.GetRootNode(0);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->m_strText, "NEWFMT");
        EXPECT_EQ(ChildTexts(tree, root), (std::vector<std::string>{"ORDER", "NEWREC", "ORDTRL"}));
        tree.ExpandAll(root);
        ui::ProcessPendingEvents();
        guitest::Screenshot(*app.GetMainFrame(), "dataformat_new_format_overview");

        // Closed and opened again from the list: the members numbered 1 to 3, the record stored with them.
        editor->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
        list = OpenListOnTab(app, "Data Formats", 402, formats);
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(SelectRows(*list, formats, {"NEWFMT"}));
        list->RunAction(CEDIObManager::actionOpen);
        ui::ProcessPendingEvents();
        editor = dynamic_cast<CEDIEditTabView*>(ActiveView(app));
        ASSERT_NE(editor, nullptr);
        details = ShowPage<CADFMemberTabPage>(*editor);
        ASSERT_NE(details, nullptr);
        CEDIEditGrid& reopened = details->GetGrid();
        EXPECT_EQ(RowText(reopened, 1), "LOOP|ORDER|Detail|1|||Loop");
        EXPECT_EQ(RowText(reopened, 2), "REC|NEWREC|Detail|1||77|New record");
        EXPECT_EQ(RowText(reopened, 3), "REC|ORDTRL|Detail|1||09|Record");
        EXPECT_EQ(
            StoredRows("SELECT SEQNUM, MEMBERTYPE, MEMBERNAME FROM EDIADFHDRMEM WHERE ADFNAME = 'NEWFMT' "
                       "ORDER BY SEQNUM"),
            (TextRows{{"1", "LOOP", "ORDER"}, {"2", "REC", "NEWREC"}, {"3", "REC", "ORDTRL"}}));
        EXPECT_EQ(StoredRows("SELECT DICTIONARYNAME, RECIDINFONAME, RECORDID, DESCRIPT FROM EDIADFRECORD "
                             "WHERE RECORDNAME = 'NEWREC'"),
                  (TextRows{{"SAMPLE", "RAWIDS", "77", "New record"}}));
        // A choice in a drop-down list saved at once, before its cell is left, is stored.
        gridtest::Click(reopened, 3, kArea);
        gridtest::TypeKeys(reopened, "T");
        ASSERT_TRUE(reopened.IsCurrentCellActive());
        ui::PressKey(reopened, 'S', false, true);
        ui::ProcessPendingEvents();
        EXPECT_EQ(StoredRows("SELECT AREA FROM EDIADFHDRMEM WHERE ADFNAME = 'NEWFMT' AND SEQNUM = '3'"),
                  (TextRows{{"Trailer"}}));
        // No record without a name was made on the way.
        EXPECT_EQ(StoredRows("SELECT COUNT(*) FROM EDIADFRECORD WHERE RECORDNAME IS NULL OR RECORDNAME = ''"),
                  (TextRows{{"0"}}));
    };
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_EQ(app.BoxTexts(), std::vector<std::string>{});
}

} // namespace
