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
#include <string>
#include <vector>

class CFont;
class CWnd;
class QImage;
class QPagedPaintDevice;
class QPainter;
class QWidget;

inline constexpr DWORD SRCCOPY = 0x00CC0020;

// GetDeviceCaps indexes.
inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;
// Mapping modes: one logical unit one device pixel, or the window extent mapped onto the viewport extent.
inline constexpr int MM_TEXT = 1;
inline constexpr int MM_ANISOTROPIC = 8;
// DrawText formats.
inline constexpr UINT DT_LEFT = 0x0;
inline constexpr UINT DT_CENTER = 0x1;
inline constexpr UINT DT_RIGHT = 0x2;
inline constexpr UINT DT_VCENTER = 0x4;
inline constexpr UINT DT_WORDBREAK = 0x10;
inline constexpr UINT DT_SINGLELINE = 0x20;
inline constexpr UINT DT_CALCRECT = 0x400;
inline constexpr UINT DT_NOPREFIX = 0x800;
inline constexpr UINT DT_END_ELLIPSIS = 0x8000;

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

    // ---- text and lines ----
    // The font texts are drawn in; its size counts screen pixels (a printer context scales it with the rest).
    CFont* SelectObject(CFont* font);
    CSize GetTextExtent(const std::string& text);
    // Draws the text in the rectangle with the DT_* format; the height of the text drawn, 0 on failure.
    // Without DT_SINGLELINE the text wraps at word boundaries; with DT_CALCRECT nothing is drawn and the
    // rectangle's bottom is moved to where the text would end.
    int DrawText(const std::string& text, CRect* rect, UINT format);
    CPoint MoveTo(int x, int y);
    BOOL LineTo(int x, int y);

    // ---- mapping ----
    int SetMapMode(int mode);
    CSize SetWindowExt(int cx, int cy);
    CSize SetViewportExt(int cx, int cy);
    // Device pixels to logical units under the mapping mode.
    void DPtoLP(CRect* rect) const;
    // HORZRES and VERTRES: the drawable area in device pixels; LOGPIXELSX and LOGPIXELSY: its pixels per inch
    // (a screen context answers for the screen).
    int GetDeviceCaps(int index) const;

    // ---- printing ----
    // Makes this a context on the printer of that device (PrinterDeviceMode: device "PDF" writes the file
    // named by port). FALSE with the reason in GetPrinterError.
    BOOL CreateDC(const std::string& driver, const std::string& device, const std::string& port,
                  const std::vector<BYTE>& deviceMode);
    BOOL IsPrinting() const { return m_printer != nullptr; }
    // Each answers a positive number when it succeeded, else 0 or less.
    int StartDoc(const std::string& documentName);
    int StartPage();
    int EndPage();
    int EndDoc();
    const std::string& GetPrinterError() const { return m_printerError; }

protected:
    // Draws on `surface` from now on; the context does not own it.
    void SetSurface(QImage* surface);
    // Finishes the drawing so far, so the surface can be read or shown.
    void Flush() const;

private:
    QPainter& Painter();

    bool HasTarget() const;
    void ApplyMapping();

    QImage* m_surface = nullptr;
    std::unique_ptr<QPagedPaintDevice> m_printer;
    std::string m_documentName;
    std::string m_printerError;
    int m_pagesStarted = 0;
    int m_mapMode = MM_TEXT;
    CSize m_windowExt{1, 1};
    CSize m_viewportExt{1, 1};
    CPoint m_position;
    CFont* m_font = nullptr;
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
