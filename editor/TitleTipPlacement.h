// Where a title tip goes: over the cell, as wide as its whole text, and only when the text does not fit
// the visible part of the cell; kept on the screen.
#pragma once

#include "platform/ui/Geometry.h"

struct TitleTipPlacement {
    BOOL show = FALSE;
    CRect tip;
};

// `cell` and `clip` (the visible part of the cell) in screen coordinates; the text starts `textOffset`
// pixels into the cell and keeps `rightMargin` pixels to the tip's right edge.
TitleTipPlacement PlaceTitleTip(const CRect& cell, int textWidth, int textOffset, int rightMargin,
                                const CRect& clip, CSize screen);
