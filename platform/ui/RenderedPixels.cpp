/*
 * Renders a window through Qt and reads one pixel of the result back as a COLORREF.
 */
#include "platform/ui/RenderedPixels.h"

#include "platform/ui/Wnd.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

COLORREF ui::RenderedPixel(CWnd& window, int x, int y) {
    QWidget* widget = window.GetWidget();
    if (!widget || !widget->rect().contains(x, y))
        return 0xFFFFFFFF;
    const QImage image = widget->grab().toImage();
    // At a ratio of 2, client point (10, 5) is image pixel (20, 10).
    const qreal scale = image.devicePixelRatio();
    const QColor color = image.pixelColor(int(x * scale), int(y * scale));
    return RGB(BYTE(color.red()), BYTE(color.green()), BYTE(color.blue()));
}
