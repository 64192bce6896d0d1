/*
 * Builds a monospaced Qt font and wraps it as a CFont through FontAccess.
 */
#include "platform/ui/FixedPitchFont.h"

#include "platform/ui/FontQt.h"

#include <QFont>

CFont FixedPitchFont(int pointSize) {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    // 95 gives 9.5 points; integer division would lose the half.
    font.setPointSizeF(pointSize / 10.0);
    return FontAccess::Make(font);
}
