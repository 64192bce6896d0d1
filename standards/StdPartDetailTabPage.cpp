#include "standards/StdPartDetailTabPage.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/WaitCursor.h"
#include "editor/CtlText.h"
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/SizeMessages.h"
#include "services/MessageBoxes.h"
#include "services/MessageLog.h"
#include "standards/StandardsKinds.h"
#include "standards/StdColumnQuery.h"
#include "standards/StdPartFields.h"
#include "standards/StdPartObject.h"
#include "standards/StdPartTabPageGeneral.h"

IMPLEMENT_DYNAMIC(CStdPartDetailTabPage, CEDIEditTabPage)
IMPLEMENT_DYNCREATE(CStdSegDetailTabPage, CStdPartDetailTabPage)
IMPLEMENT_DYNCREATE(CStdElemDetailTabPage, CStdPartDetailTabPage)

namespace {
constexpr const char* kModule = "stdpartdetailpage";
constexpr UINT kNeedsSelection = 10001;
constexpr int kGeneralPage = 0;
constexpr int kPositionColumn = 1;

constexpr CStdPartDetailTabPage::DetailKind kSegmentDetails{stdpart::kSegmentViewRelation, 15211, FALSE, 5};
constexpr CStdPartDetailTabPage::DetailKind kCompositeDetails{stdpart::kElementViewRelation, 15212, TRUE, 4};
} // namespace

CStdPartDetailTabPage::CStdPartDetailTabPage(const DetailKind& kind, std::unique_ptr<CStdPartDetailTable> table)
    : m_kind(kind), m_table(std::move(table)) {
    MapCommand(kInsertButton, [this] { m_grid.InsertRow(); });
    MapCommand(kDeleteButton, [this] { m_grid.DeleteSelectedRows(); });
    MapCommand(kEditElementButton, [this] { OnEditElements(); });
    MapMessage(WM_EDITGRID_NEWROW,
               [this](WPARAM, LPARAM cell) { return OnNewRow(*reinterpret_cast<GridCellRef*>(cell)); });
    MapMessage(WM_EDITGRID_STORED, [this](WPARAM, LPARAM cell) {
        const auto& ref = *reinterpret_cast<const GridCellRef*>(cell);
        return LRESULT(m_table->OnCellChanged(ref.GetRow(), ref.GetCol()));
    });
    MapMessage(WM_EDITGRID_CHOICES,
               [this](WPARAM, LPARAM answer) { return OnChoices(reinterpret_cast<void**>(answer)); });
    for (UINT quiet : {WM_EDITGRID_DELETING, WM_EDITGRID_LOADROW})
        MapMessage(quiet, [](WPARAM, LPARAM) { return LRESULT(0); });
    MapMessage(WM_SIZE, [this](WPARAM type, LPARAM size) {
        m_grid.FitToParent(UINT(type), LOWORD(DWORD(size)), HIWORD(DWORD(size)));
        return LRESULT(0);
    });
}

CStdSegDetailTabPage::CStdSegDetailTabPage()
    : CStdPartDetailTabPage(kSegmentDetails, std::make_unique<CStdSGDetailTable>()) {}
CStdElemDetailTabPage::CStdElemDetailTabPage()
    : CStdPartDetailTabPage(kCompositeDetails, std::make_unique<CStdDEDetailTable>()) {}

BOOL CStdPartDetailTabPage::OnInitDialog() {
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

BOOL CStdPartDetailTabPage::LoadPage() {
    if (!CEDIEditTabPage::LoadPage() || m_pRow == nullptr)
        return FALSE;
    CEDIObject* members = nullptr;
    CEDIObject* views = nullptr;
    std::vector<CEDIObRow*> memberRows;
    std::vector<CEDIObRow*> viewRows;
    if (!ReadChildRows(stdpart::kMembersRelation, members, memberRows))
        return FALSE;
    if (!ReadChildRows(m_kind.viewRelation, views, viewRows)) {
        for (CEDIObRow* member : memberRows)
            delete member;
        return FALSE;
    }
    m_elementChoices.clear();
    const BOOL loaded = m_table->Load(m_pRow, members, memberRows, std::move(viewRows), m_pDocument->IsEditable());
    if (!loaded || !m_grid.SetTable(m_pDocument, m_table.get())) {
        if (CEDIEditTabView* view = GetEditView())
            view->CloseEditor();
        return FALSE;
    }
    m_grid.SetColumnSetting(m_kind.itemCount - 1, 1);
    if (m_table->GetSize() > 0)
        if (auto* general = dynamic_cast<CStdPartTabPageGeneral*>(GetPage(kGeneralPage)))
            general->OnMembersPresent(FALSE);
    m_pObject->CloseSet();
    return TRUE;
}

void CStdPartDetailTabPage::DoDataExchange(CDataExchange* exchange) {
    CEDIEditTabPage::DoDataExchange(exchange);
    // Cells are stored as they are typed: only loading fills the grid.
    if (!exchange->m_bSaveAndValidate)
        DDX_EDIEditGrid(exchange, kGrid, m_table.get());
}

LRESULT CStdPartDetailTabPage::OnNewRow(GridCellRef& cell) {
    auto* part = dynamic_cast<CStdPartObject*>(m_pObject);
    const int index = m_table->InsertRow(part != nullptr ? part->GetWorkingDictionary() : std::string());
    if (index < 0)
        return 0;
    cell.SetRow(index);
    // From the first member on, members and their owner share one dictionary.
    if (auto* general = dynamic_cast<CStdPartTabPageGeneral*>(GetPage(kGeneralPage)))
        general->OnMembersPresent(TRUE);
    return 1;
}

const std::vector<std::string>* CStdPartDetailTabPage::GetElementChoices() {
    if (!m_elementChoices.empty())
        return &m_elementChoices;
    const std::string dictionary = CtlFieldText(m_pRow, stdpart::kDictionaryField);
    if (dictionary.empty() || m_pObject == nullptr)
        return nullptr;
    CCaptureWaitCursor wait;
    std::vector<ColumnCondition> conditions{{stdpart::kDictionaryField, " = ", dictionary}};
    if (m_kind.simpleMembersOnly)
        conditions.push_back({stdpart::kDataTypeField, " <> ", "CD"});
    if (!ReadQueryColumn(m_pObject->GetLogicalDB(), stdkind::kCompositeElement, stdpart::kIdField, conditions,
                         m_elementChoices) ||
        m_elementChoices.empty())
        return nullptr;
    return &m_elementChoices;
}

LRESULT CStdPartDetailTabPage::OnChoices(void** answer) {
    const auto* cell = static_cast<const GridCellRef*>(*answer);
    if (cell == nullptr || cell->GetCol() != CStdPartDetailRow::kElementItem)
        return 0;
    const std::vector<std::string>* choices = GetElementChoices();
    if (choices == nullptr)
        return 0;
    *answer = const_cast<std::vector<std::string>*>(choices);
    return 1;
}

void CStdPartDetailTabPage::OnEditElements() {
    std::vector<UINT> rows;
    m_grid.GetSelectedDataRows(rows);
    if (rows.empty()) {
        MessageBoxFromResource(kNeedsSelection, MB_OK, 0);
        return;
    }
    m_table->EditElements(rows);
}

BOOL CStdPartDetailTabPage::SortByPosition() {
    std::vector<UINT> order;
    if (!m_grid.SortByColumns(order, kPositionColumn, -1, -1) || !m_table->Reorder(order))
        return FALSE;
    return m_grid.LoadRows(m_table.get());
}

BOOL CStdPartDetailTabPage::SavePage() {
    if (!CEDIEditTabPage::SavePage())
        return FALSE;
    // A cell still being typed in belongs to the save.
    m_grid.TransferCurrentCell();
    if (!SortByPosition())
        return FALSE;
    if (const int repeated = m_table->FindRepeatedPosition(); repeated != 0) {
        GetMessageLog().ReportMessage(kModule, __LINE__, m_kind.repeatedPositionMessage, repeated);
        return FALSE;
    }
    return TRUE;
}

void CStdPartDetailTabPage::OnSaved(BOOL saved) {
    if (saved)
        m_grid.Reload(TRUE);
}

BOOL CStdPartDetailTabPage::ReleasePage() {
    m_grid.ClearRows();
    m_table->DeleteAll();
    m_elementChoices.clear();
    return TRUE;
}

void CStdPartDetailTabPage::SetEditable(BOOL editable) {
    CEDIEditTabPage::SetEditable(editable);
    if (editable)
        return;
    for (int item = 0; item < m_kind.itemCount; ++item)
        m_grid.SetColumnSetting(item, 1);
    for (int id : {int(kInsertButton), int(kDeleteButton)})
        if (CWnd* button = GetDlgItem(id))
            button->EnableWindow(FALSE);
}
