#include "standards/StdTranDetailTabPage.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/WaitCursor.h"
#include "editor/CtlText.h"
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/SizeMessages.h"
#include "services/MessageBoxes.h"
#include "standards/StandardsKinds.h"
#include "standards/StdColumnQuery.h"
#include "standards/StdPartFields.h"
#include "standards/StdPartObject.h"
#include "standards/StdPartTabPageGeneral.h"

IMPLEMENT_DYNCREATE(CStdTranDetailTabPage, CEDIEditTabPage)

namespace {
constexpr UINT kNeedsSelection = 10001;
constexpr int kGeneralPage = 0;
constexpr int kTableColumn = 1;
constexpr int kPositionColumn = 2;
using Row = CStdTXDetailRow;
} // namespace

CStdTranDetailTabPage::CStdTranDetailTabPage() {
    MapCommand(kInsertButton, [this] { m_grid.InsertRow(); });
    MapCommand(kDeleteButton, [this] { m_grid.DeleteSelectedRows(); });
    MapCommand(kEditSegmentButton, [this] { OnEditSegments(); });
    MapMessage(WM_EDITGRID_NEWROW,
               [this](WPARAM, LPARAM cell) { return OnNewRow(*reinterpret_cast<GridCellRef*>(cell)); });
    MapMessage(WM_EDITGRID_STORED, [this](WPARAM, LPARAM cell) {
        const auto& ref = *reinterpret_cast<const GridCellRef*>(cell);
        return LRESULT(m_table.OnCellChanged(ref.GetRow(), ref.GetCol()));
    });
    MapMessage(WM_EDITGRID_CHOICES,
               [this](WPARAM, LPARAM answer) { return OnChoices(reinterpret_cast<void**>(answer)); });
    MapMessage(WM_EDITGRID_LOADROW, [this](WPARAM, LPARAM cell) {
        OnRowLoaded(reinterpret_cast<const GridCellRef*>(cell)->GetRow());
        return LRESULT(0);
    });
    MapMessage(WM_EDITGRID_DELETING, [](WPARAM, LPARAM) { return LRESULT(0); });
    MapMessage(WM_SIZE, [this](WPARAM type, LPARAM size) {
        m_grid.FitToParent(UINT(type), LOWORD(DWORD(size)), HIWORD(DWORD(size)));
        return LRESULT(0);
    });
}

BOOL CStdTranDetailTabPage::OnInitDialog() {
    if (!CEDIEditTabPage::OnInitDialog())
        return FALSE;
    if (!m_grid.AttachToDlgItem(kGrid, this, CEDIEditGrid::kFollowSize)) {
        if (CEDIEditTabView* view = GetEditView())
            view->CloseEditor();
        return FALSE;
    }
    SendSizeMessages(*this);
    return TRUE;
}

BOOL CStdTranDetailTabPage::LoadPage() {
    if (!CEDIEditTabPage::LoadPage() || m_pRow == nullptr)
        return FALSE;
    CEDIObject* usages = nullptr;
    CEDIObject* views = nullptr;
    std::vector<CEDIObRow*> usageRows;
    std::vector<CEDIObRow*> viewRows;
    if (!ReadChildRows(stdpart::kTransactionUsagesRelation, usages, usageRows))
        return FALSE;
    if (!ReadChildRows(stdpart::kTransactionUsageViewRelation, views, viewRows)) {
        for (CEDIObRow* usage : usageRows)
            delete usage;
        return FALSE;
    }
    m_segmentChoices.clear();
    const BOOL loaded =
        m_table.Load(m_pRow, usages, usageRows, std::move(viewRows), m_pDocument->IsEditable());
    // Max Use and Loop Repeat are locked row by row (OnRowLoaded); the description never takes text.
    for (int item : {int(Row::kMaxUseItem), int(Row::kLoopRepeatItem), int(Row::kDescriptionItem)})
        m_grid.SetColumnSetting(item, 1);
    if (!loaded || !m_grid.SetTable(m_pDocument, &m_table)) {
        if (CEDIEditTabView* view = GetEditView())
            view->CloseEditor();
        return FALSE;
    }
    if (m_table.GetSize() > 0)
        if (auto* general = dynamic_cast<CStdPartTabPageGeneral*>(GetPage(kGeneralPage)))
            general->OnMembersPresent(FALSE);
    m_pObject->CloseSet();
    return TRUE;
}

void CStdTranDetailTabPage::DoDataExchange(CDataExchange* exchange) {
    CEDIEditTabPage::DoDataExchange(exchange);
    // Cells are stored as they are typed: only loading fills the grid.
    if (!exchange->m_bSaveAndValidate)
        DDX_EDIEditGrid(exchange, kGrid, &m_table);
}

void CStdTranDetailTabPage::OnRowLoaded(int index) {
    if (CStdTXDetailRow* row = m_table.GetUsageRow(index))
        row->ShowLocks(m_pDocument != nullptr && m_pDocument->IsEditable());
}

LRESULT CStdTranDetailTabPage::OnNewRow(GridCellRef& cell) {
    auto* part = dynamic_cast<CStdPartObject*>(m_pObject);
    const int index = m_table.InsertRow(part != nullptr ? part->GetWorkingDictionary() : std::string());
    if (index < 0)
        return 0;
    cell.SetRow(index);
    // From the first usage on, the transaction and its usages share one dictionary.
    if (auto* general = dynamic_cast<CStdPartTabPageGeneral*>(GetPage(kGeneralPage)))
        general->OnMembersPresent(TRUE);
    return 1;
}

const std::vector<std::string>* CStdTranDetailTabPage::GetSegmentChoices() {
    if (!m_segmentChoices.empty())
        return &m_segmentChoices;
    const std::string dictionary = CtlFieldText(m_pRow, stdpart::kDictionaryField);
    if (dictionary.empty() || m_pObject == nullptr)
        return nullptr;
    CCaptureWaitCursor wait;
    if (!ReadQueryColumn(m_pObject->GetLogicalDB(), stdkind::kSegment, stdpart::kIdField,
                         {{stdpart::kDictionaryField, " = ", dictionary}}, m_segmentChoices) ||
        m_segmentChoices.empty())
        return nullptr;
    return &m_segmentChoices;
}

LRESULT CStdTranDetailTabPage::OnChoices(void** answer) {
    const auto* cell = static_cast<const GridCellRef*>(*answer);
    if (cell == nullptr || cell->GetCol() != Row::kSegmentItem)
        return 0;
    const std::vector<std::string>* choices = GetSegmentChoices();
    if (choices == nullptr)
        return 0;
    *answer = const_cast<std::vector<std::string>*>(choices);
    return 1;
}

void CStdTranDetailTabPage::OnEditSegments() {
    std::vector<UINT> rows;
    m_grid.GetSelectedDataRows(rows);
    if (rows.empty()) {
        MessageBoxFromResource(kNeedsSelection, MB_OK, 0);
        return;
    }
    m_table.EditSegments(rows);
}

BOOL CStdTranDetailTabPage::SortByPlace() {
    std::vector<UINT> order;
    if (!m_grid.SortByColumns(order, kTableColumn, kPositionColumn, -1) || !m_table.Reorder(order))
        return FALSE;
    return m_grid.LoadRows(&m_table);
}

BOOL CStdTranDetailTabPage::SavePage() {
    if (!CEDIEditTabPage::SavePage())
        return FALSE;
    // A cell still being typed in belongs to the save.
    m_grid.TransferCurrentCell();
    return SortByPlace() && m_table.CheckStructure();
}

void CStdTranDetailTabPage::OnSaved(BOOL saved) {
    if (saved)
        m_grid.Reload(TRUE);
}

BOOL CStdTranDetailTabPage::ReleasePage() {
    m_grid.ClearRows();
    m_table.DeleteAll();
    m_segmentChoices.clear();
    return TRUE;
}

void CStdTranDetailTabPage::SetEditable(BOOL editable) {
    CEDIEditTabPage::SetEditable(editable);
    if (editable)
        return;
    for (int item = 0; item < Row::kItemCount; ++item)
        m_grid.SetColumnSetting(item, 1);
    for (int id : {int(kInsertButton), int(kDeleteButton)})
        if (CWnd* button = GetDlgItem(id))
            button->EnableWindow(FALSE);
}
