// Where the element editor's two attribute windows go: beside the editor on the first opening, where the
// user left them afterwards (kept reachable on the screen), and never with one's title bar under the
// other's.
#pragma once

#include "platform/ui/Geometry.h"

#include <optional>

struct AttribWindowPlacement {
    int screenWidth = 0;
    int screenHeight = 0;
    CRect editor;
    int width = 0;
    int height = 0;
    std::optional<CPoint> saved;       // the stored top-left corner, none the first time
    std::optional<CPoint> otherWindow; // the other attribute window's top-left corner when it is open
    int captionHeight = 0;
};

CPoint PlaceAttributeWindow(const AttribWindowPlacement& placement);
