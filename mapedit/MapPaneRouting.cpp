/*
 * Chooses where a map pane passes on a message, from the message, the pane type and in two cases
 * wParam; it sends nothing itself and keeps no state. Composite panes hand the message down to
 * their cells and leaves to their content window, while questions about variables and the busy
 * count go up to the page.
 */
#include "mapedit/MapPaneRouting.h"

#include "mapedit/MapPaneMessages.h"
#include "services/ObjectNotice.h"

namespace {
bool IsComposite(int type) {
    return type == 1 || type == 2 || type == 3 || type == 6;
}

// The leaves whose content window takes the message; the others answer TRUE.
bool ContentTakes(UINT message, int type) {
    switch (message) {
    case WM_MAP_SAVE:
    case WM_MAP_SAVED:
        return type == 7;
    case WM_MAP_EDITABLE:
        // The global and special variable panes keep their commands whatever the map's lock.
        return type == 4 || type == 5 || type == 7 || type == 9;
    default:
        return true;
    }
}
} // namespace

MapPaneRoute RouteMapPaneMessage(UINT message, WPARAM wParam, int paneType) {
    const bool valid = paneType >= 1 && paneType <= 10;
    switch (message) {
    case WM_MAP_ATTACHDATA:
    case WM_MAP_SAVE:
    case WM_MAP_SAVED:
    case WM_MAP_RELEASE:
    case WM_MAP_EDITABLE:
    case kObjectNoticeMessage:
        if (!valid)
            return MapPaneRoute::InvalidType;
        if (IsComposite(paneType))
            return message == kObjectNoticeMessage ? MapPaneRoute::EveryCell : MapPaneRoute::CellsUntilFalse;
        // With wParam 7 a leaf of type 7 attaches and one of type 8 answers TRUE, so the walk
        // through the cells goes on.
        if (message == WM_MAP_ATTACHDATA)
            return WPARAM(paneType) == wParam ? MapPaneRoute::Attach : MapPaneRoute::True;
        return ContentTakes(message, paneType) ? MapPaneRoute::Content : MapPaneRoute::True;
    case WM_MAP_DOCUMENTDROP:
        // Nonzero marks a drop on its way up to the page.
        if (wParam != 0)
            return MapPaneRoute::Page;
        if (paneType == 1 || paneType == 2 || paneType == 3)
            return MapPaneRoute::CellsUntilFalse;
        return paneType == 7 ? MapPaneRoute::Content : MapPaneRoute::True;
    case WM_MAP_VARIABLEITEM:
    case WM_MAP_BUSYCOUNT:
    case WM_MAP_ISBUSY:
        return MapPaneRoute::Page;
    default:
        return MapPaneRoute::NotRouted;
    }
}
