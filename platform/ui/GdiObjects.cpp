/*
 * Fills in pens and brushes and hands out the shared stock ones. Creating a tool only records its
 * attributes and may be repeated on the same object. GetStockObject builds its tables on the first
 * call and returns pointers into them, so callers must not delete the result.
 */
#include "platform/ui/GdiObjects.h"

namespace {
CBrush HollowBrush() {
    CBrush brush;
    brush.m_hollow = TRUE;
    return brush;
}
} // namespace

BOOL CPen::CreatePen(int penStyle, int width, COLORREF color) {
    m_style = penStyle;
    m_width = width;
    m_color = color;
    return TRUE;
}

BOOL CBrush::CreateSolidBrush(COLORREF color) {
    m_hollow = FALSE;
    m_color = color;
    return TRUE;
}

CGdiObject* GetStockObject(int index) {
    // In stock index order: the brushes from WHITE_BRUSH, then the pens from WHITE_PEN.
    static CBrush brushes[] = {CBrush(RGB(255, 255, 255)), CBrush(RGB(192, 192, 192)),
                               CBrush(RGB(128, 128, 128)), CBrush(RGB(64, 64, 64)),
                               CBrush(RGB(0, 0, 0)),       HollowBrush()};
    static CPen pens[] = {CPen(PS_SOLID, 1, RGB(255, 255, 255)), CPen(PS_SOLID, 1, RGB(0, 0, 0)),
                          CPen(PS_NULL, 1, 0)};
    if (index >= WHITE_BRUSH && index <= NULL_BRUSH)
        return &brushes[index];
    // Pen indices start at 6, so BLACK_PEN (7) lands on pens[1].
    if (index >= WHITE_PEN && index <= NULL_PEN)
        return &pens[index - WHITE_PEN];
    return nullptr;
}
