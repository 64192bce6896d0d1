// Deleting nodes of the command tree with the companions they take along: the branches of an If, and the
// structure of a qualified element when one of its qualifications goes (CMapTreeCtl).
#include "mapedit/MapNode.h"
#include "mapedit/MapTreeCtl.h"
#include "mapedit/MapTreeMessageIds.h"
#include "mapedit/MapTreeRules.h"
#include "platform/ui/WindowStyles.h"
#include "services/MessageLog.h"

BOOL CMapTreeCtl::ConfirmDelete(CMapNode* node) {
    return GetMessageLog().ReportMessage(kModule, __LINE__, maptreemsg::kConfirmDelete,
                                         std::string(maptreerules::DeleteDescription(*node))) == IDYES;
}

// The counts are updated while the node is still unmarked, and the handle is cleared before the
// item goes, so the node never keeps a handle to a deleted item. The node object itself is only
// marked here; it isn't freed.
void CMapTreeCtl::DropNode(CMapNode* node) {
    UpdateCommandCounts(node, FALSE, FALSE);
    node->MarkDeleted(TRUE, TRUE);
    if (const HTREEITEM item = node->GetTreeItem()) {
        node->SetTreeItem(nullptr);
        DeleteItem(item);
    }
}

void CMapTreeCtl::DeleteNode(HTREEITEM item, BOOL confirm, BOOL reselect) {
    CMapNode* node = GetNode(item);
    if (node == nullptr || (confirm && !ConfirmDelete(node)))
        return;
    if (m_titleTip.IsWindow() && m_titleTip.IsWindowVisible())
        m_titleTip.ShowWindow(SW_HIDE);
    // Companions go first: both helpers find siblings and parent through this item's handle, which
    // DropNode invalidates. Only RemoveQualification proposes a new selection, so after other
    // deletions just the focus is set.
    HTREEITEM select = nullptr;
    if (node->IsIf())
        DeleteIfBranches(item);
    else if (node->IsQualification())
        select = RemoveQualification(item);
    CMapNode* parent = node->GetParent();
    DropNode(node);
    if (parent != nullptr)
        RefreshImages(parent);
    if (reselect) {
        if (select != nullptr)
            SelectItem(select);
        SetFocus();
    }
}

void CMapTreeCtl::DeleteIfBranches(HTREEITEM ifItem) {
    HTREEITEM next = GetNextSiblingItem(ifItem);
    for (CMapNode* node = GetNode(next); node != nullptr; node = GetNode(next)) {
        // The next handle is fetched before DropNode deletes the current item. With If, ElseIf,
        // Else, EndIf, Command, the three branches after the If are dropped and the walk ends at
        // EndIf; an unrelated sibling ends it earlier.
        next = GetNextSiblingItem(next);
        if (!node->IsElseIfOrElse() && !node->IsEndIf())
            return;
        DropNode(node);
        if (node->IsEndIf())
            return;
    }
}

// Prepares the element for losing this qualification and returns the item to select afterwards:
// next sibling, else previous, else the element. The qualification itself is still in the tree on
// return; DeleteNode drops it.
HTREEITEM CMapTreeCtl::RemoveQualification(HTREEITEM item) {
    CMapNode* qualification = GetNode(item);
    const HTREEITEM elementItem = GetParentItem(item);
    const HTREEITEM before = GetPrevSiblingItem(item);
    const HTREEITEM after = GetNextSiblingItem(item);
    const UINT children = GetChildCount(elementItem);
    HTREEITEM select = after != nullptr ? after : before != nullptr ? before : elementItem;
    // The last qualification hands its structure back to the element, without its commands and
    // comments.
    if (children == 1) {
        ClearQualification(item);
        MoveChildrenUnder(item, elementItem);
    } else if (children == 2 && !qualification->IsMultiOccurrence()) {
        const HTREEITEM otherItem = before != nullptr ? before : after;
        CMapNode* other = GetNode(otherItem);
        if (other != nullptr && other->IsMultiOccurrence()) {
            // The other qualification is about to be dropped, so it can't stay the proposed
            // selection.
            select = elementItem;
            // The element is no longer qualified: what applied to the other occurrences applies to all.
            if (MoveChildrenUnder(otherItem, elementItem))
                DropNode(other);
        }
    }
    return select;
}

// Deletes the commands and comments at every depth below the item but leaves the structural nodes,
// which RemoveQualification then moves up.
void CMapTreeCtl::ClearQualification(HTREEITEM item) {
    const CMapNode* owner = GetNode(item);
    if (owner == nullptr || owner->GetChildCount() == 0 || GetNode(GetChildItem(item)) == nullptr)
        return;
    HTREEITEM kept = nullptr;
    HTREEITEM child = GetChildItem(item);
    while (child != nullptr) {
        CMapNode* node = GetNode(child);
        if (node != nullptr && (node->IsCommand() || node->IsComment())) {
            DeleteNode(child, FALSE, FALSE);
            // Deleting an If also removes its following branches, so a sibling handle saved
            // earlier could be stale. The walk resumes from the last kept item instead, or from
            // the first child if nothing has been kept yet.
            child = kept != nullptr ? GetNextSiblingItem(kept) : GetChildItem(item);
            continue;
        }
        if (node != nullptr)
            ClearQualification(child);
        kept = child;
        child = GetNextSiblingItem(child);
    }
}
