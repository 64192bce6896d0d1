// Stored queries made, changed, copied and deleted the way a user does it, through the Query List Window,
// the Query Editor Window and the Filter Condition dialog, and what TQuery holds after each step.
#include "editor/QueryEditSheet.h"
#include "editor/QueryFilterDlg.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TabCtrl.h"
#include "platform/ui/UiTestDriver.h"
#include "shell/QueryListDlg.h"
#include "tests/shell/QueryDialogFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using Texts = std::vector<std::string>;

class QueryStoreThroughDialogs : public QueryDialogTest {
protected:
    static CPropertyPage& ShowPage(CQueryEditSheet& sheet, int index) {
        ui::SelectTabAsUser(*sheet.GetTabControl(), index);
        return *sheet.GetActivePage();
    }
    // A condition set up in the Filter Condition dialog and confirmed.
    static DialogScript Condition(const char* column, const char* operatorText, int mode, const char* from,
                                  const char* to) {
        return [=](CWnd& dialog) {
            Choose(dialog, CQueryFilterDlg::kColumnList, column);
            Choose(dialog, CQueryFilterDlg::kOperatorList, operatorText);
            Click(dialog, mode == CQueryFilterDlg::modePrompt ? CQueryFilterDlg::kPromptRadio
                                                              : CQueryFilterDlg::kFixedValueRadio);
            if (mode == CQueryFilterDlg::modeFixedValue) {
                dialog.SetDlgItemText(CQueryFilterDlg::kFromEdit, from);
                dialog.SetDlgItemText(CQueryFilterDlg::kToEdit, to);
            }
            Click(dialog, IDOK);
        };
    }
};

TEST_F(QueryStoreThroughDialogs, CreateEditCopyAndDelete) {
    ScriptedDialogs scripts;
    // New: a name, two columns in the user's order, a descending sort column and a range condition.
    scripts.On(CQueryEditSheet::kScriptId, [&](CWnd& window) {
        auto& sheet = dynamic_cast<CQueryEditSheet&>(window);
        CPropertyPage& columns = *sheet.GetActivePage();
        columns.SetDlgItemText(CQueryColumnsPage::kNameEdit, "Mine");
        Click(columns, CQueryColumnsPage::kMoveAllLeft);
        for (const char* label : {"Trans Segment Count", "TP Nickname"}) {
            Choose(columns, CQueryColumnsPage::kAvailableList, label);
            Click(columns, CQueryColumnsPage::kMoveRight);
        }
        CPropertyPage& sorting = ShowPage(sheet, 1);
        Choose(sorting, CQuerySortPage::kAvailableList, "Trans Segment Count");
        Click(sorting, CQuerySortPage::kMoveRight);
        Click(sorting, CQuerySortPage::kDescendingRadio);
        CPropertyPage& filters = ShowPage(sheet, 2);
        Click(filters, CQueryFiltersPage::kNewButton);
        EXPECT_TRUE(sheet.PressButton(PSBTN_OK));
    });
    scripts.On(CQueryFilterDlg::kTemplateId,
               Condition("Trans Segment Count", "Between", CQueryFilterDlg::modeFixedValue, "10", "20"));
    // Edit: the range is asked when the query runs, and a pattern is added.
    scripts.On(CQueryEditSheet::kScriptId, [&](CWnd& window) {
        auto& sheet = dynamic_cast<CQueryEditSheet&>(window);
        CPropertyPage& filters = ShowPage(sheet, 2);
        Click(filters, CQueryFiltersPage::kEditButton);
        Click(filters, CQueryFiltersPage::kNewButton);
        EXPECT_EQ(Entries(filters, CQueryFiltersPage::kConditionList),
                  (Texts{"Trans Segment Count    Between    ? AND ?", "TP Nickname    Like    AB%"}));
        EXPECT_TRUE(sheet.PressButton(PSBTN_OK));
    });
    scripts.On(CQueryFilterDlg::kTemplateId, [](CWnd& dialog) {
        EXPECT_EQ(dialog.GetDlgItemText(CQueryFilterDlg::kFromEdit), "10");
        EXPECT_EQ(dialog.GetDlgItemText(CQueryFilterDlg::kToEdit), "20");
        Click(dialog, CQueryFilterDlg::kPromptRadio);
        Click(dialog, IDOK);
    });
    scripts.On(CQueryFilterDlg::kTemplateId,
               Condition("TP Nickname", "Like", CQueryFilterDlg::modeFixedValue, "AB%", ""));
    // Copy: the same definition under a new name.
    scripts.On(CQueryEditSheet::kScriptId, [&](CWnd& window) {
        auto& sheet = dynamic_cast<CQueryEditSheet&>(window);
        sheet.GetActivePage()->SetDlgItemText(CQueryColumnsPage::kNameEdit, "Mine Too");
        EXPECT_TRUE(sheet.PressButton(PSBTN_OK));
    });

    // The sort starts with the key columns, ascending; the new sort column goes after the first.
    const Texts created{
        "12,0", "0,12,1,2,3,4,5,64", "1,0,1,1,1,1,1,1", "12", "\"10,,20\"", "\"?\"", "\" BETWEEN \"", "0"};
    const Texts edited{"12,0",
                       "0,12,1,2,3,4,5,64",
                       "1,0,1,1,1,1,1,1",
                       "12,0",
                       "\"?,,?\",\"'AB%'\"",
                       "\"Trans Segment Count  Between\",\"?\"",
                       "\" BETWEEN \",\" LIKE \"",
                       "0"};
    scripts.On(CQueryListDlg::kTemplateId, [&](CWnd& dialog) {
        Choose(dialog, CQueryListDlg::kAreaCombo, "Transaction Store");
        Click(dialog, CQueryListDlg::kNewButton);
        EXPECT_EQ(Stored("Mine"), created) << m_messages->AllTexts();
        EXPECT_EQ(Entries(dialog, CQueryListDlg::kQueryList), (Texts{"All", "Find", "Mine"}));

        Choose(dialog, CQueryListDlg::kQueryList, "Mine");
        Click(dialog, CQueryListDlg::kEditButton);
        EXPECT_EQ(Stored("Mine"), edited) << m_messages->AllTexts();

        Click(dialog, CQueryListDlg::kCopyButton);
        EXPECT_EQ(Stored("Mine Too"), edited) << m_messages->AllTexts();

        Choose(dialog, CQueryListDlg::kQueryList, "Mine");
        Click(dialog, CQueryListDlg::kDeleteButton);
        EXPECT_TRUE(Stored("Mine").empty());
        EXPECT_EQ(Entries(dialog, CQueryListDlg::kQueryList), (Texts{"All", "Find", "Mine Too"}));
        EXPECT_EQ(ListOf(dialog, CQueryListDlg::kQueryList).GetCurSel(), 0);
        Click(dialog, CQueryListDlg::kCloseButton);
    });
    CQueryListDlg dialog;
    dialog.DoModal();
    // The only question was the one before the delete.
    EXPECT_EQ(m_messages->AllTexts(), "Are you sure you want to delete this query?\n");
    EXPECT_TRUE(scripts.unscripted.empty());
}
} // namespace
