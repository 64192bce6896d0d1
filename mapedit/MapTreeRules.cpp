/*
 * Answers what may be done with a tree node from the node's own flags, its children and its
 * parent, and changes nothing. The permission rules turn the root away first and then decide by
 * kind, usually comment, document node, command. Searches among children and siblings go through
 * IsShown, so deleted and hidden nodes count as absent. HasOnlyQualifications and IsWithinBlocked
 * look at the neighbours, while DeleteDescription picks its wording in a fixed order of tests.
 */
#include "mapedit/MapTreeRules.h"

#include "mapedit/MapNode.h"

namespace maptreerules {
namespace {
// Takes a pointer and accepts nullptr because CanQualify passes GetParent() straight in.
BOOL IsBoundRepeatingElement(const CMapNode* node) {
    return node != nullptr && node->IsDocumentNode() && node->IsBound() && node->Repeats();
}

CMapNode* FirstShownChild(const CMapNode& node) {
    for (int i = 0; i < node.GetChildCount(); ++i)
        if (IsShown(*node.GetChild(i)))
            return node.GetChild(i);
    return nullptr;
}
} // namespace

BOOL IsShown(const CMapNode& node) {
    return !node.IsDeleted() && !node.IsHidden();
}

CMapNode* NextShownSibling(const CMapNode& node) {
    const CMapNode* parent = node.GetParent();
    if (parent == nullptr)
        return nullptr;
    // The test i > 0 covers a node its parent does not find: an index of -1 gives i = 0, and the
    // search ends instead of returning the first child.
    for (int i = parent->IndexOfChild(&node) + 1; i > 0 && i < parent->GetChildCount(); ++i)
        if (IsShown(*parent->GetChild(i)))
            return parent->GetChild(i);
    return nullptr;
}

BOOL CanOpen(const CMapNode& node) {
    if (node.IsRoot())
        return FALSE;
    if (node.IsComment())
        return TRUE;
    return node.IsCommand() && !node.IsEndIf() && !node.IsMultiOccurrence() && node.GetSubType() != "E";
}

BOOL CanQualify(const CMapNode& node) {
    if (node.IsRoot())
        return FALSE;
    // Either the bound repeating element itself, or a Qualify node directly under one; a Qualify
    // node under any other parent is refused.
    return IsBoundRepeatingElement(&node) || (node.IsQualify() && IsBoundRepeatingElement(node.GetParent()));
}

BOOL HasOnlyQualifications(const CMapNode& node) {
    if (node.IsRoot())
        return FALSE;
    // For a Qualify node the children examined are its siblings and itself; for other nodes, their
    // own children.
    const CMapNode* owner = node.IsQualify() ? node.GetParent() : &node;
    if (owner == nullptr)
        return FALSE;
    BOOL any = FALSE;
    for (int i = 0; i < owner->GetChildCount(); ++i) {
        const CMapNode& child = *owner->GetChild(i);
        if (!IsShown(child))
            continue;
        if (!child.IsQualify())
            return FALSE;
        // Without this flag an owner with no shown child would pass as having only qualifications.
        any = TRUE;
    }
    return any;
}

BOOL CanInsertBefore(const CMapNode& node) {
    if (node.IsRoot())
        return FALSE;
    if (node.IsComment() || node.IsDocumentNode())
        return TRUE;
    return node.IsCommand() && !node.IsElseIfOrElse() && !node.IsEndIf() && !node.IsQualification();
}

BOOL CanInsertAfter(const CMapNode& node) {
    if (node.IsRoot())
        return FALSE;
    if (node.IsComment() || node.IsDocumentNode())
        return TRUE;
    // Unlike CanInsertBefore, this has no test for IsElseIfOrElse or IsEndIf; it refuses by
    // subtype "E" instead.
    return node.IsCommand() && node.GetSubType() != "E" && !node.IsQualification();
}

BOOL CanInsertWithin(const CMapNode& node) {
    if (node.IsRoot())
        return FALSE;
    if (node.IsComment())
        return node.IsGroup();
    if (node.IsDocumentNode())
        return node.IsBound();
    if (!node.IsCommand())
        return FALSE;
    return node.IsIf() || node.IsElseIfOrElse() || node.IsQualification() || node.IsGroup();
}

BOOL IsWithinBlocked(const CMapNode& node) {
    const CMapNode* first = FirstShownChild(node);
    return first != nullptr && first->IsQualification();
}

BOOL CanDelete(const CMapNode& node) {
    if (node.IsRoot())
        return FALSE;
    // An unbound document node may be deleted, a bound one may not.
    return !(node.IsDocumentNode() && node.IsBound()) && !node.IsEndIf();
}

BOOL CanDrag(const CMapNode& node, BOOL editable) {
    if (!editable || node.IsRoot())
        return FALSE;
    return node.IsComment() || (node.IsCommand() && !node.IsMultiOccurrence() && !node.IsEndIf());
}

const char* DeleteDescription(const CMapNode& node) {
    // Hidden and deleted children do not count, so a node with no others gets the short wording.
    const BOOL children = FirstShownChild(node) != nullptr;
    if (node.IsComment())
        return node.IsGroup() ? "comment group and all comments within the group" : "comment";
    if (node.IsDocumentNode())
        return children ? "undefined element and all nodes under the element" : "undefined element";
    // Comments have returned by now, so this group wording cannot reach a comment group; it does
    // come before the conditional wordings.
    if (node.IsGroup())
        return "command group and all nodes within the command group";
    if (node.IsElseIfOrElse())
        return children ? "conditional command and all nodes within it" : "conditional command";
    if (node.IsIf())
        return "conditional command and all nodes associated with it";
    if (node.IsQualify())
        return "qualification and all command/comment nodes within it";
    if (node.IsMultiOccurrence())
        return "multi-occurrence qualification and all command/comment nodes within it";
    return "command";
}
} // namespace maptreerules
