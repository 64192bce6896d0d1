// The tools a device context draws with: pens for outlines, brushes for fills, and the stock objects
// every context starts from.
#pragma once

#include "platform/base/Types.h"

inline constexpr int WHITE_BRUSH = 0;
inline constexpr int LTGRAY_BRUSH = 1;
inline constexpr int GRAY_BRUSH = 2;
inline constexpr int DKGRAY_BRUSH = 3;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;

inline constexpr int PS_SOLID = 0;
inline constexpr int PS_NULL = 5;

class CGdiObject {
public:
    virtual ~CGdiObject() = default;
};

class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int penStyle, int width, COLORREF color) { CreatePen(penStyle, width, color); }
    BOOL CreatePen(int penStyle, int width, COLORREF color);

    int m_style = PS_SOLID;
    int m_width = 1;
    COLORREF m_color = 0;
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    BOOL CreateSolidBrush(COLORREF color);

    // A hollow brush fills nothing.
    BOOL m_hollow = FALSE;
    COLORREF m_color = RGB(255, 255, 255);
};

// The shared pen or brush of a stock index; nullptr for an index that is neither.
CGdiObject* GetStockObject(int index);
