// Where the list of existing map names first appears: beside the window that asked for it, to its right when
// there is room, else to its left, else at the screen's right edge; level with its top, but on the screen.
#pragma once

#include "platform/ui/Geometry.h"

CPoint PlaceBesideParent(const CRect& parent, CSize dialog, CSize screen);
