// The layer's side of CFont: the Qt font behind it.
#pragma once

#include "platform/ui/Font.h"

#include <QFont>

struct FontData {
    QFont font;
};

struct FontAccess {
    static CFont Make(const QFont& font);
    static QFont Of(const CFont& font);
};
