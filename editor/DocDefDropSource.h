// CDocDefDropSource: the drop source of the program's trees. As the drag moves it shows the application's
// drag image while the drag is over a window that takes it and hides it over any other place.
#pragma once

#include "platform/ui/OleDropSource.h"

class CDocDefDropSource : public COleDropSource {
public:
    SCODE GiveFeedback(DROPEFFECT effect) override;
};
