/*
 * Implements device contexts over QPainter, drawing into an image or onto a printer. The selected
 * objects and the mapping live in the context, while the painter is made at the first drawing call
 * and dropped by Flush, so it can be rebuilt at any time from that state. The target must not be
 * read, replaced or destroyed while the painter is open, which is why such steps flush first. The
 * window contexts draw into a buffer of the window's size and hand it over in their destructors.
 */
#include "platform/ui/DC.h"

#include "platform/ui/FontQt.h"
#include "platform/ui/PaintCycle.h"
#include "platform/ui/PrinterDeviceQt.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/Wnd.h"

#include <QGuiApplication>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScreen>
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

constexpr int kDefaultScreenDpi = 96;

// Without a screen this gives 96, so text can still be sized.
int ScreenDpi(bool vertical) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return kDefaultScreenDpi;
    return qRound(vertical ? screen->logicalDotsPerInchY() : screen->logicalDotsPerInchX());
}

// A font's size in screen pixels, so that a printer context's scaling gives it its printed size.
QFont LogicalFont(const CFont& font) {
    QFont qfont = FontAccess::Of(font);
    // A font set in pixels has a point size of -1 and passes unchanged. Otherwise 12 points at 96
    // dpi become 12 * 96 / 72 = 16 pixels, and tiny sizes are held at 1.
    if (qfont.pointSizeF() > 0)
        qfont.setPixelSize(std::max(1, qRound(qfont.pointSizeF() * ScreenDpi(true) / 72.0)));
    return qfont;
}

// Centring wins over right alignment when both bits are set. Vertical centring counts only for
// single-line text; other text wraps and starts at the top. Unless DT_NOPREFIX is given, an
// ampersand underlines the character after it.
int QtTextFlags(UINT format) {
    int flags = 0;
    flags |= (format & DT_CENTER) ? Qt::AlignHCenter : (format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    if (format & DT_SINGLELINE)
        flags |= (format & DT_VCENTER) ? Qt::AlignVCenter : Qt::AlignTop;
    else
        flags |= Qt::AlignTop | Qt::TextWordWrap;
    if (!(format & DT_NOPREFIX))
        flags |= Qt::TextShowMnemonic;
    return flags;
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

// Destroying the painter ends its work on the target. Pen, brush, font and mapping are members of
// the context, so nothing selected is lost.
void CDC::Flush() const {
    m_painter.reset();
}

bool CDC::HasTarget() const {
    return m_surface != nullptr || m_printer != nullptr;
}

// Callers make sure there is a target first, since with neither surface nor printer the painter
// would get a null device. A surface goes before a printer. Mapping and font are applied here
// because they may have been set while no painter was open.
QPainter& CDC::Painter() {
    if (!m_painter) {
        if (m_surface)
            m_painter = std::make_unique<QPainter>(m_surface);
        else
            m_painter = std::make_unique<QPainter>(m_printer.get());
        ApplyMapping();
        if (m_font)
            m_painter->setFont(LogicalFont(*m_font));
    }
    return *m_painter;
}

void CDC::ApplyMapping() {
    if (!m_painter)
        return;
    // With a window extent of 1000 and a viewport extent of 500 the scale is 0.5, so logical 200
    // lands on device 100. A zero window extent would divide by zero and leaves the coordinates
    // unscaled.
    if (m_mapMode == MM_ANISOTROPIC && m_windowExt.cx != 0 && m_windowExt.cy != 0)
        m_painter->setWorldTransform(QTransform::fromScale(double(m_viewportExt.cx) / m_windowExt.cx,
                                                           double(m_viewportExt.cy) / m_windowExt.cy));
    else
        m_painter->resetTransform();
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
    // Switching the surface also ends the painter on the previous bitmap, which the caller may
    // then use or destroy. A null bitmap leaves the context without a surface.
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
    // Both sides must be images, so a printer context is refused, as is any raster operation but
    // the plain copy.
    if (!m_surface || !source || !source->m_surface || rop != SRCCOPY)
        return FALSE;
    // When the source is this same context, this ends its own painter, and Painter() below opens a
    // new one.
    source->Flush();
    // Drawing a context into itself reads the pixels as they were before the copy.
    const QImage pixels = source->m_surface->copy(xSource, ySource, widthSource, heightSource);
    QPainter& painter = Painter();
    // Source mode replaces the target pixels, alpha included, instead of blending over them. The
    // painter outlives this call, so the blending mode has to be put back for later drawing.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(x, y, width, height), pixels);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    return TRUE;
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) {
    if (!HasTarget() || x2 <= x1 || y2 <= y1)
        return FALSE;
    const CPen& pen = m_pen ? *m_pen : DefaultPen();
    const CBrush& brush = m_brush ? *m_brush : DefaultBrush();
    QPainter& painter = Painter();
    // For x from 0 to 10 with a pen, the fill covers pixels 1 to 8 and a one-pixel outline lies on
    // 0 and 9. With PS_NULL the inset is 0, so the fill covers 0 to 8 and pixel 9 is untouched.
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
    if (!HasTarget() || !rect || !brush || brush->m_hollow)
        return;
    Painter().fillRect(QRect(rect->left, rect->top, rect->Width(), rect->Height()), ToQBrush(*brush));
}

BOOL CDC::DrawIcon(int x, int y, HICON icon) {
    if (!m_surface || !icon)
        return FALSE;
    // The icon carries PNG bytes, decoded at each call; the image is scaled to the system's icon
    // size whatever its own size.
    const QImage image = QImage::fromData(icon->png.data(), int(icon->png.size()), "PNG");
    if (image.isNull())
        return FALSE;
    Painter().drawImage(QRect(x, y, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)), image);
    return TRUE;
}

COLORREF CDC::GetPixel(int x, int y) const {
    if (!m_surface || !m_surface->valid(x, y))
        return CLR_INVALID;
    // Ends the open painter so that the pixel is read after all drawing so far.
    Flush();
    const QColor color = m_surface->pixelColor(x, y);
    return RGB(BYTE(color.red()), BYTE(color.green()), BYTE(color.blue()));
}

// ---- text and lines ----

CFont* CDC::SelectObject(CFont* font) {
    CFont* previous = m_font;
    m_font = font;
    // An open painter must be told at once; otherwise Painter() sets the font when it makes the
    // next one.
    if (m_painter && font)
        m_painter->setFont(LogicalFont(*font));
    return previous;
}

CSize CDC::GetTextExtent(const std::string& text) {
    // Measuring needs no target. The height is the font's line height, whatever the text holds.
    const QFontMetrics metrics(m_font ? LogicalFont(*m_font) : QFont());
    return {LONG(metrics.horizontalAdvance(QString::fromStdString(text))), LONG(metrics.height())};
}

int CDC::DrawText(const std::string& text, CRect* rect, UINT format) {
    if (!HasTarget() || !rect)
        return 0;
    QPainter& painter = Painter();
    const QRect box(rect->left, rect->top, rect->Width(), rect->Height());
    QString shown = QString::fromStdString(text);
    // The text is shortened to the box's width before it is measured or drawn, so both see the
    // same string.
    if ((format & DT_END_ELLIPSIS) && (format & DT_SINGLELINE))
        shown = painter.fontMetrics().elidedText(shown, Qt::ElideRight, box.width());
    if (format & DT_CALCRECT) {
        // Measured as GetTextExtent measures, in logical units.
        const QFontMetrics metrics(m_font ? LogicalFont(*m_font) : QFont());
        // The height of 1 << 24 leaves the text room to wrap downwards, while the box's width
        // still sets the line breaks. Only the bottom edge changes: with top 10 and a needed
        // height of 32, bottom becomes 42 and 32 is returned, with nothing drawn.
        const QRect needed = metrics.boundingRect(QRect(box.left(), box.top(), box.width(), 1 << 24),
                                                  QtTextFlags(format), shown);
        rect->bottom = rect->top + needed.height();
        return needed.height();
    }
    painter.setPen(Qt::black);
    QRect drawn;
    painter.drawText(box, QtTextFlags(format), shown, &drawn);
    return drawn.height();
}

CPoint CDC::MoveTo(int x, int y) {
    const CPoint previous = m_position;
    m_position = {x, y};
    return previous;
}

BOOL CDC::LineTo(int x, int y) {
    if (!HasTarget())
        return FALSE;
    const CPen& pen = m_pen ? *m_pen : DefaultPen();
    QPainter& painter = Painter();
    painter.setPen(QPen(ToQColor(pen.m_color), std::max(1, pen.m_width)));
    painter.drawLine(QPoint(m_position.x, m_position.y), QPoint(x, y));
    // The end becomes the next start, so successive calls draw a connected line. A call refused
    // for lack of a target leaves the position alone.
    m_position = {x, y};
    return TRUE;
}

// ---- mapping ----

int CDC::SetMapMode(int mode) {
    const int previous = m_mapMode;
    m_mapMode = mode;
    ApplyMapping();
    return previous;
}

CSize CDC::SetWindowExt(int cx, int cy) {
    const CSize previous = m_windowExt;
    m_windowExt = {cx, cy};
    ApplyMapping();
    return previous;
}

CSize CDC::SetViewportExt(int cx, int cy) {
    const CSize previous = m_viewportExt;
    m_viewportExt = {cx, cy};
    ApplyMapping();
    return previous;
}

// Undoes the scaling of ApplyMapping: with window extent 1000 and viewport extent 500, device 100
// becomes 100 * 1000 / 500 = 200. The product is taken in long long so that it cannot overflow a
// 32-bit LONG, and the division drops the fraction.
void CDC::DPtoLP(CRect* rect) const {
    if (!rect || m_mapMode != MM_ANISOTROPIC || m_viewportExt.cx == 0 || m_viewportExt.cy == 0)
        return;
    auto scale = [](LONG value, LONG window, LONG viewport) {
        return LONG((long long)value * window / viewport);
    };
    rect->left = scale(rect->left, m_windowExt.cx, m_viewportExt.cx);
    rect->right = scale(rect->right, m_windowExt.cx, m_viewportExt.cx);
    rect->top = scale(rect->top, m_windowExt.cy, m_viewportExt.cy);
    rect->bottom = scale(rect->bottom, m_windowExt.cy, m_viewportExt.cy);
}

// A printer's own values win. Without one, resolution comes from the screen and size from the
// surface, or 0 when there is none.
int CDC::GetDeviceCaps(int index) const {
    switch (index) {
    case LOGPIXELSX:
        return m_printer ? m_printer->logicalDpiX() : ScreenDpi(false);
    case LOGPIXELSY:
        return m_printer ? m_printer->logicalDpiY() : ScreenDpi(true);
    case HORZRES:
        return m_printer ? m_printer->width() : m_surface ? m_surface->width() : 0;
    case VERTRES:
        return m_printer ? m_printer->height() : m_surface ? m_surface->height() : 0;
    default:
        return 0;
    }
}

// ---- printing ----

BOOL CDC::CreateDC(const std::string&, const std::string& device, const std::string& port,
                   const std::vector<BYTE>& deviceMode) {
    // The painter has to end before the printer it may be drawing on is destroyed below. The old
    // printer goes before the settings are decoded, so a failed call leaves the context without
    // any printer.
    Flush();
    m_surface = nullptr;
    m_printer.reset();
    PrinterDeviceMode mode;
    if (!PrinterDeviceMode::Decode(deviceMode, mode)) {
        m_printerError = "The printer settings cannot be read.";
        return FALSE;
    }
    m_printer = OpenPrinterDevice(device, port, mode, m_documentName, m_printerError);
    return m_printer != nullptr;
}

int CDC::StartDoc(const std::string& documentName) {
    if (!m_printer)
        return 0;
    m_documentName = documentName;
    m_pagesStarted = 0;
    // Making the painter begins the output on the device; an inactive painter means the device
    // refused it.
    if (!Painter().isActive()) {
        m_printerError = "The printer does not accept the document.";
        return 0;
    }
    return 1;
}

int CDC::StartPage() {
    if (!m_printer || !m_painter || !m_painter->isActive())
        return 0;
    // Beginning to paint already provides the first page, so the first call finds 0 and adds none;
    // the second finds 1 and asks for a new page.
    if (m_pagesStarted++ > 0 && !m_printer->newPage())
        return 0;
    return 1;
}

// Only reports whether the document is still open. The page break is left to the next StartPage,
// so no blank page follows the last one.
int CDC::EndPage() {
    return m_printer && m_painter && m_painter->isActive() ? 1 : 0;
}

int CDC::EndDoc() {
    if (!m_printer || !m_painter)
        return 0;
    // Ending the painter explicitly gives a result to report, which its destructor could not.
    const bool ended = m_painter->end();
    m_painter.reset();
    return ended ? 1 : 0;
}

WindowSurfaceDC::WindowSurfaceDC(CWnd* wnd) : m_widget(wnd ? wnd->GetWidget() : nullptr) {
    const QSize size = m_widget ? m_widget->size() : QSize();
    // An image with a zero side is null and cannot be painted on, so each side is at least 1.
    m_buffer = std::make_unique<QImage>(std::max(1, size.width()), std::max(1, size.height()),
                                        QImage::Format_ARGB32_Premultiplied);
    m_buffer->fill(Qt::transparent);
    // Without a widget no surface is set, so drawing calls find no target and do nothing.
    if (m_widget)
        SetSurface(m_buffer.get());
}

WindowSurfaceDC::~WindowSurfaceDC() = default;

CPaintDC::CPaintDC(CWnd* wnd) : WindowSurfaceDC(wnd) {}

CPaintDC::~CPaintDC() {
    Flush();
    // Qt lets a widget be painted only during its paint event; outside one the buffer is dropped.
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
    // This local painter closes with the block, before the context opens its own, as an image
    // takes one painter at a time.
    if (!earlier.isNull()) {
        QPainter painter(&Buffer());
        painter.drawImage(0, 0, earlier);
    }
}

CClientDC::~CClientDC() {
    Flush();
    // The buffer holds the earlier drawing plus the new, so it can replace what was stored.
    if (Widget())
        SetClientDrawing(*Widget(), Buffer());
}
