/*
 * Builds the tip's full rectangle, tests the cell against its visible part, and moves the tip onto
 * the screen if something is cut off.
 */
#include "editor/TitleTipPlacement.h"

TitleTipPlacement PlaceTitleTip(const CRect& cell, int textWidth, int textOffset, int rightMargin,
                                const CRect& clip, CSize screen) {
    TitleTipPlacement placement;
    CRect tip = cell;
    // With the cell at 100, offset 4, text 90 and margin 3, the tip ends at 197; a clip edge of
    // 198 counts as cut off, 199 does not.
    tip.right = cell.left + textOffset + textWidth + rightMargin;
    const bool clippedRight = clip.right - rightMargin + 1 < tip.right;
    const bool clippedLeft = cell.left + textOffset < clip.left + textOffset - 1;
    const bool clippedVertically = cell.top < clip.top - 1 || cell.bottom > clip.bottom + 1;
    if (!clippedRight && !clippedLeft && !clippedVertically)
        return placement;
    const auto shift = [&tip](LONG dx, LONG dy) {
        tip.left += dx;
        tip.right += dx;
        tip.top += dy;
        tip.bottom += dy;
    };
    if (tip.left < 0)
        shift(-tip.left, 0);
    if (tip.top < 0)
        shift(0, -tip.top);
    if (tip.right > screen.cx)
        shift(screen.cx - tip.right, 0);
    if (tip.bottom > screen.cy)
        shift(0, screen.cy - tip.bottom);
    placement.show = TRUE;
    placement.tip = tip;
    return placement;
}
