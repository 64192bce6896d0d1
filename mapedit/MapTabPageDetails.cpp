/*
 * Shows a map's data format and its annotated EDI transaction side by side and keeps both trees in
 * step with the map's rows. Loading reads the rows and builds the trees; a reload message clears
 * and rebuilds them; saving first renumbers the segment mappings; releasing clears everything.
 * Tree and dialog messages are bound in the constructor and handed to the page's handlers. The row
 * lists, key maps and nodes refer to one another, so they are cleared together. A failed load or
 * build closes the editor.
 */
#include "mapedit/MapTabPageDetails.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/WaitCursor.h"
#include "dataformat/ADFOverviewRows.h"
#include "editor/EDIEditTabView.h"
#include "editor/TreeMessages.h"
#include "mapedit/MapDetailsFields.h"
#include "mapedit/MapDetailsTexts.h"
#include "mapedit/MapPaneMessages.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTableFields.h"
#include "platform/base/Archive.h"
#include "platform/ui/WindowMessages.h"
#include "services/MessageLog.h"
#include "services/ObjectStateRegistry.h"

IMPLEMENT_DYNCREATE(CMapTabPageDetails, CEDIEditTabPage)

using namespace detailfield;
using namespace mapdetails;

namespace {
constexpr const char* kModule = "MapTabPageDetails.cpp";
constexpr int kSegmentMappingRelation = 22;
constexpr int kTransactionRelation = 13;
constexpr int kDataFormatRelation = 7;
constexpr int kTransactionDetailRelation = 4;
constexpr int kElementRowsRelation = 0; // of a transaction detail row, and of a composite's element row
constexpr int kTreePointSize = 8;
constexpr UINT kMessageRenumberFailed = 15457;
} // namespace

CMapTabPageDetails::CMapTabPageDetails() {
    MapPageMessages();
}

// Only a page that did register saves its state. It saves before it unregisters, and while this
// body runs virtual calls still reach this class's Serialize.
CMapTabPageDetails::~CMapTabPageDetails() {
    if (m_bRegistered) {
        if (IObjectStateRegistry* registry = GetObjectStateRegistry()) {
            registry->SaveObjectState(this);
            registry->UnregisterObject(this);
        }
    }
}

// Both trees send their messages here with their control id. Most handlers act on the standard
// tree only and answer 0 for the other; the drag handler gets the id because a drag can start in
// either tree.
void CMapTabPageDetails::MapPageMessages() {
    MapMessage(WM_TREE_LOADCHILDREN, [this](WPARAM id, LPARAM node) {
        if (id == kStandardTreeId)
            OnExpandNode(PointerOf<CTreeNodeInfo>(std::uintptr_t(node)));
        return LRESULT(0);
    });
    MapMessage(WM_TREE_DELETEKEY, [this](WPARAM id, LPARAM node) {
        return LRESULT(id == kStandardTreeId &&
                       OnDeleteMappings(PointerOf<CTreeNodeInfo>(std::uintptr_t(node))));
    });
    // A node the tree removed is forgotten by the keys that lead to it.
    MapMessage(WM_TREE_NODEDELETED, [this](WPARAM id, LPARAM node) {
        if (id == kStandardTreeId)
            ForgetNode(PointerOf<CTreeNodeInfo>(std::uintptr_t(node)));
        return LRESULT(0);
    });
    MapMessage(WM_TREE_DBLCLICK, [this](WPARAM id, LPARAM node) {
        return LRESULT(id == kStandardTreeId &&
                       OnNodeDoubleClick(PointerOf<CTreeNodeInfo>(std::uintptr_t(node))));
    });
    MapMessage(WM_TREE_RCLICK, [this](WPARAM id, LPARAM node) {
        if (id == kStandardTreeId)
            OnNodeRightClick(PointerOf<CTreeNodeInfo>(std::uintptr_t(node)));
        return LRESULT(0);
    });
    MapMessage(WM_TREE_BEGINDRAG, [this](WPARAM id, LPARAM node) {
        return OnDragMapping(UINT(id), PointerOf<CTreeNodeInfo>(std::uintptr_t(node)));
    });
    MapMessage(WM_TREE_BEFOREEXPAND, [this](WPARAM id, LPARAM node) {
        return LRESULT(id == kStandardTreeId &&
                       OnIsGenericHLLoop(PointerOf<CTreeNodeInfo>(std::uintptr_t(node))));
    });
    for (const auto& [message, which] :
         {std::pair{kRepeatSegOccurDialog, MapQualifyDialog::segmentByOccurrence},
          std::pair{kRepeatSegElementDialog, MapQualifyDialog::segmentByElement},
          std::pair{kRepeatHLDialog, MapQualifyDialog::hierarchicalLoop}})
        MapMessage(message, [this, dialog = which](WPARAM, LPARAM) { return OnRepeatLoopDialog(dialog); });
    MapMessage(kRepeatElementEditor, [this](WPARAM, LPARAM) { return OnRepeatElementEditor(); });
    MapMessage(kRepeatEleOccurDialog, [this](WPARAM, LPARAM) { return OnRepeatEleOccurDialog(); });
    MapMessage(WM_MAP_RELOAD, [this](WPARAM, LPARAM) { return OnReloadTrees(); });
    // The right tree takes whatever the left one leaves: in a page 1000 wide with a left width of
    // 400 it starts at 400 and is 600 wide. The window checks skip a tree that does not exist, as
    // when a size arrives before OnInitDialog has created them.
    MapMessage(WM_SIZE, [this](WPARAM wParam, LPARAM lParam) {
        const LRESULT result = DefWindowProc(WM_SIZE, wParam, lParam);
        const int width = LOWORD(DWORD(lParam));
        const int height = HIWORD(DWORD(lParam));
        const int left = LeftTreeWidth(width);
        if (m_formatTree.IsWindow())
            m_formatTree.MoveWindow(0, 0, left, height);
        if (m_standardTree.IsWindow())
            m_standardTree.MoveWindow(left, 0, width - left, height);
        return result;
    });
}

// The maps are searched by value, since the node's keys are not at hand. The pointer is only
// compared, not followed, so nothing is read from the node being removed.
void CMapTabPageDetails::ForgetNode(const CTreeNodeInfo* node) {
    const auto leadsToNode = [node](const auto& entry) { return entry.second == node; };
    std::erase_if(m_segmentKeys, leadsToNode);
    std::erase_if(m_elementKeys, leadsToNode);
}

void CMapTabPageDetails::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << kStateVersion << LONG(m_bOpenAutomatically);
        return;
    }
    try {
        LONG version = 0;
        LONG openAutomatically = 0;
        // The version comes first in the archive and has to be read to reach the flag. A failed
        // read turns automatic opening off and passes the exception on.
        ar >> version >> openAutomatically;
        m_bOpenAutomatically = openAutomatically;
    } catch (...) {
        m_bOpenAutomatically = FALSE;
        throw;
    }
}

BOOL CMapTabPageDetails::OnInitDialog() {
    const BOOL result = CEDIEditTabPage::OnInitDialog();
    if (!m_standardTree.Create(this, kStandardTreeId, 0, kTreePointSize) ||
        !m_formatTree.Create(this, kFormatTreeId, 0, kTreePointSize)) {
        CloseEditor();
        return result;
    }
    if (!m_bRegistered) {
        if (IObjectStateRegistry* registry = GetObjectStateRegistry();
            registry != nullptr && registry->RegisterObject(this, kStateKind, kStateName)) {
            // Set before the restore, so that the destructor still unregisters the page if
            // restoring throws.
            m_bRegistered = TRUE;
            registry->RestoreObjectState(this);
        }
    }
    return result;
}

void CMapTabPageDetails::CloseEditor() {
    if (CEDIEditTabView* view = GetEditView())
        view->CloseEditor();
}

BOOL CMapTabPageDetails::LoadPage() {
    if (!CEDIEditTabPage::LoadPage() || m_pRow == nullptr) {
        CloseEditor();
        return FALSE;
    }
    m_bEditable = m_pRow->IsEditable();
    if (!BuildTrees()) {
        CloseEditor();
        return FALSE;
    }
    return TRUE;
}

void CMapTabPageDetails::SetEditable(BOOL editable) {
    CEDIEditTabPage::SetEditable(editable);
}

// Reads the segment mappings, the transaction, the data format and the transaction details in that
// order, stopping with FALSE at the first failure. A map with no transaction or no data format is
// no failure: the build ends early with TRUE and the trees are left unfilled.
BOOL CMapTabPageDetails::BuildTrees() {
    CCaptureWaitCursor wait;
    m_pTransactionRow = nullptr;
    m_pSegmentMappingObject = nullptr;
    m_bConfirmDelete = TRUE;
    if (!m_pRow->ReadChildRows(kSegmentMappingRelation, m_pSegmentMappingObject, m_segmentMappingRows, -1,
                               FALSE, nullptr, nullptr))
        return FALSE;
    CEDIObject* transactions = nullptr;
    if (!m_pRow->OpenChildFirstRow(kTransactionRelation, transactions, m_pTransactionRow, FALSE, -1, FALSE,
                                   nullptr, nullptr))
        return FALSE;
    if (m_pTransactionRow == nullptr)
        return TRUE;
    CEDIObject* formats = nullptr;
    CEDIObRow* formatRow = nullptr;
    if (!m_pRow->OpenChildFirstRow(kDataFormatRelation, formats, formatRow, FALSE, -1, FALSE, nullptr,
                                   nullptr))
        return FALSE;
    if (formatRow == nullptr)
        return TRUE;
    const BOOL formatBuilt = BuildFormatTree(formatRow);
    // Freed before the result is tested, so the failing path does not leak it.
    delete formatRow; // a row of this step only
    if (!formatBuilt)
        return FALSE;
    CEDIObject* details = nullptr;
    if (!m_pTransactionRow->ReadChildRows(kTransactionDetailRelation, details, m_transactionDetailRows, -1,
                                          FALSE, nullptr, nullptr))
        return FALSE;
    if (!BuildStandardTree())
        return FALSE;
    m_standardTree.Invalidate();
    m_formatTree.Invalidate();
    return TRUE;
}

// The overview is of this build only: its member objects belong to the map's document, which may go before
// the page. The page reads nothing of the nodes but their texts and paths.
BOOL CMapTabPageDetails::BuildFormatTree(CEDIObRow* formatRow) {
    CADFHeaderOvrRow overview;
    return overview.Load(formatRow) && m_formatModel.Build(&overview, CADFTree::modeMapDetails) &&
           m_formatModel.Show(m_formatTree);
}

// Drops the page's lists without deleting the rows, which belong to their objects. The element
// ranges are indexes into the element rows, so neither may outlive the other. The key maps are
// emptied before the nodes go, which leaves ForgetNode nothing to search if the trees announce
// each removal.
BOOL CMapTabPageDetails::ClearTrees() {
    m_segmentKeys.clear();
    m_elementKeys.clear();
    m_transactionDetailRows.clear();
    m_detailPositions.clear();
    m_segmentMappingRows.clear();
    m_elementRows.clear();
    m_elementRanges.clear();
    m_elementMappingRows.clear();
    m_loopLevelNodes.clear();
    m_controlFieldRows.clear();
    m_bControlFieldsRead = FALSE;
    m_standardTree.DeleteAllNodes(FALSE);
    m_formatTree.DeleteAllNodes(FALSE);
    m_formatModel.RemoveAllNodes();
    return TRUE;
}

// Renumbering runs before the base class saves, so the new sequence numbers are part of that save.
// A failure is reported but does not stop the save, and a transaction without child nodes skips
// the step.
BOOL CMapTabPageDetails::SavePage() {
    CTreeNodeInfo* transaction = m_standardTree.GetRootNode(1);
    if (CTreeNodeInfo* first = transaction ? m_standardTree.GetFirstChildNode(transaction) : nullptr) {
        if (!RenumberSegmentMappings(first))
            GetMessageLog().ReportMessage(kModule, __LINE__, kMessageRenumberFailed);
    }
    return CEDIEditTabPage::SavePage();
}

BOOL CMapTabPageDetails::ReleasePage() {
    ClearTrees();
    return CEDIEditTabPage::ReleasePage();
}

// The old nodes and lists go first, since keys and ranges of the previous build would otherwise
// mix with the new ones. The answer is 0 even when the rebuild fails; the failure shows as the
// editor closing.
LRESULT CMapTabPageDetails::OnReloadTrees() {
    ClearTrees();
    if (!BuildTrees())
        CloseEditor();
    return 0;
}

int CMapTabPageDetails::GetApplControlEntryKind(CEDIObRow* row) const {
    return ApplControlEntryKind(RowText(row, kApplControlFieldField));
}
