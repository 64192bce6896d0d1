// What the command tree allows on a node, by the node's kind and its neighbours in the tree: opening,
// qualifying, inserting before, after and within, deleting and dragging, and how a deletion names the node.
// Each rule answers for the node's item; the root's item allows none of them.
#pragma once

#include "platform/base/Types.h"

class CMapNode;

namespace maptreerules {
BOOL CanOpen(const CMapNode& node);
BOOL CanQualify(const CMapNode& node);
// Taking the parent of a Qualify node: it has at least one shown child and every one is a Qualify node.
BOOL HasOnlyQualifications(const CMapNode& node);
BOOL CanInsertBefore(const CMapNode& node);
BOOL CanInsertAfter(const CMapNode& node);
BOOL CanInsertWithin(const CMapNode& node);
// The first shown child is a qualification: what goes within belongs in one of them.
BOOL IsWithinBlocked(const CMapNode& node);
BOOL CanDelete(const CMapNode& node);
BOOL CanDrag(const CMapNode& node, BOOL editable);
// The sibling shown right after the node, or nullptr.
CMapNode* NextShownSibling(const CMapNode& node);
// A child the tree shows: neither gone nor hidden (SUBTYPE "H").
BOOL IsShown(const CMapNode& node);
// How the confirmation of a deletion names the node.
const char* DeleteDescription(const CMapNode& node);
} // namespace maptreerules
