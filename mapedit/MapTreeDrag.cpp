/*
 * Decides where a dragged command tree node may land, from the kinds and positions of the two
 * nodes and without changing either. AllowsDrop rules out the general cases first and then hands
 * over to one helper per kind of target. GoesAfter assumes an accepted drop and picks between
 * sibling and first child. ScrollEvery converts a band depth for the shared scroll pacing.
 */
#include "mapedit/MapTreeDrag.h"

#include "editor/DocDefAutoScroll.h"
#include "mapedit/MapNode.h"
#include "mapedit/MapTreeRules.h"

namespace maptreedrag {
namespace {
constexpr int kBand = 10;

BOOL IsElseIf(const CMapNode& node) {
    return node.IsCommand() && node.GetSubType() == "D";
}

BOOL IsElse(const CMapNode& node) {
    return node.IsCommand() && node.GetSubType() == "E";
}

// The kinds that only ever stand where their own rule puts them.
BOOL IsPlacedByItsOwnRule(const CMapNode& node) {
    return node.IsQualify() || node.IsElseIfOrElse();
}

// The climb starts at the node itself, so a node counts as part of its own subtree and can't be
// dropped onto itself.
BOOL IsInSubtreeOf(const CMapNode& node, const CMapNode& top) {
    for (const CMapNode* at = &node; at != nullptr; at = at->GetParent())
        if (at == &top)
            return TRUE;
    return FALSE;
}

// Returns the node itself when it is a document node, otherwise its nearest document ancestor;
// null when there is none below the root.
const CMapNode* OwnerElement(const CMapNode& node) {
    for (const CMapNode* at = &node; at != nullptr && !at->IsRoot(); at = at->GetParent())
        if (at->IsDocumentNode())
            return at;
    return nullptr;
}

BOOL OntoComment(const CMapNode& target, const CMapNode& dragged) {
    if (dragged.IsComment())
        return TRUE;
    const CMapNode* parent = target.GetParent();
    // A command is refused on a comment that lies inside another comment.
    return dragged.IsCommand() && !IsPlacedByItsOwnRule(dragged) &&
           (parent == nullptr || !parent->IsComment());
}

BOOL OntoElement(const CMapNode& element, const CMapNode& dragged) {
    if (dragged.IsQualify())
        return element.IsBound() && element.Repeats();
    return !dragged.IsElseIfOrElse() && !maptreerules::IsWithinBlocked(element);
}

BOOL OntoCommand(const CMapNode& target, const CMapNode& dragged) {
    if (dragged.IsQualify())
        return target.IsQualify();
    if (IsElseIf(dragged))
        return target.IsIf() || IsElseIf(target);
    if (IsElse(dragged)) {
        // Else must stay the last branch. In If, ElseIf, EndIf it is refused on the If and
        // accepted on the ElseIf, whose next shown sibling is the EndIf.
        const CMapNode* next = maptreerules::NextShownSibling(target);
        return (target.IsIf() || IsElseIf(target)) && next != nullptr && next->IsEndIf();
    }
    return TRUE;
}
} // namespace

BOOL AllowsDrop(const CMapNode& target, const CMapNode& dragged) {
    // Moving a node into itself would cut its subtree off the tree; copying it there would copy the copy.
    if (IsInSubtreeOf(target, dragged))
        return FALSE;
    if (target.IsRoot())
        return !IsPlacedByItsOwnRule(dragged);
    // Tested before the kinds, so comments and commands below an unbound element refuse drops too.
    if (const CMapNode* element = OwnerElement(target); element != nullptr && !element->IsBound())
        return FALSE;
    if (target.IsComment())
        return OntoComment(target, dragged);
    if (target.IsMultiOccurrence())
        return !IsPlacedByItsOwnRule(dragged);
    if (target.IsDocumentNode())
        return OntoElement(target, dragged);
    return OntoCommand(target, dragged);
}

BOOL GoesAfter(const CMapNode& target, const CMapNode& dragged) {
    if (dragged.IsElseIfOrElse())
        return TRUE;
    // Without this a command dropped on a comment group would become its first child, as a dragged
    // comment does.
    if (dragged.IsCommand() && target.IsComment() && target.IsGroup())
        return TRUE;
    if (target.IsQualify() && dragged.IsQualify())
        return TRUE;
    const MapNodeKind kind = target.GetNodeKind();
    return kind == mnkCommand || kind == mnkComment || target.IsEndIf();
}

int ScrollEvery(int bandDepth) {
    // The document trees scroll at the same pace, their depth counted from the edge itself.
    return AutoScrollDivisor(bandDepth - kBand);
}
} // namespace maptreedrag
