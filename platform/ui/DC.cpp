#include "platform/ui/DC.h"

#include "platform/ui/PaintCycle.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/Wnd.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace {
QColor ToQColor(COLORREF color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

CPen& DefaultPen() {
    return static_cast<CPen&>(*GetStockObject(BLACK_PEN));
}

CBrush& DefaultBrush() {
    return static_cast<CBrush&>(*GetStockObject(WHITE_BRUSH));
}

QBrush ToQBrush(const CBrush& brush) {
    return brush.m_hollow ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush.m_color));
}
} // namespace

CDC::CDC() = default;

CDC::~CDC() {
    Flush();
}

BOOL CDC::CreateCompatibleDC(CDC*) {
    Flush();
    m_surface = nullptr;
    m_bitmap = nullptr;
    return TRUE;
}

void CDC::SetSurface(QImage* surface) {
    Flush();
    m_surface = surface;
}

void CDC::Flush() const {
    m_painter.reset();
}

QPainter& CDC::Painter() {
    if (!m_painter)
        m_painter = std::make_unique<QPainter>(m_surface);
    return *m_painter;
}

CPen* CDC::SelectObject(CPen* pen) {
    CPen* previous = m_pen;
    m_pen = pen;
    return previous;
}

CBrush* CDC::SelectObject(CBrush* brush) {
    CBrush* previous = m_brush;
    m_brush = brush;
    return previous;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
    CBitmap* previous = m_bitmap;
    m_bitmap = bitmap;
    SetSurface(bitmap ? bitmap->GetImage() : nullptr);
    return previous;
}

CGdiObject* CDC::SelectStockObject(int index) {
    CGdiObject* stock = GetStockObject(index);
    if (auto* pen = dynamic_cast<CPen*>(stock))
        return SelectObject(pen);
    if (auto* brush = dynamic_cast<CBrush*>(stock))
        return SelectObject(brush);
    return nullptr;
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource, DWORD rop) {
    return StretchBlt(x, y, width, height, source, xSource, ySource, width, height, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource,
                     int widthSource, int heightSource, DWORD rop) {
    if (!m_surface || !source || !source->m_surface || rop != SRCCOPY)
        return FALSE;
    source->Flush();
    // Drawing a context into itself reads the pixels as they were before the copy.
    const QImage pixels = source->m_surface->copy(xSource, ySource, widthSource, heightSource);
    QPainter& painter = Painter();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(x, y, width, height), pixels);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    return TRUE;
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) {
    if (!m_surface || x2 <= x1 || y2 <= y1)
        return FALSE;
    const CPen& pen = m_pen ? *m_pen : DefaultPen();
    const CBrush& brush = m_brush ? *m_brush : DefaultBrush();
    QPainter& painter = Painter();
    const bool outlined = pen.m_style != PS_NULL;
    const int inset = outlined ? 1 : 0;
    // The fill ends one pixel before the right and bottom edges, where the outline (if any) is drawn; without
    // a pen that pixel stays as it was, as the window system does it.
    if (!brush.m_hollow)
        painter.fillRect(QRect(QPoint(x1 + inset, y1 + inset), QPoint(x2 - 2, y2 - 2)), ToQBrush(brush));
    if (outlined) {
        const int width = std::max(1, pen.m_width);
        painter.setPen(QPen(ToQColor(pen.m_color), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel outline of a w x h rectangle covers w + 1 by h + 1 pixels in Qt.
        painter.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    }
    return TRUE;
}

void CDC::FillRect(const CRect* rect, CBrush* brush) {
    if (!m_surface || !rect || !brush || brush->m_hollow)
        return;
    Painter().fillRect(QRect(rect->left, rect->top, rect->Width(), rect->Height()), ToQBrush(*brush));
}

BOOL CDC::DrawIcon(int x, int y, HICON icon) {
    if (!m_surface || !icon)
        return FALSE;
    const QImage image = QImage::fromData(icon->png.data(), int(icon->png.size()), "PNG");
    if (image.isNull())
        return FALSE;
    Painter().drawImage(QRect(x, y, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)), image);
    return TRUE;
}

COLORREF CDC::GetPixel(int x, int y) const {
    if (!m_surface || !m_surface->valid(x, y))
        return CLR_INVALID;
    Flush();
    const QColor color = m_surface->pixelColor(x, y);
    return RGB(BYTE(color.red()), BYTE(color.green()), BYTE(color.blue()));
}

WindowSurfaceDC::WindowSurfaceDC(CWnd* wnd) : m_widget(wnd ? wnd->GetWidget() : nullptr) {
    const QSize size = m_widget ? m_widget->size() : QSize();
    m_buffer = std::make_unique<QImage>(std::max(1, size.width()), std::max(1, size.height()),
                                        QImage::Format_ARGB32_Premultiplied);
    m_buffer->fill(Qt::transparent);
    if (m_widget)
        SetSurface(m_buffer.get());
}

WindowSurfaceDC::~WindowSurfaceDC() = default;

CPaintDC::CPaintDC(CWnd* wnd) : WindowSurfaceDC(wnd) {}

CPaintDC::~CPaintDC() {
    Flush();
    if (!InPaintCycle(Widget()))
        return;
    QPainter painter(Widget());
    painter.drawImage(0, 0, Buffer());
}

CClientDC::CClientDC(CWnd* wnd) : WindowSurfaceDC(wnd) {
    if (!Widget())
        return;
    // Drawing adds to what earlier client contexts left on the window.
    const QImage earlier = ClientDrawing(*Widget());
    if (!earlier.isNull()) {
        QPainter painter(&Buffer());
        painter.drawImage(0, 0, earlier);
    }
}

CClientDC::~CClientDC() {
    Flush();
    if (Widget())
        SetClientDrawing(*Widget(), Buffer());
}
