/*
 * Turns a COLOR_* index into a COLORREF by looking up a role in the application's palette, which
 * is read anew on each call, so a change of scheme shows at the next call.
 */
#include "platform/ui/SysColor.h"

#include <QApplication>
#include <QPalette>

#include <array>

namespace {
struct PaletteRole {
    int index;
    QPalette::ColorRole role;
};

// COLOR_GRAYTEXT is absent because PaletteColor mixes it from two roles. Two indexes may share a
// role, as COLOR_MENU and COLOR_3DLIGHT do.
constexpr std::array kPaletteRoles = {
    PaletteRole{COLOR_MENU, QPalette::Window},        PaletteRole{COLOR_WINDOW, QPalette::Base},
    PaletteRole{COLOR_WINDOWTEXT, QPalette::Text},    PaletteRole{COLOR_HIGHLIGHT, QPalette::Highlight},
    PaletteRole{COLOR_BTNFACE, QPalette::Button},     PaletteRole{COLOR_BTNSHADOW, QPalette::Dark},
    PaletteRole{COLOR_BTNTEXT, QPalette::ButtonText}, PaletteRole{COLOR_BTNHIGHLIGHT, QPalette::Light},
    PaletteRole{COLOR_3DLIGHT, QPalette::Window},     PaletteRole{COLOR_INFOTEXT, QPalette::ToolTipText},
    PaletteRole{COLOR_INFOBK, QPalette::ToolTipBase},
};

QColor PaletteColor(int index) {
    const QPalette palette = QApplication::palette();
    if (index == COLOR_GRAYTEXT) {
        // Halfway from the text towards the field colour: grey, yet readable on the light 3-D face.
        const QColor text = palette.color(QPalette::Active, QPalette::Text);
        const QColor base = palette.color(QPalette::Active, QPalette::Base);
        // Each channel is averaged by itself in whole numbers: black text on a white base gives (0
        // + 255) / 2 = 127 in all three.
        return QColor((text.red() + base.red()) / 2, (text.green() + base.green()) / 2,
                      (text.blue() + base.blue()) / 2);
    }
    // The active group is asked for whatever window has the focus, so colours do not change when a
    // window goes inactive.
    for (const PaletteRole& entry : kPaletteRoles)
        if (entry.index == index)
            return palette.color(QPalette::Active, entry.role);
    return Qt::black;
}
} // namespace

COLORREF GetSysColor(int index) {
    const QColor color = PaletteColor(index);
    return RGB(BYTE(color.red()), BYTE(color.green()), BYTE(color.blue()));
}
