// The layer's private side of a window's own scroll bars: the room the shown bars take at the right and
// bottom edges, which the client area gives up.
#pragma once

#include "platform/ui/Geometry.h"

class QWidget;

CSize ScrollBarReserve(const QWidget* widget);
