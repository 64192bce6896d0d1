// The desktop's colours by the class library's COLOR_* index, taken from the window system's palette.
#pragma once

#include "platform/base/Types.h"

inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_GRAYTEXT = 17;
inline constexpr int COLOR_3DLIGHT = 22;

// Black for an index the layer does not know.
COLORREF GetSysColor(int index);
