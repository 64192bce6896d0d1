/*
 * Each axis is worked out on its own, from sizes alone.
 */
#include "mapedit/MapListNamesPlacement.h"

CPoint PlaceBesideParent(const CRect& parent, CSize dialog, CSize screen) {
    CPoint at;
    // On a 1000 wide screen a 300 wide dialog fits beside 698 (999), not 699.
    if (parent.right + dialog.cx + 1 < screen.cx)
        at.x = parent.right;
    else if (dialog.cx < parent.left)
        at.x = parent.left - dialog.cx;
    else
        at.x = screen.cx - dialog.cx;
    if (parent.top + dialog.cy >= screen.cy)
        at.y = screen.cy - dialog.cy;
    else if (parent.top < 0)
        at.y = 0;
    else
        at.y = parent.top;
    return at;
}
