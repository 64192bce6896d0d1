// Where the command tree takes one of its own nodes when the user drags it: onto which nodes a dragged
// node may be dropped, whether it lands after the node it was dropped on or inside it, and how fast the
// tree scrolls while a drag rests near one of its edges.
#pragma once

#include "platform/base/Types.h"

class CMapNode;

namespace maptreedrag {
// Whether the dragged node may be dropped onto the target node. A node never goes onto itself or into its
// own subtree, and nothing goes below an element the document definition no longer has.
BOOL AllowsDrop(const CMapNode& target, const CMapNode& dragged);
// TRUE: the dragged node becomes the target's next sibling; FALSE: the target's first child.
BOOL GoesAfter(const CMapNode& target, const CMapNode& dragged);
// The scroll-timer ticks between two scroll steps when the cursor is `bandDepth` pixels into the 10-pixel
// band along an edge, counted from the band's inner side (so beyond the edge it is more than 10).
int ScrollEvery(int bandDepth);
} // namespace maptreedrag
