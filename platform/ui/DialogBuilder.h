// Turns a dialog template into widgets: the dialog font (template fonts map to DejaVu Sans at the same
// point size), dialog units measured from that font, and one control widget with its handler per entry.
#pragma once

#include "platform/ui/DialogTemplate.h"

#include <QFont>
#include <QRect>

#include <memory>
#include <vector>

class CWnd;
class QWidget;

struct DialogUnits {
    int baseX = 0; // average character width in pixels
    int baseY = 0; // character height in pixels

    static DialogUnits Of(const QFont& font);
    QRect ToPixels(int x, int y, int cx, int cy) const;
    int X(int units) const { return (units * baseX + 2) / 4; }
    int Y(int units) const { return (units * baseY + 4) / 8; }
};

QFont DialogFont(const DialogTemplate& dialog);
// Creates the template's controls in `parent` and returns their handler objects in template order.
std::vector<std::unique_ptr<CWnd>> BuildControls(const DialogTemplate& dialog, QWidget* parent,
                                                 const DialogUnits& units);
