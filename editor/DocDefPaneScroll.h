// The scrolling arithmetic of a document-definition pane: which scroll bars its content needs, and where a
// scroll request moves a bar.
#pragma once

#include "platform/ui/Geometry.h"

struct NeededScrollBars {
    BOOL horizontal = FALSE;
    BOOL vertical = FALSE;
};

// A bar is needed when the content passes the client area in its direction, or when the other bar is
// needed and takes so much room that the content no longer fits.
NeededScrollBars NeededScrollBarsFor(CSize content, CSize client, int verticalBarWidth,
                                     int horizontalBarHeight);

// The position a request (SB_* code) moves a bar to, on a bar of range 0 to `max` with the page and line
// steps, or -1 when the request changes nothing here (also for codes handled elsewhere).
int ScrollRequestPosition(UINT code, int position, int max, int page, int line, int thumb);
