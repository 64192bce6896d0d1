// Points, sizes and rectangles in pixels, as the class library's window operations take and return them.
#pragma once

#include "platform/base/Types.h"

struct CPoint {
    LONG x = 0;
    LONG y = 0;
};

struct CSize {
    LONG cx = 0;
    LONG cy = 0;
};

// Right and bottom lie one pixel outside the rectangle.
struct CRect {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;

    LONG Width() const { return right - left; }
    LONG Height() const { return bottom - top; }
    CPoint TopLeft() const { return {left, top}; }
    CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }
    BOOL PtInRect(CPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
};
