// The layer's private side of painting: a window's paint cycle runs its WM_PAINT handler inside Qt's paint
// event, and drawing done on a window outside its cycle (client contexts) is kept and shown on top of
// the window's own painting until the window is invalidated.
#pragma once

#include <QImage>

class CWnd;
class QPaintEvent;
class QWidget;

// Handles Qt's paint event of a window that has a handler: WM_PAINT, then the client drawing on top.
void RunPaintCycle(QWidget& widget, CWnd& wnd, QPaintEvent& event);
// The default of WM_PAINT: the window paints itself as it would without a handler (once per cycle).
void PaintDefault(QWidget* widget);
// Whether the widget is in its own paint cycle now, so it can be drawn on.
bool InPaintCycle(const QWidget* widget);

// Invalidation and immediate repainting of a window. Inside the paint cycle of the window or of one
// above it both are left out: that cycle draws it anyway, and asking again would repaint for ever.
void InvalidateWidget(QWidget& widget);
void RepaintWidget(QWidget& widget);

// What client contexts left on a window (a null image when nothing).
QImage ClientDrawing(const QWidget& widget);
// Keeps new client drawing and shows it; unchanged drawing asks for no repaint.
void SetClientDrawing(QWidget& widget, const QImage& drawing);
