// What GUI tests need to check painting without the window system's headers: a window's pixels as the
// screen would show them.
#pragma once

#include "platform/base/Types.h"

class CWnd;

namespace ui {
// The colour of a pixel (client coordinates) of the window rendered with its children now; 0xFFFFFFFF when
// the window or the point is not there.
COLORREF RenderedPixel(CWnd& window, int x, int y);
} // namespace ui
