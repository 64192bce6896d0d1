// Where a map pane sends each message of the Details page's protocol, by the pane's type: the routing table
// of the panes as data, so that the pane's window code only carries out the route.
#pragma once

#include "platform/base/Types.h"

enum class MapPaneRoute {
    NotRouted,       // not a message of the protocol
    InvalidType,     // the pane's type is outside 1 to 10: report it and answer FALSE
    CellsUntilFalse, // to each cell in order, stopping at the first FALSE; the last answer
    EveryCell,       // to each cell, answers ignored; TRUE
    Attach,          // the data is for this leaf: build its content window on first use and load it
    Content,         // to the leaf's content window; TRUE when it has none
    Page,            // up to the page, unchanged
    True,            // nothing to do here: TRUE
};

// The route of the message in a pane of the type (1 to 10 are the pane types).
MapPaneRoute RouteMapPaneMessage(UINT message, WPARAM wParam, int paneType);
