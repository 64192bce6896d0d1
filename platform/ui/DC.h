// CDC: a device context: a surface with the pen and brush selected into it, drawn on with the class
// library's drawing calls. CPaintDC draws a window inside its paint cycle, CClientDC draws on a window at any
// time (the drawing stays on top of the window's own painting until it is invalidated), and a memory
// context made with CreateCompatibleDC draws into the bitmap selected into it.
#pragma once

#include "platform/ui/Bitmap.h"
#include "platform/ui/GdiObjects.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/ImageResource.h"

#include <memory>

class CWnd;
class QImage;
class QPainter;
class QWidget;

inline constexpr DWORD SRCCOPY = 0x00CC0020;

class CDC {
public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Makes this a memory context (of `dc`'s kind; any context when null) that draws into the bitmap
    // selected into it.
    BOOL CreateCompatibleDC(CDC* dc);

    // Each returns what was selected before (nullptr when that was the context's own default).
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CBitmap* SelectObject(CBitmap* bitmap);
    CGdiObject* SelectStockObject(int index);

    // Copies pixels of `source` (SRCCOPY only); FALSE when either side has no surface.
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource, DWORD rop);
    BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource,
                    int widthSource, int heightSource, DWORD rop);
    // Outline with the pen, inside with the brush; the right and bottom edges lie outside.
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    void FillRect(const CRect* rect, CBrush* brush);
    BOOL DrawIcon(int x, int y, HICON icon);

    // The colour of one pixel; CLR_INVALID outside the surface.
    COLORREF GetPixel(int x, int y) const;

protected:
    // Draws on `surface` from now on; the context does not own it.
    void SetSurface(QImage* surface);
    // Finishes the drawing so far, so the surface can be read or shown.
    void Flush() const;

private:
    QPainter& Painter();

    QImage* m_surface = nullptr;
    mutable std::unique_ptr<QPainter> m_painter;
    CPen* m_pen = nullptr;
    CBrush* m_brush = nullptr;
    CBitmap* m_bitmap = nullptr;
};

inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// The surface of a window for one drawing: starts clear (or with what client contexts left on it) at the
// window's size; the derived contexts say where it goes when the drawing ends.
class WindowSurfaceDC : public CDC {
public:
    explicit WindowSurfaceDC(CWnd* wnd);
    ~WindowSurfaceDC() override;

protected:
    QWidget* Widget() const { return m_widget; }
    QImage& Buffer() const { return *m_buffer; }

private:
    QWidget* m_widget = nullptr;
    std::unique_ptr<QImage> m_buffer;
};

// Drawing a window in its paint cycle (WM_PAINT); outside its cycle the drawing goes nowhere.
class CPaintDC : public WindowSurfaceDC {
public:
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC() override;
};

// Drawing on a window outside its paint cycle.
class CClientDC : public WindowSurfaceDC {
public:
    explicit CClientDC(CWnd* wnd);
    ~CClientDC() override;
};
