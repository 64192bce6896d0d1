// Copying and moving subtrees of the command tree, model and items together, with the command counts
// (CMapTreeCtl).
#include "core/EDIObRow.h"
#include "mapedit/MapDetailDoc.h"
#include "mapedit/MapNode.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTableFields.h"
#include "mapedit/MapTreeCtl.h"
#include "mapedit/MapTreeRules.h"

// Copies the model only: the node row and node first, then the children by recursion, then the
// command rows. The copy has no tree item until AddNodeItem shows it. When a child fails, null
// travels up and every level on the way marks its own copy deleted.
CMapNode* CMapTreeCtl::CopyNode(CMapNode* source, CMapNode* newParent, int index, BOOL elementsOnly,
                                BOOL lock) {
    if (m_pDocument == nullptr || source == nullptr || newParent == nullptr)
        return nullptr;
    // The placeholders are replaced at once by the source's values.
    CEDIObRow* row = nullptr;
    if (!m_pDocument->AddNodeRow(row, newParent->GetUniqueId(), "X", "X", lock))
        return nullptr;
    CMapNode* copy = nullptr;
    if (!m_pDocument->AddNode(row, copy, nullptr)) {
        // No node exists yet at this point, so the row alone has to be withdrawn.
        row->MarkDeleted(TRUE, TRUE);
        return nullptr;
    }
    BOOL copied = source->CopyInto(copy, row, lock) && newParent->InsertChild(copy, index);
    CMapNode* recursion = nullptr;
    // Asked after InsertChild, when the copy has its place under the new parent. A copy that
    // recurses there is linked to its recursion source and its children are not copied; its
    // command rows still are.
    if (copied && copy->IsDocumentNode() && m_pDocument->FindRecursionSource(copy, recursion)) {
        copy->SetRecursionTarget(recursion);
    } else {
        // Counts only the children really copied, so the copy has no gaps: from A, a hidden B and
        // C, A goes to 0 and C to 1.
        int next = 0;
        for (int i = 0; copied && i < source->GetChildCount(); ++i) {
            CMapNode* child = source->GetChild(i);
            if (!maptreerules::IsShown(*child) || (elementsOnly && !child->IsDocumentNode()))
                continue;
            copied = CopyNode(child, copy, next++, elementsOnly, lock) != nullptr;
        }
    }
    for (int i = 0; copied && i < source->GetCommandRowCount(); ++i) {
        const CEDIObRow* command = source->GetCommandRow(i);
        if (command->IsGone())
            continue;
        CEDIObRow* commandCopy = nullptr;
        copied = m_pDocument->AddCommandRow(commandCopy, copy->GetUniqueId(),
                                            int(RowInteger(command, mapfield::cmdVersion, -1)),
                                            RowText(command, mapfield::cmdCommand)) &&
                 copy->InsertCommandRow(commandCopy, -1);
    }
    if (!copied) {
        copy->MarkDeleted(TRUE, TRUE);
        return nullptr;
    }
    return copy;
}

// The parent must already have a tree item. Called for the top node of a copied subtree only, as
// FillChildren shows what lies below.
BOOL CMapTreeCtl::AddNodeItem(CMapNode* node, CMapNode* parent, HTREEITEM after, BOOL select) {
    if (node == nullptr || parent == nullptr || parent->GetTreeItem() == nullptr)
        return FALSE;
    // Comes before the item is inserted, because the image is chosen from the error state found
    // here.
    ComputeErrorBelow(node);
    const HTREEITEM previous = node->GetTreeItem();
    const HTREEITEM item = InsertTreeItem(BuildNodeLabel(node), node->GetImageIndex(node->GetErrorBelow()),
                                          node, parent->GetTreeItem(), after);
    if (item == nullptr)
        return FALSE;
    // Must be read from the node's former item, which SetTreeItem replaces on the node in the next
    // step.
    const BOOL wasExpanded = select && previous != nullptr && IsExpanded(previous);
    node->SetTreeItem(item);
    if (node->GetChildCount() > 0) {
        if (!FillChildren(node, item, select))
            return FALSE;
        if (wasExpanded)
            Expand(item, TVE_EXPAND);
    } else if (node->GetRecursionTarget() != nullptr && !AddPlaceholder(node, item)) {
        return FALSE;
    }
    if (select)
        SelectItem(item);
    // Counts the whole subtree in one go; a further call for a descendant would count its commands
    // twice.
    UpdateCommandCounts(node, TRUE, TRUE);
    // Only a node that shows an error changes what its ancestors show; refreshing them for every clean node
    // would read all siblings again for each node of a copied structure.
    if (node->ShowsError() || node->GetErrorBelow())
        RefreshImages(parent);
    return TRUE;
}

// Puts the copies ahead of what the target already holds: A and B copied to a target with X give
// A, B, X. Copies made before a failure stay in place.
BOOL CMapTreeCtl::CopyChildren(HTREEITEM source, HTREEITEM target, BOOL elementsOnly, BOOL select,
                               BOOL lock) {
    CMapNode* targetNode = GetNode(target);
    if (targetNode == nullptr)
        return FALSE;
    int next = 0;
    HTREEITEM after = TVI_FIRST;
    for (HTREEITEM child = GetChildItem(source); child != nullptr; child = GetNextSiblingItem(child)) {
        CMapNode* node = GetNode(child);
        if (node == nullptr || !maptreerules::IsShown(*node))
            continue;
        // With elementsOnly, an element whose children are two qualifications, each holding E1 and
        // E2, yields E1 and E2 once.
        if (!elementsOnly || node->IsDocumentNode()) {
            CMapNode* copy = CopyNode(node, targetNode, next, elementsOnly, lock);
            if (copy == nullptr || !AddNodeItem(copy, targetNode, after, select))
                return FALSE;
            ++next;
            after = copy->GetTreeItem();
        } else if (node->IsQualification()) {
            // A qualified element keeps its structure in each of its qualifications: the first one stands
            // for all, whatever comes before it.
            return CopyChildren(child, target, elementsOnly, select, lock);
        }
    }
    return TRUE;
}

// Moves a node in model and tree together. The new item is made first, so a failure there changes
// nothing. When both parents are the same, the node stands in the child list twice between
// InsertChild and RemoveChild, and hint is where the search for the old entry starts: moving C to
// the front of A, B, C gives C, A, B, C, and hint 1 skips the new entry.
BOOL CMapTreeCtl::MoveNode(CMapNode* node, CMapNode* newParent, int hint, int newIndex, HTREEITEM after) {
    CMapNode* oldParent = node != nullptr ? node->GetParent() : nullptr;
    if (oldParent == nullptr || newParent == nullptr || newParent->GetTreeItem() == nullptr)
        return FALSE;
    const HTREEITEM oldItem = node->GetTreeItem();
    const HTREEITEM item = InsertTreeItem(BuildNodeLabel(node), node->GetImageIndex(node->GetErrorBelow()),
                                          node, newParent->GetTreeItem(), after);
    if (item == nullptr)
        return FALSE;
    // Counts are held by the direct parent, so they come off while the node still has the old one;
    // images wait until the move is complete.
    UpdateCommandCounts(node, FALSE, FALSE);
    if (!newParent->InsertChild(node, newIndex)) {
        DeleteItem(item);
        UpdateCommandCounts(node, TRUE, FALSE);
        return FALSE;
    }
    oldParent->RemoveChild(node, hint);
    node->ResetSeqNo();
    node->SetTreeItem(item);
    BOOL filled = TRUE;
    if (node->GetChildCount() > 0) {
        filled = FillChildren(node, item, TRUE);
        // The old item is deleted only further down, since its expanded state is still needed
        // here.
        if (filled && oldItem != nullptr && IsExpanded(oldItem))
            Expand(item, TVE_EXPAND);
    } else if (node->GetRecursionTarget() != nullptr) {
        filled = AddPlaceholder(node, item);
    }
    if (!filled) {
        // The old item stays: the tree keeps showing where the node was until it is filled again.
        UpdateCommandCounts(node, TRUE, TRUE);
        return FALSE;
    }
    if (oldItem != nullptr)
        DeleteItem(oldItem);
    SelectItem(item);
    UpdateCommandCounts(node, TRUE, TRUE);
    // The old parent lost the node's commands and errors: its images (and its ancestors') follow.
    RefreshImages(oldParent);
    RefreshImages(node);
    return TRUE;
}

// Moves the siblings from the If through its EndIf one by one, keeping their order. It also stops
// when no sibling follows; branches moved before a failure stay moved.
BOOL CMapTreeCtl::MoveIfChain(CMapNode* ifNode, CMapNode* newParent, int hint, int newIndex,
                              HTREEITEM after) {
    CMapNode* node = ifNode;
    for (;;) {
        // Taken before the move, because MoveNode deletes the item whose sibling this is.
        const HTREEITEM next =
            node->GetTreeItem() != nullptr ? GetNextSiblingItem(node->GetTreeItem()) : nullptr;
        const BOOL endIf = node->IsEndIf();
        if (!MoveNode(node, newParent, hint, newIndex, after))
            return FALSE;
        CMapNode* following = GetNode(next);
        if (endIf || following == nullptr)
            return TRUE;
        // The next branch goes right after the one just moved; its old entry is sought past the new one only
        // when it comes back earlier in the same parent (moving from index 0 would otherwise leave it twice).
        after = node->GetTreeItem();
        // Asked anew each time, because removing an earlier entry from the same parent shifts the
        // indexes. If X, If, Else moves to the front, the If lands at 0, Else is then at 2, and it
        // goes to index 1 with hint 2.
        newIndex = newParent->IndexOfChild(node) + 1;
        hint = following->GetParent() == newParent && newIndex <= newParent->IndexOfChild(following)
                   ? newIndex + 1
                   : 0;
        node = following;
    }
}

// Target may itself be a child of parent and is then skipped: from T, A, B with target T, A and B
// end up below T in that order.
BOOL CMapTreeCtl::MoveChildrenUnder(HTREEITEM parent, HTREEITEM target) {
    CMapNode* targetNode = GetNode(target);
    if (targetNode == nullptr)
        return FALSE;
    int next = 0;
    HTREEITEM after = TVI_FIRST;
    for (;;) {
        // Starts from the first child each time, as MoveNode has removed the previous one from
        // this level.
        HTREEITEM child = GetChildItem(parent);
        if (child == target)
            child = GetNextSiblingItem(target);
        CMapNode* node = GetNode(child);
        if (node == nullptr)
            return TRUE;
        if (!MoveNode(node, targetNode, 0, next++, after))
            return FALSE;
        after = node->GetTreeItem();
    }
}

// Adds or removes the commands of a subtree at their direct parents. A group is not counted
// itself, but its children are visited: a group under P with two commands, one of them deleted,
// adds 1 to the group and nothing to P. Each removal needs a matching add once the node has its
// new parent.
void CMapTreeCtl::UpdateCommandCounts(CMapNode* node, BOOL add, BOOL refresh) {
    if (node == nullptr || node->IsDeleted())
        return;
    if (node->IsCommand() && !node->IsGroup() && node->GetParent() != nullptr) {
        if (add)
            node->GetParent()->IncrementCommandCount();
        else
            node->GetParent()->DecrementCommandCount();
        if (refresh)
            RefreshImages(node);
    }
    for (int i = 0; i < node->GetChildCount(); ++i) {
        CMapNode* child = node->GetChild(i);
        if (!child->IsDeleted() && !child->IsComment())
            UpdateCommandCounts(child, add, refresh);
    }
}
