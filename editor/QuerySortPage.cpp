/*
 * Lets the user build a query's sort order by moving column labels between a list of shown columns
 * and a sorted list, and by choosing a direction for the selected entry. Rebuild loads both lists
 * from the sheet's query; DoDataExchange writes the sorted list back when OnKillActive saves. In
 * between, the sorted list itself is the state: an entry's text ends with its direction and its
 * item data holds the same direction, and the two must agree or the label cannot be recovered.
 */
#include "editor/QuerySortPage.h"

#include "editor/QueryEditSheet.h"
#include "editor/QueryEditorMessages.h"
#include "objmgr/Query.h"
#include "platform/base/StrUtil.h"
#include "platform/ui/Button.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "services/MessageLog.h"

#include <vector>

IMPLEMENT_DYNAMIC(CQuerySortPage, CPropertyPage)

namespace {
constexpr const char* kModule = "query";
constexpr const char* kSeparator = " - ";
constexpr const char* kAscendingText = " ASC";
constexpr const char* kDescendingText = " DESC";

// The separator ends with a space and the direction text begins with one, so the endings are " -
// ASC" and " -  DESC", with two spaces after the dash.
std::string Ending(int direction) {
    return std::string(kSeparator) +
           (direction == CQuerySortPage::descending ? kDescendingText : kAscendingText);
}
} // namespace

CQuerySortPage::CQuerySortPage(CQueryEditSheet& sheet) : CPropertyPage(kTemplateId), m_sheet(sheet) {
    MapCommand(kMoveRight, [this] { OnMoveRight(); });
    MapCommand(
        kAvailableList, [this] { OnMoveRight(); }, LBN_DBLCLK);
    MapCommand(kMoveLeft, [this] { OnMoveLeft(); });
    MapCommand(
        kSortedList, [this] { OnMoveLeft(); }, LBN_DBLCLK);
    // The list box sends LBN_SELCHANGE for the user's selections, not for SetCurSel, so the
    // handlers that select by code call UpdateRadios themselves.
    MapCommand(
        kSortedList, [this] { UpdateRadios(); }, LBN_SELCHANGE);
    MapCommand(kAscendingRadio, [this] { OnDirection(ascending); });
    MapCommand(kDescendingRadio, [this] { OnDirection(descending); });
}

std::string CQuerySortPage::EntryText(const std::string& label, int direction) {
    return label + Ending(direction);
}

// The direction is the entry's data, so a label that itself holds " ASC" or " DESC" comes back whole.
std::string CQuerySortPage::EntryLabel(const std::string& text, int direction) {
    // "Total ASC -  DESC" with direction descending gives back "Total ASC"; with direction
    // ascending the ending does not match and the text returns unchanged.
    const std::string ending = Ending(direction);
    return str::EndsWith(text, ending) ? text.substr(0, text.size() - ending.size()) : text;
}

CListBox* CQuerySortPage::List(int id) {
    return dynamic_cast<CListBox*>(GetDlgItem(id));
}

BOOL CQuerySortPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // Sort columns are moved one at a time: the buttons for all of them are not offered.
    for (int id : {kMoveAllRight, kMoveAllLeft})
        if (CWnd* button = GetDlgItem(id))
            button->ShowWindow(SW_HIDE);
    m_bInitialized = TRUE;
    return TRUE;
}

BOOL CQuerySortPage::OnSetActive() {
    CPropertyPage::OnSetActive();
    Rebuild();
    return TRUE;
}

void CQuerySortPage::Rebuild() {
    const CQuery& query = *m_sheet.GetQuery();
    CListBox* available = List(kAvailableList);
    CListBox* sorted = List(kSortedList);
    if (available == nullptr || sorted == nullptr)
        return;
    available->ResetContent();
    sorted->ResetContent();
    // A column can be sorted by only while it is shown; a sort column no longer shown stays sorted by.
    for (int column : query.GetSelectedColumns())
        available->AddString(query.GetColumnLabel(column));
    const std::vector<int>& columns = query.GetSortColumns();
    const std::vector<int>& directions = query.GetSortDirections();
    for (int column : columns)
        sorted->AddString(query.GetColumnLabel(column));
    // The mover is set up while both lists hold plain labels; the sorted list is then refilled
    // with endings and item data.
    m_mover.Init(this, kAvailableList, kSortedList, kMoveRight, kMoveAllRight, kMoveLeft, kMoveAllLeft, TRUE);
    sorted->ResetContent();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // A sort column without a stored direction, or with one other than descending, is listed
        // as ascending.
        const int direction = i < directions.size() && directions[i] == descending ? descending : ascending;
        const int index = sorted->AddString(EntryText(query.GetColumnLabel(columns[i]), direction));
        sorted->SetItemData(index, DWORD_PTR(direction));
    }
    sorted->SetCurSel(0);
    m_mover.UpdateButtons();
    UpdateRadios();
}

// A list box entry's text cannot be changed in place, so the entry is deleted and inserted again.
// Deleting loses its item data and the selection, so both are set anew; InsertString keeps the
// position even in a sorting list.
void CQuerySortPage::ReplaceEntry(int index, const std::string& text, int direction) {
    CListBox* sorted = List(kSortedList);
    sorted->DeleteString(UINT(index));
    sorted->InsertString(index, text);
    sorted->SetItemData(index, DWORD_PTR(direction));
    sorted->SetCurSel(index);
}

void CQuerySortPage::OnMoveRight() {
    CListBox* sorted = List(kSortedList);
    if (sorted == nullptr || !m_mover.MoveRight())
        return;
    // The mover selected the entry where it put it: a new sort column sorts ascending.
    const int index = sorted->GetCurSel();
    if (index >= 0)
        ReplaceEntry(index, EntryText(sorted->GetText(index), ascending), ascending);
    m_mover.UpdateButtons();
    UpdateRadios();
}

void CQuerySortPage::OnMoveLeft() {
    CListBox* sorted = List(kSortedList);
    const int index = sorted != nullptr ? sorted->GetCurSel() : -1;
    if (index < 0)
        return;
    // The ending comes off before the move, so the mover works on the plain label.
    ReplaceEntry(index, EntryLabel(sorted->GetText(index), int(sorted->GetItemData(index))), ascending);
    m_mover.MoveLeft();
    m_mover.UpdateButtons();
    UpdateRadios();
}

void CQuerySortPage::OnDirection(int direction) {
    CListBox* sorted = List(kSortedList);
    const int index = sorted != nullptr ? sorted->GetCurSel() : -1;
    if (index >= 0) {
        // The old ending is found by the old direction, which must be read before ReplaceEntry
        // overwrites the item data.
        const std::string label = EntryLabel(sorted->GetText(index), int(sorted->GetItemData(index)));
        ReplaceEntry(index, EntryText(label, direction), direction);
    }
    UpdateRadios();
}

void CQuerySortPage::UpdateRadios() {
    CListBox* sorted = List(kSortedList);
    const int index = sorted != nullptr ? sorted->GetCurSel() : -1;
    // With nothing selected the direction is -1, which equals neither ascending (1) nor descending
    // (0), so both radios are cleared.
    const int direction = index >= 0 ? int(sorted->GetItemData(index)) : -1;
    if (auto* radio = dynamic_cast<CButton*>(GetDlgItem(kAscendingRadio)))
        radio->SetCheck(direction == ascending ? BST_CHECKED : BST_UNCHECKED);
    if (auto* radio = dynamic_cast<CButton*>(GetDlgItem(kDescendingRadio)))
        radio->SetCheck(direction == descending ? BST_CHECKED : BST_UNCHECKED);
}

void CQuerySortPage::DoDataExchange(CDataExchange* exchange) {
    // Loading is Rebuild's work; only saving happens here.
    if (!exchange->m_bSaveAndValidate)
        return;
    CQuery& query = *m_sheet.GetQuery();
    CListBox* sorted = List(kSortedList);
    std::vector<int> columns;
    std::vector<int> directions;
    for (int i = 0; sorted != nullptr && i < sorted->GetCount(); ++i) {
        const int direction = int(sorted->GetItemData(i));
        const int column = query.FindColumnByLabel(EntryLabel(sorted->GetText(i), direction));
        // An entry whose label the query does not find is left out of both vectors, so columns and
        // directions stay paired by index.
        if (column < 0)
            continue;
        columns.push_back(column);
        directions.push_back(direction);
    }
    query.SetSortOrder(std::move(columns), std::move(directions));
}

BOOL CQuerySortPage::OnKillActive() {
    // Without its controls the page has nothing to save, so the query's sort order stays as it is.
    if (!m_bInitialized)
        return TRUE;
    if (!UpdateData(TRUE))
        return FALSE;
    CListBox* sorted = List(kSortedList);
    if (sorted == nullptr || sorted->GetCount() == 0) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kQueryWithoutSortColumn);
        return FALSE;
    }
    return TRUE;
}
