// The Details pages of the data-format editors in the running program: a format's members with a record
// typed in the grid (its cells editable until it is stored), the save's numbering, Edit... on records and a
// loop, Insert without a selection; a record's members with a structure whose occurrences depend on a field,
// and the choices the page offers.
#include "dataformat/ADFMemberRows.h"
#include "dataformat/ADFMemberTabPage.h"
#include "core/EDIObject.h"
#include "core/ObjectChange.h"
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "platform/grid/GridTestDriver.h"
#include "platform/ui/UiApplication.h"
#include "services/ObjectNotice.h"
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

// The Details page of the editor in view, shown; nullptr when the editor has none.
CADFMemberTabPage* ShowDetails(CEDIEditTabView& editor) {
    for (int i = 0; i < editor.GetPageCount(); ++i)
        if (auto* page = dynamic_cast<CADFMemberTabPage*>(editor.GetPage(i))) {
            editor.SelectPage(i);
            ui::ProcessPendingEvents();
            return page;
        }
    return nullptr;
}

CEDIEditTabView* OpenFormat(RunningApp<CEDIApp>& app, const std::string& name) {
    int formats = 0;
    CEDIListTabView* list = OpenListOnTab(app, "Data Formats", 402, formats);
    if (list == nullptr || !SelectRows(*list, formats, {name}))
        return nullptr;
    list->RunAction(CEDIObManager::actionOpen);
    ui::ProcessPendingEvents();
    return dynamic_cast<CEDIEditTabView*>(ActiveView(app));
}

std::size_t DataRows(CEDIEditGrid& grid) {
    std::vector<UINT> rows;
    grid.GetAllDataRows(rows);
    return rows.size();
}

// The texts of grid row `row` from the type column on, joined by "|".
std::string RowText(CEDIEditGrid& grid, int row, int columns) {
    std::string text;
    for (int col = 4; col <= columns; ++col)
        text += (col > 4 ? "|" : "") + gridtest::LookAt(grid, row, col).text;
    return text;
}

// The choices the page gives for a cell of a join row (combo box or drop-down list).
std::vector<std::string> Choices(CADFMemberTabPage& page, int joinRow, int item, bool list) {
    GridCellRef cell;
    cell.Init(joinRow, item, joinRow, item);
    void* answer = &cell;
    std::vector<std::string> choices;
    if (!list) {
        if (page.OnGetChoices(&answer) && answer != &cell && answer != nullptr)
            choices = *static_cast<std::vector<std::string>*>(answer);
    } else if (page.OnGetListChoices(&answer) && answer != &cell) {
        for (auto* entry = static_cast<const char* const*>(answer); *entry != nullptr; ++entry)
            choices.emplace_back(*entry);
    }
    return choices;
}

using ADFDetailsPagesAppTest = SampleSystemAppTest;

TEST_F(ADFDetailsPagesAppTest, AFormatsMembersWithARecordTypedInTheGrid) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CEDIEditTabView* editor = OpenFormat(app, DataFormatFixture::kSampleFormat);
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CADFMemberTabPage* page = ShowDetails(*editor);
        ASSERT_NE(page, nullptr);
        CEDIEditGrid& grid = page->GetGrid();
        EXPECT_EQ(page->GetDlgItemText(CADFMemberTabPage::kDictionaryEdit), DataFormatFixture::kSampleDictionary);
        EXPECT_EQ(page->GetDlgItemText(1364), DataFormatFixture::kSampleFormat);
        ASSERT_EQ(DataRows(grid), 2u);
        EXPECT_EQ(RowText(grid, 1, 10), "LOOP|ORDER|Detail|1|||Loop");
        EXPECT_EQ(RowText(grid, 2, 10), "REC|ORDTRL|Detail|1||09|Record");

        // Insert with no row selected adds nothing.
        page->SendMessage(WM_COMMAND, MAKEWPARAM(CADFMemberTabPage::kInsertButton, BN_CLICKED), 0);
        EXPECT_EQ(DataRows(grid), 2u);

        // A record that does not exist yet, typed above the trailer.
        grid.SelectRows(2, 2, TRUE);
        page->SendMessage(WM_COMMAND, MAKEWPARAM(CADFMemberTabPage::kInsertButton, BN_CLICKED), 0);
        ui::ProcessPendingEvents();
        ASSERT_EQ(DataRows(grid), 3u);
        ASSERT_TRUE(gridtest::TypeIntoCell(grid, 2, 4, "REC"));
        // A drop-down list's choice is stored when the cell is left for good.
        grid.TransferCurrentCell();
        // The names offered are the dictionary's records of the format's record-ID info.
        const int newRow = page->GetTable().GetLastIndex();
        EXPECT_EQ(Choices(*page, newRow, 4, false),
                  (std::vector<std::string>{"LINENOTE", "ORDHDR", "ORDLINE", "ORDTRL"}));
        ASSERT_TRUE(gridtest::TypeIntoCell(grid, 2, 5, "rec1"));
        gridtest::Settle();
        EXPECT_EQ(RowText(grid, 2, 10), "REC|REC1|Detail|1|||");
        // Its record ID and description are typed here; the stored record's are not.
        EXPECT_TRUE(gridtest::LookAt(grid, 2, 9).editable);
        EXPECT_TRUE(gridtest::LookAt(grid, 2, 10).editable);
        EXPECT_FALSE(gridtest::LookAt(grid, 3, 9).editable);
        EXPECT_FALSE(gridtest::LookAt(grid, 3, 10).editable);
        EXPECT_FALSE(gridtest::LookAt(grid, 1, 9).editable);
        ASSERT_TRUE(gridtest::TypeIntoCell(grid, 2, 9, "55"));
        ASSERT_TRUE(gridtest::TypeIntoCell(grid, 2, 10, "Remarks"));
        guitest::Screenshot(*app.GetMainFrame(), "dataformat_details_265");

        // Edit... on a record not stored yet: 16307.
        grid.SelectRows(1, 3, FALSE);
        grid.SelectRows(2, 2, TRUE);
        page->SendMessage(WM_COMMAND, MAKEWPARAM(CADFMemberTabPage::kEditButton, BN_CLICKED), 0);
        EXPECT_EQ(ActiveView(app), editor);

        ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE)) << ::testing::PrintToString(app.BoxTexts());
        ui::ProcessPendingEvents();
        EXPECT_EQ(StoredRows("SELECT SEQNUM, MEMBERNAME, MEMBERTYPE FROM EDIADFHDRMEM WHERE ADFNAME = 'ORDERS' "
                             "ORDER BY SEQNUM"),
                  (TextRows{{"1", "ORDER", "LOOP"}, {"2", "REC1", "REC"}, {"3", "ORDTRL", "REC"}}));
        EXPECT_EQ(StoredRows("SELECT RECORDNAME, RECIDINFONAME, RECORDID, DESCRIPT FROM EDIADFRECORD "
                             "WHERE RECORDNAME = 'REC1'"),
                  (TextRows{{"REC1", "RAWIDS", "55", "Remarks"}}));
        // Stored, the record's cells are shown only.
        EXPECT_FALSE(gridtest::LookAt(grid, 2, 9).editable);

        // Edit... on the two records and the loop: a record editor stepping through both, then the loop's.
        grid.SelectRows(1, 3, TRUE);
        page->SendMessage(WM_COMMAND, MAKEWPARAM(CADFMemberTabPage::kEditButton, BN_CLICKED), 0);
        ui::ProcessPendingEvents();
        auto* loopEditor = dynamic_cast<CEDIEditTabView*>(ActiveView(app));
        ASSERT_NE(loopEditor, nullptr);
        EXPECT_EQ(loopEditor->GetDocument()->GetObjectType(), 403);
        EXPECT_EQ(loopEditor->GetDocument()->GetSelectionCount(), 1);

        // The loop renamed and saved in another editor: the grid follows, the format stays unmodified.
        CObjectChange renamed;
        renamed.m_nObjectType = 403;
        renamed.m_pSystem = editor->GetDocument()->GetObject()->GetLogicalDB();
        for (const auto& [field, old] : {std::pair{0, "SAMPLE"}, std::pair{2, "ORDER"}}) {
            renamed.m_keyChanges.push_back(std::make_unique<CKeyChange>());
            renamed.m_keyChanges.back()->m_nField = field;
            renamed.m_keyChanges.back()->m_strOldText = old;
        }
        renamed.m_fields = {2, 3};
        renamed.m_texts = {"ORDERLOOP", "Orders"};
        ObjectNotice notice(ObjectNotice::recordChanged);
        notice.operation = CEDIObject::opOpen;
        notice.data = &renamed;
        page->OnObjectNotify(&notice);
        EXPECT_EQ(RowText(grid, 1, 10), "LOOP|ORDERLOOP|Detail|1|||Orders");
        EXPECT_FALSE(editor->GetDocument()->IsModified());
        // Deleted there, it leaves the grid; the member goes with the next save.
        renamed.m_keyChanges[1]->m_strOldText = "ORDERLOOP";
        notice.operation = CEDIObject::opDelete;
        page->OnObjectNotify(&notice);
        EXPECT_TRUE(gridtest::IsRowShownHidden(grid, 1));
        EXPECT_EQ(RowText(grid, 2, 10), "REC|REC1|Detail|1||55|Remarks");
        ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE)) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(StoredRows("SELECT SEQNUM, MEMBERNAME FROM EDIADFHDRMEM WHERE ADFNAME = 'ORDERS' ORDER BY SEQNUM"),
                  (TextRows{{"1", "REC1"}, {"2", "ORDTRL"}}));
    };
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_EQ(app.BoxTexts(),
              (std::vector<std::string>{
                  "This action requires a row to be selected",
                  "16307 - Some or all of the selected rows could not be edited.  Data within a row must be "
                  "saved before it can be edited."}));
}

TEST_F(ADFDetailsPagesAppTest, ARecordsMembersWithAStructureDependingOnAField) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CEDIEditTabView* format = OpenFormat(app, DataFormatFixture::kSampleFormat);
        ASSERT_NE(format, nullptr);
        CADFMemberTabPage* formatPage = ShowDetails(*format);
        ASSERT_NE(formatPage, nullptr);
        // The trailer record's editor, from the format's grid.
        formatPage->GetGrid().SelectRows(2, 2, TRUE);
        formatPage->SendMessage(WM_COMMAND, MAKEWPARAM(CADFMemberTabPage::kEditButton, BN_CLICKED), 0);
        ui::ProcessPendingEvents();
        auto* editor = dynamic_cast<CEDIEditTabView*>(ActiveView(app));
        ASSERT_NE(editor, nullptr);
        ASSERT_EQ(editor->GetDocument()->GetObjectType(), 404) << ::testing::PrintToString(app.BoxTexts());
        CADFMemberTabPage* page = ShowDetails(*editor);
        ASSERT_NE(page, nullptr);
        CEDIEditGrid& grid = page->GetGrid();
        ASSERT_EQ(DataRows(grid), 2u);
        EXPECT_EQ(RowText(grid, 1, 10), "FIELD|RECTYPE|1||CH|2|Field");

        // A structure member after the fields.
        grid.SelectRows(2, 2, TRUE);
        page->SendMessage(WM_COMMAND, MAKEWPARAM(CADFMemberTabPage::kInsertButton, BN_CLICKED), 0);
        ui::ProcessPendingEvents();
        ASSERT_TRUE(gridtest::TypeIntoCell(grid, 2, 4, "STRUCT"));
        grid.TransferCurrentCell();
        ASSERT_TRUE(gridtest::TypeIntoCell(grid, 2, 5, "PARTY"));
        const int structure = page->GetTable().GetLastIndex();
        // It may depend on the record's field members, in table order.
        EXPECT_EQ(Choices(*page, structure, CADFMemberTabPage::kOccursDependingItem, false),
                  (std::vector<std::string>{"RECTYPE", "QTY"}));
        EXPECT_EQ(Choices(*page, 0, CADFMemberTabPage::kOccursDependingItem, false), std::vector<std::string>{});
        ASSERT_TRUE(gridtest::TypeIntoCell(grid, 2, 7, "QTY"));
        gridtest::Settle();
        EXPECT_EQ(RowText(grid, 2, 10), "STRUCT|PARTY|1|QTY|||Structure");
        // Its occurrences come from the field now.
        EXPECT_FALSE(gridtest::LookAt(grid, 2, 6).editable);
        EXPECT_TRUE(gridtest::LookAt(grid, 2, 7).editable);
        // So they do when the grid shows the members again after a save; a field occurs once.
        ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE))
            << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(RowText(grid, 2, 10), "STRUCT|PARTY|1|QTY|||Structure");
        EXPECT_FALSE(gridtest::LookAt(grid, 2, 6).editable);
        EXPECT_TRUE(gridtest::LookAt(grid, 2, 7).editable);
        for (int fieldRow : {1, 3})
            EXPECT_FALSE(gridtest::LookAt(grid, fieldRow, 6).editable) << fieldRow;
        // The field names and the data types offered.
        EXPECT_EQ(Choices(*page, 0, 4, false),
                  (std::vector<std::string>{"CITY", "CUSTNAME", "ITEMNO", "NOTE", "ORDDATE", "ORDNO", "PRICE", "QTY",
                                            "RECTYPE", "STREET"}));
        const std::vector<std::string> types = Choices(*page, 0, CADFMemberTabPage::kDataTypeItem, true);
        ASSERT_EQ(types.size(), 95u);
        EXPECT_EQ(types.front(), "A");
        EXPECT_EQ(types.back(), "Z9");
        EXPECT_EQ(Choices(*page, 0, 3, true), std::vector<std::string>{});
        guitest::Screenshot(*app.GetMainFrame(), "dataformat_details_276");

        // Not editable (another user holds the lock): no Insert or Delete, no cell typed in; Edit... stays.
        page->SetEditable(FALSE);
        EXPECT_FALSE(page->GetDlgItem(CADFMemberTabPage::kInsertButton)->IsWindowEnabled());
        EXPECT_FALSE(page->GetDlgItem(CADFMemberTabPage::kDeleteButton)->IsWindowEnabled());
        EXPECT_TRUE(page->GetDlgItem(CADFMemberTabPage::kEditButton)->IsWindowEnabled());
        EXPECT_FALSE(gridtest::LookAt(grid, 1, 5).editable);
        // A key changed on the General page: the members shown are dropped.
        page->SendMessage(WM_USER + 245, 0, 0);
        EXPECT_EQ(DataRows(grid), 0u);
        EXPECT_EQ(page->GetTable().GetSize(), 0);
    };
    EXPECT_EQ(RunProgram(), 0);
}

} // namespace
