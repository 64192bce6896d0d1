// Dialog 241: a list window's page, nothing but the place of its list grid (control 1030); the view sizes
// the page to its tab control and the grid to the page.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DialogControl kControls[] = {
    {ControlKind::Static, 1030, "", SS_LEFT, 0, 0, 78, 44},
};
} // namespace

const DialogTemplate kListTabPageDialog = {241, "", WS_CHILD, 0, 0, 0, 78, 44, "MS Sans Serif", 8, kControls};
