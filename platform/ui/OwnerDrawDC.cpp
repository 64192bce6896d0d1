/*
 * Draws lines, text and pictures into the context's buffer image, using a short-lived QPainter for
 * each call and running Flush() before touching the buffer. Pen, colours, background mode and
 * current position are plain fields: the setters swap them and return the old value, and the
 * drawing calls read them. A context built with a target painter copies its item's rectangle from
 * the buffer to that painter when it is destroyed, so the target has to outlive it.
 */
#include "platform/ui/OwnerDrawDC.h"

#include "platform/ui/Wnd.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <utility>

namespace {
QColor ToQColor(COLORREF color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

QRect ToQRect(const CRect& rect) {
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

QFont FontOf(const QWidget* widget) {
    return widget ? widget->font() : QFont();
}
} // namespace

COwnerDrawDC::COwnerDrawDC(CWnd* wnd) : CPaintDC(wnd) {}

COwnerDrawDC::COwnerDrawDC(CWnd* wnd, QPainter& target, const CRect& item)
    : CPaintDC(wnd), m_target(&target), m_item(item) {}

COwnerDrawDC::~COwnerDrawDC() {
    if (!m_target || !Widget())
        return;
    Flush();
    const QRect shown = ToQRect(m_item);
    // The same rectangle is source and destination: an item at (10, 40) is read from (10, 40) in
    // the buffer and drawn there on the target, and drawing outside the item is dropped.
    m_target->drawImage(shown.topLeft(), Buffer(), shown);
}

CPen* COwnerDrawDC::SelectObject(CPen* pen) {
    // LineTo reads colour and style through this pointer, so the pen must stay alive while it is
    // selected.
    m_pen = pen;
    return CDC::SelectObject(pen);
}

COLORREF COwnerDrawDC::SetTextColor(COLORREF color) {
    return std::exchange(m_textColor, color);
}

COLORREF COwnerDrawDC::SetBkColor(COLORREF color) {
    return std::exchange(m_bkColor, color);
}

int COwnerDrawDC::SetBkMode(int mode) {
    return std::exchange(m_bkMode, mode);
}

CPoint COwnerDrawDC::MoveTo(int x, int y) {
    return std::exchange(m_position, CPoint{x, y});
}

BOOL COwnerDrawDC::LineTo(int x, int y) {
    // The position moves even if nothing gets drawn, so a chain of LineTo calls stays connected.
    const CPoint from = std::exchange(m_position, CPoint{x, y});
    const COLORREF color = m_pen ? m_pen->m_color : 0;
    if (!Widget() || (m_pen && m_pen->m_style == PS_NULL))
        return FALSE;
    Flush();
    QPainter painter(&Buffer());
    // The end point is left out, as the window system draws lines.
    const int dx = x > from.x ? -1 : x < from.x ? 1 : 0;
    const int dy = y > from.y ? -1 : y < from.y ? 1 : 0;
    painter.setPen(QPen(ToQColor(color), 1));
    // From (0, 0) to (5, 0) dx is -1 and the last pixel is (4, 0). Equal points give no step back
    // and draw nothing, yet count as success.
    if (dx != 0 || dy != 0)
        painter.drawLine(int(from.x), int(from.y), x + dx, y + dy);
    return TRUE;
}

int COwnerDrawDC::DrawText(const std::string& text, CRect* rect, UINT format) {
    if (!Widget() || !rect)
        return 0;
    Flush();
    QPainter painter(&Buffer());
    painter.setFont(FontOf(Widget()));
    const QRect area = ToQRect(*rect);
    // Fills the whole rectangle, not just the area behind the letters.
    if (m_bkMode == OPAQUE)
        painter.fillRect(area, ToQColor(m_bkColor));
    painter.setPen(ToQColor(m_textColor));
    int flags = (format & DT_CENTER)  ? Qt::AlignHCenter
                : (format & DT_RIGHT) ? Qt::AlignRight
                                      : Qt::AlignLeft;
    flags |= (format & DT_VCENTER) ? Qt::AlignVCenter : Qt::AlignTop;
    flags |= (format & DT_SINGLELINE) ? Qt::TextSingleLine : Qt::TextWordWrap;
    QString shown = QString::fromStdString(text);
    if (format & DT_END_ELLIPSIS)
        shown = painter.fontMetrics().elidedText(shown, Qt::ElideRight, area.width());
    QRect drawn;
    painter.drawText(area, flags, shown, &drawn);
    return drawn.height();
}

CSize COwnerDrawDC::GetTextExtent(const std::string& text) const {
    // Uses the font DrawText uses, so widths agree. An empty text has width 0 but still the font's
    // full height.
    const QFontMetrics metrics(FontOf(Widget()));
    return {LONG(metrics.horizontalAdvance(QString::fromStdString(text))), LONG(metrics.height())};
}

void COwnerDrawDC::DrawImage(int x, int y, const QImage& image) {
    if (!Widget())
        return;
    Flush();
    QPainter painter(&Buffer());
    painter.drawImage(x, y, image);
}
