// Dragging comments, groups and commands within the command tree: the drag of a node, the drops the tree
// takes, the move or copy a drop makes, and the scroll and expand timers while a drag rests over the tree
// (CMapTreeCtl).
#include "editor/AppDragState.h"
#include "editor/DocDefDropSource.h"
#include "editor/DocDefMessages.h"
#include "editor/DocDefTreeCtl.h"
#include "editor/DocumentItem.h"
#include "editor/DocumentItemDrags.h"
#include "editor/DragEventInfo.h"
#include "editor/MapItem.h"
#include "editor/TreeDragTimers.h"
#include "mapedit/MapCmdRequests.h"
#include "mapedit/MapDetailDoc.h"
#include "mapedit/MapNode.h"
#include "mapedit/MapPaneMessages.h"
#include "mapedit/MapTreeCtl.h"
#include "mapedit/MapTreeDrag.h"
#include "mapedit/MapTreeRules.h"
#include "platform/ui/OleDataSource.h"
#include "services/RetryLoop.h"

namespace {
constexpr CPoint kDragHotSpot{8, 8};

UINT ClipboardFormat() {
    IAppDragState* state = GetAppDragState();
    return state ? state->GetClipboardFormat() : 0;
}

// The node kinds a drag started in a command tree carries as its item type.
bool IsNodeItemType(int itemType) {
    return itemType >= mnkCommentGroup && itemType <= mnkQualify;
}

// The paths of a document node's element as the definition's own tree gives them for a drag: each element's
// label (with its kind) or name after a backslash, two backslashes at the end. FALSE when an element on the
// way is one the definition no longer has.
bool DocumentNodePaths(const CMapNode& node, std::string& labelPath, std::string& namePath) {
    labelPath = "\\\\";
    namePath = "\\\\";
    for (const CMapNode* at = &node; at != nullptr && !at->IsRoot(); at = at->GetParent()) {
        if (!at->IsDocumentNode())
            continue;
        if (!at->IsBound())
            return false;
        labelPath.insert(0, "\\" + at->GetItem()->GetDisplayText(TRUE));
        namePath.insert(0, "\\" + at->GetItem()->GetDisplayText(FALSE));
    }
    return true;
}

// The element of a document node as its definition's tree describes it in a drag.
void DescribeElement(const CMapNode& node, int documentId, const std::string& labelPath,
                     const std::string& namePath, CDocumentItem& item) {
    const CMapItem& definition = *node.GetItem();
    item.SetDocumentInfo(documentId, definition.GetSyntax(), definition.GetDictionaryName(),
                         definition.GetDocumentName());
    item.SetElementInfo(node.GetNodeKind(), definition.GetName(), labelPath, namePath, FALSE);
}

// The kinds of definition items a drop onto the tree maps: the elements of the document the tree does not
// follow, and the variables.
constexpr int kSourceItemKind = 4;
constexpr int kTargetItemKind = 5;
bool IsVariableKind(int kind) {
    return kind == 8 || kind == 9 || kind == 10;
}
} // namespace

// ---- dragging from this tree ----

void CMapTreeCtl::OnBeginDrag(HTREEITEM item) {
    const UINT format = ClipboardFormat();
    if (format == 0 || item == nullptr)
        return;
    SelectItem(item);
    CMapNode* node = GetNode(item);
    if (node == nullptr)
        return;
    // A document node goes only into a command editor, as its element's path.
    std::string labelPath;
    std::string namePath;
    const bool element =
        node->IsDocumentNode() && m_bEditable && DocumentNodePaths(*node, labelPath, namePath);
    if (!element && !maptreerules::CanDrag(*node, m_bEditable))
        return;
    SetDropHighlight(item);
    std::unique_ptr<CDocumentItem> payload;
    std::unique_ptr<COleDataSource> data;
    if (!RunWithRetry(kModule, __LINE__, [&] {
            payload = std::make_unique<CDocumentItem>();
            payload->SetOrigin(kDragKind, m_pEditorView, m_pParentPane);
            if (element) {
                DescribeElement(*node, m_pDocument != nullptr ? m_pDocument->GetBaseDocumentId() : -1,
                                labelPath, namePath, *payload);
            } else {
                payload->SetElementInfo(node->GetNodeKind(), std::string(), std::string(), std::string(),
                                        FALSE);
            }
            payload->SetMapNode(node);
            data = std::make_unique<COleDataSource>();
            return TRUE;
        })) {
        SetDropHighlight(nullptr);
        return;
    }
    DocumentItemDrags::Remove(m_pDragItem.get());
    m_pDragItem = std::move(payload);
    data->CacheGlobalData(format, DocumentItemDrags::Add(m_pDragItem.get()));
    m_pDragData = std::move(data);
    // The drag runs once the notification has returned.
    PostMessage(WM_DOCDEF_STARTDRAG, reinterpret_cast<WPARAM>(m_pDragData.get()),
                reinterpret_cast<LPARAM>(item));
}

BOOL CMapTreeCtl::StartDrag(COleDataSource* data, HTREEITEM item) {
    if (data == nullptr || data != m_pDragData.get())
        return FALSE;
    // The drag's data, image and source live on this frame: the drag loop may outlast the tree.
    const std::unique_ptr<COleDataSource> source = std::move(m_pDragData);
    const std::shared_ptr<bool> alive = m_alive;
    const CMapNode* node = GetNode(item);
    IAppDragState* state = GetAppDragState();
    std::unique_ptr<CImageList> image(CreateDragImage(item));
    CPoint cursor;
    GetCursorPos(&cursor);
    if (image && image->BeginDrag(0, kDragHotSpot))
        CImageList::DragEnter(nullptr, cursor);
    if (state)
        state->SetDragImageList(image.get());
    CDocDefDropSource dropSource;
    const BOOL movable = node != nullptr && (node->IsComment() || node->IsCommand());
    source->DoDragDrop(movable ? DROPEFFECT_COPY | DROPEFFECT_MOVE : DROPEFFECT_COPY, &dropSource);
    if (state) {
        state->SetDragImageList(nullptr);
        state->SetDragTarget(nullptr);
        state->SetDragImageHidden(FALSE);
    }
    CImageList::DragLeave(nullptr);
    CImageList::EndDrag();
    if (!*alive)
        return TRUE;
    DocumentItemDrags::Remove(m_pDragItem.get());
    m_pDragItem.reset();
    SetDropHighlight(nullptr);
    return TRUE;
}

// ---- drops on this tree ----

CDocumentItem* CMapTreeCtl::DraggedItem(const COleDataObject* data) const {
    return DocumentItemDrags::Find(data, ClipboardFormat());
}

BOOL CMapTreeCtl::EvaluateDrop(HTREEITEM item, const COleDataObject* data) {
    // While a command editor of the map is open its nodes must stay where they are.
    if (m_pParentPane != nullptr && m_pParentPane->SendMessage(WM_MAP_ISBUSY) != 0)
        return FALSE;
    const CDocumentItem* dragged = DraggedItem(data);
    if (dragged == nullptr)
        return FALSE;
    if (dragged->GetKind() != kDragKind)
        return DefinitionDropElement(item, *dragged) != nullptr;
    // A node of another map's tree belongs to that map's document: it cannot be moved or copied here.
    if (dragged->GetSourcePane() != m_pParentPane || dragged->GetSourceOwner() != m_pEditorView)
        return FALSE;
    const CMapNode* node = dragged->GetMapNode();
    const CMapNode* target = GetNode(item);
    return node != nullptr && target != nullptr && maptreedrag::AllowsDrop(*target, *node);
}

void CMapTreeCtl::MoveDropHighlight(HTREEITEM item) {
    CImageList::DragShowNolock(FALSE);
    SetDropHighlight(item);
    UpdateWindow();
    CImageList::DragShowNolock(TRUE);
}

void CMapTreeCtl::OnDragEnter(DragEventInfo* info) {
    StopDragTimer(*this, m_nExpandTimer);
    if (info != nullptr)
        info->dropEffect = DROPEFFECT_NONE;
    m_nScrollTimer = SetTimer(kScrollTimer, kScrollInterval);
}

void CMapTreeCtl::OnDragOver(DragEventInfo* info) {
    if (info == nullptr)
        return;
    const CPoint point{info->x, info->y};
    if (m_nExpandTimer && (point.x != m_ptExpand.x || point.y != m_ptExpand.y))
        StopDragTimer(*this, m_nExpandTimer);
    UINT flags = 0;
    const HTREEITEM hit = HitTest(point, &flags);
    BOOL allowed = FALSE;
    if (hit != nullptr) {
        if (!m_nExpandTimer && ItemHasChildren(hit) && !IsExpanded(hit)) {
            m_nExpandTimer = SetTimer(kExpandTimer, kExpandDelay);
            m_ptExpand = point;
        }
        allowed = EvaluateDrop(hit, info->pDataObject);
    }
    if (hit != GetDropHilightItem())
        MoveDropHighlight(hit);
    // Shift copies; any other key (Ctrl included) leaves the plain move.
    const CDocumentItem* dragged = allowed ? DraggedItem(info->pDataObject) : nullptr;
    info->dropEffect = !allowed                                                           ? DROPEFFECT_NONE
                       : dragged->GetKind() != kDragKind || (info->dwKeyState & MK_SHIFT) ? DROPEFFECT_COPY
                                                                                          : DROPEFFECT_MOVE;
}

BOOL CMapTreeCtl::OnDrop(DragEventInfo* info) {
    StopTimers();
    const HTREEITEM target = GetDropHilightItem();
    CImageList::DragLeave(this);
    CImageList::EndDrag();
    SetDropHighlight(nullptr);
    if (target == nullptr || info == nullptr)
        return FALSE;
    SelectItem(target);
    SetFocus();
    CDocumentItem* dragged = DraggedItem(info->pDataObject);
    if (dragged != nullptr && dragged->GetKind() != kDragKind)
        return EvaluateDrop(target, info->pDataObject) && DropDefinitionItem(target, *dragged);
    // The rules are asked again: the tree may have changed since the drag last moved.
    if (dragged == nullptr || !IsNodeItemType(dragged->GetItemType()) ||
        !EvaluateDrop(target, info->pDataObject))
        return FALSE;
    return PlaceDraggedNode(dragged->GetMapNode(), GetNode(target), info->dropEffect == DROPEFFECT_COPY);
}

void CMapTreeCtl::OnDragEnd(DragEventInfo* info) {
    if (info != nullptr && info->dropEffect != DROPEFFECT_NONE)
        return;
    StopTimers();
    CImageList::DragLeave(this);
    CImageList::EndDrag();
    SetDropHighlight(nullptr);
}

void CMapTreeCtl::OnDragLeave() {
    StopTimers();
    MoveDropHighlight(nullptr);
}

// ---- definition items dropped onto the tree ----

CMapNode* CMapTreeCtl::DefinitionDropElement(HTREEITEM item, const CDocumentItem& dragged) const {
    if (m_pDocument == nullptr || !m_bEditable || dragged.GetSourceOwner() != m_pEditorView)
        return nullptr;
    // An element of the document the tree follows has its own node; only the other document's elements and
    // the variables map onto it.
    const int baseKind = m_pDocument->IsSourceBased() ? kSourceItemKind : kTargetItemKind;
    const int kind = dragged.GetKind();
    if (!IsVariableKind(kind) && kind != kSourceItemKind + kTargetItemKind - baseKind)
        return nullptr;
    CMapNode* node = GetNode(item);
    while (node != nullptr && !node->IsRoot() && !node->IsDocumentNode())
        node = node->GetParent();
    return node != nullptr && !node->IsRoot() && node->IsBound() ? node : nullptr;
}

BOOL CMapTreeCtl::DropDefinitionItem(HTREEITEM item, CDocumentItem& dragged) {
    CMapNode* element = DefinitionDropElement(item, dragged);
    std::string labelPath;
    std::string namePath;
    if (element == nullptr || !DocumentNodePaths(*element, labelPath, namePath))
        return FALSE;
    CDocumentItem anchor;
    anchor.SetOrigin(m_pDocument->IsSourceBased() ? kSourceItemKind : kTargetItemKind, m_pEditorView,
                     m_pParentPane);
    DescribeElement(*element, m_pDocument->GetBaseDocumentId(), labelPath, namePath, anchor);
    DocDefDropRecord record;
    record.effect = DROPEFFECT_COPY;
    record.dragged = &dragged;
    record.target = &anchor;
    return OnDocDefDrop(record);
}

// ---- the move or copy ----

BOOL CMapTreeCtl::PlaceDraggedNode(CMapNode* dragged, CMapNode* target, BOOL copy) {
    if (dragged == nullptr || target == nullptr)
        return FALSE;
    const BOOL after = maptreedrag::GoesAfter(*target, *dragged);
    CMapNode* parent = after ? target->GetParent() : target;
    if (parent == nullptr || parent->GetTreeItem() == nullptr)
        return FALSE;
    if (!after && !ExpandRecursiveNode(target))
        return FALSE;
    const int index = after ? parent->IndexOfChild(target) + 1 : 0;
    const HTREEITEM afterItem = after ? target->GetTreeItem() : TVI_FIRST;
    const BOOL changesParent = dragged->GetParent() != parent;
    if (copy) {
        if (dragged->IsQualify() && changesParent)
            return MoveQualification(dragged, parent, index, afterItem, FALSE);
        CMapNode* made = CopyNode(dragged, parent, index, FALSE, TRUE);
        if (made == nullptr || !AddNodeItem(made, parent, afterItem, TRUE))
            return FALSE;
        if (!made->IsIf())
            return TRUE;
        // The copy holds the If's own subtree; its branches stay with the original, so it gets its EndIf.
        MapCmdInsertRequest endIf{made, nullptr, "EndIf", "EndIf", "C", "F", -1};
        return OnInsertAfter(endIf);
    }
    const CMapNode* first = nullptr;
    for (int i = 0; first == nullptr && i < parent->GetChildCount(); ++i)
        if (maptreerules::IsShown(*parent->GetChild(i)))
            first = parent->GetChild(i);
    if (after ? maptreerules::NextShownSibling(*target) == dragged : first == dragged)
        return TRUE;
    int hint = 0;
    if (after)
        hint = !changesParent && index < parent->IndexOfChild(dragged) ? index + 1 : 0;
    else
        hint = dragged->GetParent() == target ? 1 : 0;
    if (dragged->IsQualify() && changesParent)
        return MoveQualification(dragged, parent, index, afterItem, TRUE);
    if (dragged->IsIf())
        return MoveIfChain(dragged, parent, hint, index, afterItem);
    return MoveNode(dragged, parent, hint, index, afterItem);
}

// ---- timers ----

void CMapTreeCtl::OnTimer(UINT_PTR id) {
    if (id == kExpandTimer && m_nExpandTimer)
        OnExpandTimer();
    else if (id == kScrollTimer && m_nScrollTimer)
        OnScrollTimer();
    else
        CCtlTree::OnTimer(id);
}

void CMapTreeCtl::OnExpandTimer() {
    StopDragTimer(*this, m_nExpandTimer);
    UINT flags = 0;
    const HTREEITEM item = HitTest(m_ptExpand, &flags);
    if (item == nullptr || !ItemHasChildren(item))
        return;
    CImageList::DragShowNolock(FALSE);
    // The program's own expansion is not notified: a recursive element gets its children here.
    if (ExpandRecursiveNode(GetNode(item)))
        Expand(item, TVE_EXPAND);
    UpdateWindow();
    CImageList::DragShowNolock(TRUE);
}

void CMapTreeCtl::OnScrollTimer() {
    ++m_nScrollTicks;
    // The tree paces its scrolling by the depth into the band, counted from the band's inner side.
    const auto pace = [](int depth) { return maptreedrag::ScrollEvery(depth + 10); };
    if (ScrollTreeDuringDrag(*this, *this, m_nScrollTicks, pace))
        StopDragTimer(*this, m_nExpandTimer);
}

void CMapTreeCtl::StopTimers() {
    StopDragTimer(*this, m_nExpandTimer);
    StopDragTimer(*this, m_nScrollTimer);
}
