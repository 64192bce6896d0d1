/*
 * Adds state queries, recursive expansion and out-of-memory reporting to the standard tree
 * control. The queries read the control afresh on each call, so no state is kept here that could
 * go stale.
 */
#include "editor/CtlTree.h"

#include "platform/ui/WindowStyles.h"
#include "services/MessageLog.h"

IMPLEMENT_DYNCREATE(CCtlTree, CTreeCtrl)

namespace {
constexpr const char* kModule = "CtlTree";
constexpr UINT kOutOfMemory = 16991;
} // namespace

BOOL CCtlTree::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
    return CTreeCtrl::Create(style | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_SHOWSELALWAYS |
                                 TVS_TRACKSELECT,
                             rect, parent, id);
}

void CCtlTree::ExpandAll(HTREEITEM item) {
    if (!ItemHasChildren(item))
        return;
    // The children are fetched after the expansion, so items inserted while it runs are visited
    // too. Recursion goes as deep as the tree.
    Expand(item, TVE_EXPAND);
    for (HTREEITEM child = GetChildItem(item); child != nullptr; child = GetNextSiblingItem(child))
        ExpandAll(child);
}

BOOL CCtlTree::IsExpanded(HTREEITEM item) const {
    return ItemHasChildren(item) && (GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
}

BOOL CCtlTree::IsExpandedOnce(HTREEITEM item) const {
    // Unlike TVIS_EXPANDED, this flag stays set after the item is collapsed again.
    return ItemHasChildren(item) && (GetItemState(item, TVIS_EXPANDEDONCE) & TVIS_EXPANDEDONCE) != 0;
}

// Walks the sibling chain, so the cost grows with the number of children; a leaf gives 0.
UINT CCtlTree::GetChildCount(HTREEITEM item) const {
    UINT count = 0;
    for (HTREEITEM child = GetChildItem(item); child != nullptr; child = GetNextSiblingItem(child))
        ++count;
    return count;
}

BOOL CCtlTree::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (message != WM_NOTIFY || !header || header->code != NM_OUTOFMEMORY)
        return CTreeCtrl::OnChildNotify(message, wParam, lParam, result);
    GetMessageLog().ReportMessage(kModule, __LINE__, kOutOfMemory);
    *result = 0;
    // TRUE marks the notification as handled once it is logged; other notifications go to the base
    // class.
    return TRUE;
}
