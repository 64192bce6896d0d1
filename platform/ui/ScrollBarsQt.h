// The layer's private side of a window's own scroll bars: the room the shown bars take at the right and
// bottom edges, which the client area gives up.
#pragma once

#include "platform/base/Types.h"
#include "platform/ui/Geometry.h"

class QWidget;

CSize ScrollBarReserve(const QWidget* widget);
// A tree or list control's answer to a line step of its scroll message (SB_LINEUP, SB_LINEDOWN); FALSE for
// any other window or code.
BOOL ScrollViewByLine(QWidget* widget, int bar, int code);
