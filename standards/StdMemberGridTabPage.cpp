/*
 * Edits a list of member rows in a grid backed by a join table of member and view rows. LoadPage
 * reads both row sets and fills the table, which the grid then shows; grid messages lead to
 * handlers that insert rows, react to stored cells and offer choices. Grid and table must keep the
 * same row order, so SavePage takes in the open cell, sorts both and then checks. ReleasePage
 * empties them again.
 */
#include "standards/StdMemberGridTabPage.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/WaitCursor.h"
#include "editor/CtlText.h"
#include "editor/EDIEditTabView.h"
#include "editor/JoinTable.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/SizeMessages.h"
#include "services/MessageBoxes.h"
#include "standards/StdPartFields.h"
#include "standards/StdPartObject.h"
#include "standards/StdPartTabPageGeneral.h"

IMPLEMENT_DYNAMIC(CStdMemberGridTabPage, CEDIEditTabPage)

namespace {
constexpr UINT kNeedsSelection = 10001;
constexpr int kGeneralPage = 0;
} // namespace

CStdMemberGridTabPage::CStdMemberGridTabPage(const GridKind& kind, CEDIJoinTable& table)
    : m_kind(kind), m_table(table) {
    MapCommand(kInsertButton, [this] { m_grid.InsertRow(); });
    MapCommand(kDeleteButton, [this] { m_grid.DeleteSelectedRows(); });
    m_grid.SetRowButtons(kInsertButton, kDeleteButton);
    MapCommand(kEditMemberButton, [this] { OnEditMembers(); });
    // The cell reference is passed on as non-const because OnNewRow writes the new row's index
    // back into it.
    MapMessage(WM_EDITGRID_NEWROW,
               [this](WPARAM, LPARAM cell) { return OnNewRow(*reinterpret_cast<GridCellRef*>(cell)); });
    MapMessage(WM_EDITGRID_STORED, [this](WPARAM, LPARAM cell) {
        const auto& ref = *reinterpret_cast<const GridCellRef*>(cell);
        return LRESULT(OnCellChanged(ref.GetRow(), ref.GetCol()));
    });
    MapMessage(WM_EDITGRID_CHOICES,
               [this](WPARAM, LPARAM answer) { return OnChoices(reinterpret_cast<void**>(answer)); });
    MapMessage(WM_EDITGRID_LOADROW, [this](WPARAM, LPARAM cell) {
        OnRowLoaded(reinterpret_cast<const GridCellRef*>(cell)->GetRow());
        return LRESULT(0);
    });
    MapMessage(WM_EDITGRID_DELETING, [](WPARAM, LPARAM) { return LRESULT(0); });
    MapMessage(WM_SIZE, [this](WPARAM type, LPARAM size) {
        // The low word is the width and the high word the height: 0x00C80140 means 320 by 200.
        m_grid.FitToParent(UINT(type), LOWORD(DWORD(size)), HIWORD(DWORD(size)));
        return LRESULT(0);
    });
}

BOOL CStdMemberGridTabPage::OnInitDialog() {
    if (!CEDIEditTabPage::OnInitDialog())
        return FALSE;
    if (!m_grid.AttachToDlgItem(kGrid, this, CEDIEditGrid::kFollowSize)) {
        if (CEDIEditTabView* view = GetEditView())
            view->CloseEditor();
        return FALSE;
    }
    // Sent once the grid is attached, so that the WM_SIZE handler has a grid to fit.
    SendSizeMessages(*this);
    return TRUE;
}

BOOL CStdMemberGridTabPage::LoadPage() {
    if (!CEDIEditTabPage::LoadPage() || m_pRow == nullptr)
        return FALSE;
    CEDIObject* members = nullptr;
    CEDIObject* views = nullptr;
    std::vector<CEDIObRow*> memberRows;
    std::vector<CEDIObRow*> viewRows;
    if (!ReadChildRows(m_kind.membersRelation, members, memberRows))
        return FALSE;
    if (!ReadChildRows(m_kind.viewRelation, views, viewRows)) {
        // No table holds the member rows yet, so they are deleted here when the view rows cannot
        // be read.
        for (CEDIObRow* member : memberRows)
            delete member;
        return FALSE;
    }
    // The choices belong to the dictionary of the element shown before.
    m_memberChoices.clear();
    const BOOL loaded = LoadTable(members, memberRows, std::move(viewRows), m_pDocument->IsEditable());
    for (int item : m_kind.lockedOnLoad)
        if (item >= 0)
            m_grid.SetColumnSetting(item, 1);
    if (!loaded || !m_grid.SetTable(m_pDocument, &m_table)) {
        if (CEDIEditTabView* view = GetEditView())
            view->CloseEditor();
        return FALSE;
    }
    // FALSE says that the members were already stored; OnNewRow passes TRUE for one just inserted.
    if (m_table.GetSize() > 0)
        if (auto* general = dynamic_cast<CStdPartTabPageGeneral*>(GetPage(kGeneralPage)))
            general->OnMembersPresent(FALSE);
    m_pObject->CloseSet();
    return TRUE;
}

void CStdMemberGridTabPage::DoDataExchange(CDataExchange* exchange) {
    CEDIEditTabPage::DoDataExchange(exchange);
    // Cells are stored as they are typed: only loading fills the grid.
    if (!exchange->m_bSaveAndValidate)
        DDX_EDIEditGrid(exchange, kGrid, &m_table);
}

LRESULT CStdMemberGridTabPage::OnNewRow(GridCellRef& cell) {
    auto* part = dynamic_cast<CStdPartObject*>(m_pObject);
    // The new member starts in the part's working dictionary, or with an empty one when the object
    // is not a CStdPartObject.
    const int index = InsertTableRow(part != nullptr ? part->GetWorkingDictionary() : std::string());
    if (index < 0)
        return 0;
    cell.SetRow(index);
    // From the first member on, the members and their owner share one dictionary.
    if (auto* general = dynamic_cast<CStdPartTabPageGeneral*>(GetPage(kGeneralPage)))
        general->OnMembersPresent(TRUE);
    return 1;
}

// The list is read once and kept. An empty list counts as not read, so a query without results
// runs again next time. The returned pointer leads into m_memberChoices and holds until LoadPage
// or ReleasePage clears it.
const std::vector<std::string>* CStdMemberGridTabPage::GetMemberChoices() {
    if (!m_memberChoices.empty())
        return &m_memberChoices;
    const std::string dictionary = CtlFieldText(m_pRow, stdpart::kDictionaryField);
    if (dictionary.empty() || m_pObject == nullptr)
        return nullptr;
    CCaptureWaitCursor wait;
    std::vector<ColumnCondition> conditions{{stdpart::kDictionaryField, " = ", dictionary}};
    AddChoiceConditions(conditions);
    if (!ReadQueryColumn(m_pObject->GetLogicalDB(), m_kind.choiceKind, stdpart::kIdField, conditions,
                         m_memberChoices) ||
        m_memberChoices.empty())
        return nullptr;
    return &m_memberChoices;
}

// The slot works both ways: it brings in the cell that asks and takes back the list of choices. A
// return of 0 leaves it unchanged.
LRESULT CStdMemberGridTabPage::OnChoices(void** answer) {
    const auto* cell = static_cast<const GridCellRef*>(*answer);
    if (cell == nullptr || cell->GetCol() != m_kind.choiceItem)
        return 0;
    const std::vector<std::string>* choices = GetMemberChoices();
    if (choices == nullptr)
        return 0;
    *answer = const_cast<std::vector<std::string>*>(choices);
    return 1;
}

void CStdMemberGridTabPage::OnEditMembers() {
    std::vector<UINT> rows;
    m_grid.GetSelectedDataRows(rows);
    if (rows.empty()) {
        MessageBoxFromResource(kNeedsSelection, MB_OK, 0);
        return;
    }
    EditTableRows(rows);
}

// The grid works out the order from up to three columns, the table is put in the same order and
// the grid is loaded from it again. Without the reload, grid rows and table rows would no longer
// match.
BOOL CStdMemberGridTabPage::SortByPlace() {
    std::vector<UINT> order;
    const int* keys = m_kind.sortColumns;
    if (!m_grid.SortByColumns(order, keys[0], keys[1], keys[2]) || !m_table.Reorder(order))
        return FALSE;
    return m_grid.LoadRows(&m_table);
}

BOOL CStdMemberGridTabPage::SavePage() {
    if (!CEDIEditTabPage::SavePage())
        return FALSE;
    // A cell still being typed in belongs to the save.
    m_grid.TransferCurrentCell();
    // Sorting comes first because CheckSortedRows relies on the rows being in order.
    return SortByPlace() && CheckSortedRows();
}

void CStdMemberGridTabPage::OnSaved(BOOL saved) {
    // After a failed save the grid stays as the user left it.
    if (saved)
        m_grid.Reload(TRUE);
}

BOOL CStdMemberGridTabPage::ReleasePage() {
    // The grid lets go of the rows before the table deletes them.
    m_grid.ClearRows();
    DeleteTableRows();
    m_memberChoices.clear();
    return TRUE;
}

// Works in one direction: FALSE locks the columns and buttons, while TRUE does nothing beyond the
// base class, so columns locked by LoadPage stay locked.
void CStdMemberGridTabPage::SetEditable(BOOL editable) {
    CEDIEditTabPage::SetEditable(editable);
    if (editable)
        return;
    for (int item = 0; item < m_kind.itemCount; ++item)
        m_grid.SetColumnSetting(item, 1);
    for (int id : {int(kInsertButton), int(kDeleteButton)})
        if (CWnd* button = GetDlgItem(id))
            button->EnableWindow(FALSE);
}
