/*
 * Shows the query's filter conditions as lines of a list box and applies each change to both. The
 * shared rule is that a line's index is also its condition's index; OnEdit and OnDelete use the
 * selected line's index directly on the query. New and Edit run the condition dialog and touch
 * query and list only after it ends with IDOK. The sheet must hold a query before the page is
 * initialised.
 */
#include "editor/QueryFiltersPage.h"

#include "editor/QueryConditionText.h"
#include "editor/QueryEditSheet.h"
#include "editor/QueryFilterDlg.h"
#include "objmgr/Query.h"
#include "objmgr/QueryOperators.h"
#include "platform/base/Utf8Text.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/WindowMessages.h"
#include "services/MessageLog.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CQueryFiltersPage, CPropertyPage)

namespace {
constexpr int kAbortedPage = 3;
constexpr const char* kAskedValue = "?";
} // namespace

CQueryFiltersPage::CQueryFiltersPage(CQueryEditSheet& sheet) : CPropertyPage(kTemplateId), m_sheet(sheet) {
    MapCommand(kNewButton, [this] { OnNew(); });
    MapCommand(kEditButton, [this] { OnEdit(); });
    MapCommand(
        kConditionList, [this] { OnEdit(); }, LBN_DBLCLK);
    MapCommand(kDeleteButton, [this] { OnDelete(); });
}

CListBox* CQueryFiltersPage::List() {
    return dynamic_cast<CListBox*>(GetDlgItem(kConditionList));
}

BOOL CQueryFiltersPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    try {
        const CQuery& query = *m_sheet.GetQuery();
        CListBox* list = List();
        if (list == nullptr)
            throw std::bad_alloc();
        // An empty line sets the least width, 50 characters times 8, or 400, before longer lines
        // widen it.
        WidenExtent("");
        for (int i = 0; i < query.GetFilterCount(); ++i) {
            const std::string line = ConditionLine(query, query.GetCondition(i));
            list->AddString(line);
            WidenExtent(line);
        }
        list->SetCurSel(0);
        EnableEditDelete(query.GetFilterCount() > 0);
    } catch (...) {
        CMessageLog::ReportOutOfMemory();
        m_sheet.EndDialog(kAbortedPage);
    }
    return TRUE;
}

// Edit and Delete need a line to work on, so they are enabled only while the list has one.
void CQueryFiltersPage::EnableEditDelete(BOOL enable) {
    for (int id : {kEditButton, kDeleteButton})
        if (CWnd* button = GetDlgItem(id))
            button->EnableWindow(enable);
}

// The extent only grows: a line of 60 characters raises 400 to 480, and deleting that line later
// leaves it at 480.
void CQueryFiltersPage::WidenExtent(const std::string& line) {
    CListBox* list = List();
    const int characters = std::max(int(utf8::CharCount(line)), kLeastExtentCharacters);
    if (list != nullptr && characters * kExtentPerCharacter > list->GetHorizontalExtent())
        list->SetHorizontalExtent(characters * kExtentPerCharacter);
}

void CQueryFiltersPage::OnNew() {
    CQuery& query = *m_sheet.GetQuery();
    CListBox* list = List();
    // Lines and conditions go together; a list out of step takes no more.
    if (list == nullptr || list->GetCount() != query.GetFilterCount())
        return;
    CQueryFilterDlg dialog(query, this);
    // A query that shows no column yet starts with the table's first.
    const std::vector<int>& shown = query.GetSelectedColumns();
    dialog.m_strColumn = query.GetColumnLabel(shown.empty() ? 0 : shown.front());
    dialog.m_strOperator = "Equal To";
    dialog.m_nMode = CQueryFilterDlg::modeFixedValue;
    if (dialog.DoModal() != IDOK)
        return;
    // The condition goes into the query before its line goes into the list, so the line can be
    // built from what is stored.
    query.AddCondition(dialog.GetCondition());
    const std::string line = ConditionLine(query, dialog.GetCondition());
    // AddString returns the new line's index, which makes the new condition the selected one,
    // ready for Edit or Delete.
    list->SetCurSel(list->AddString(line));
    WidenExtent(line);
    EnableEditDelete(TRUE);
}

void CQueryFiltersPage::OnEdit() {
    CQuery& query = *m_sheet.GetQuery();
    CListBox* list = List();
    const int index = list != nullptr ? list->GetCurSel() : -1;
    // Covers no selection, where the index is -1, as well as a line without a condition behind it.
    if (index < 0 || index >= query.GetFilterCount())
        return;
    const QueryCondition condition = query.GetCondition(index);
    CQueryFilterDlg dialog(query, this);
    dialog.m_strColumn = query.GetColumnLabel(condition.column);
    dialog.m_strOperator = SqlToQueryOperator(condition.sqlOperator);
    // Handed over separately because the display text of an operator outside the table may not
    // lead back to its SQL text.
    dialog.m_strStoredOperator = condition.sqlOperator;
    dialog.m_strPrompt = condition.prompt;
    ConditionDisplayParts(query, condition, dialog.m_strFrom, dialog.m_strTo);
    // The mode is not stored with the condition; it follows from the from-part, where "?" stands
    // for a value asked at run time.
    dialog.m_nMode =
        dialog.m_strFrom == kAskedValue ? CQueryFilterDlg::modePrompt : CQueryFilterDlg::modeFixedValue;
    if (dialog.DoModal() != IDOK)
        return;
    query.SetCondition(index, dialog.GetCondition());
    const std::string line = ConditionLine(query, dialog.GetCondition());
    // A list box cannot change a line in place. Inserting at the same index keeps lines and
    // conditions paired, and the selection lost with the old line is set again.
    list->DeleteString(UINT(index));
    list->InsertString(index, line);
    list->SetCurSel(index);
    WidenExtent(line);
}

void CQueryFiltersPage::OnDelete() {
    CQuery& query = *m_sheet.GetQuery();
    CListBox* list = List();
    const int index = list != nullptr ? list->GetCurSel() : -1;
    // The query goes first: if it refuses the removal, the line stays as well.
    if (index < 0 || !query.RemoveCondition(index))
        return;
    list->DeleteString(UINT(index));
    const int remaining = list->GetCount();
    // Selects the line that moved up, or the new last one: deleting index 2 of three lines selects
    // 1. After the only line is deleted the result is -1, which clears the selection.
    list->SetCurSel(std::min(index, remaining - 1));
    if (remaining == 0)
        EnableEditDelete(FALSE);
}
