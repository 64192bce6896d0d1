#include "mapedit/MapElementAttribPlacement.h"

#include <algorithm>
#include <cstdlib>

namespace {
// One axis of the push away from the other window's corner.
LONG AwayFrom(LONG own, LONG other, int caption) {
    if (own < other) {
        const LONG before = other - caption;
        return before < 0 ? other + caption : before;
    }
    return std::max(own, LONG(other + caption));
}
} // namespace

CPoint PlaceAttributeWindow(const AttribWindowPlacement& p) {
    CPoint corner;
    if (!p.saved) {
        if (p.width + 1 + p.editor.right < p.screenWidth)
            corner.x = p.editor.right;
        else if (p.width < p.editor.left)
            corner.x = p.editor.left - p.width;
        else
            corner.x = p.screenWidth - p.width;
        const LONG top = std::max(p.editor.top, LONG(0));
        corner.y = p.height + top < p.screenHeight ? top : p.screenHeight - p.height;
    } else {
        // A window dragged nearly off the screen last time comes back with a tenth of it reachable.
        corner = *p.saved;
        corner.x = std::min(corner.x, LONG(p.screenWidth * 0.9));
        if (corner.x + p.width < LONG(p.screenWidth * 0.1))
            corner.x = LONG(p.screenWidth * 0.1) - p.width;
        corner.y = std::clamp(corner.y, LONG(0), LONG(p.screenHeight * 0.9));
    }
    if (p.otherWindow && std::labs(corner.x - p.otherWindow->x) < p.captionHeight &&
        std::labs(corner.y - p.otherWindow->y) < p.captionHeight) {
        corner.x = AwayFrom(corner.x, p.otherWindow->x, p.captionHeight);
        corner.y = AwayFrom(corner.y, p.otherWindow->y, p.captionHeight);
    }
    return corner;
}
