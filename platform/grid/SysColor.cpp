/*
 * Answers requests for a system colour from the application's current palette, read anew at each
 * call so that a changed palette shows at once.
 */
#include "platform/grid/SysColor.h"

#include <QApplication>
#include <QPalette>

COLORREF GetSysColor(int index) {
    const QPalette palette = QApplication::palette();
    QColor color;
    switch (index) {
    case COLOR_WINDOW:
        color = palette.color(QPalette::Active, QPalette::Base);
        break;
    case COLOR_WINDOWTEXT:
        color = palette.color(QPalette::Active, QPalette::Text);
        break;
    case COLOR_GRAYTEXT: {
        // Halfway from the text towards the field colour: grey, yet readable on the light 3-D face.
        const QColor text = palette.color(QPalette::Active, QPalette::Text);
        const QColor base = palette.color(QPalette::Active, QPalette::Base);
        // Each channel is halved as an integer: text 0 on base 255 gives 127.
        color = QColor((text.red() + base.red()) / 2, (text.green() + base.green()) / 2,
                       (text.blue() + base.blue()) / 2);
        break;
    }
    case COLOR_3DLIGHT:
        color = palette.color(QPalette::Active, QPalette::Window);
        break;
    default:
        // Any other index gives black, not an error.
        return RGB(0, 0, 0);
    }
    return RGB(BYTE(color.red()), BYTE(color.green()), BYTE(color.blue()));
}
