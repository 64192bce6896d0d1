// Page 173, "Details" of a data transformation map: kept small so the page fits any screen; the map's panes
// cover it whole. Its one text is never shown: a template shows every control, so the page hides it.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DialogControl kControls[] = {
    {ControlKind::Static, -1, "This dialog was made small, so the tree controls would show up in VGA Mode.",
     SS_LEFT, 7, 7, 135, 62},
};
} // namespace

const DialogTemplate kMapDetailsPageDialog = {173, "Details", WS_CHILD,        0, 0,        0,
                                              149, 76,        "MS Sans Serif", 8, kControls};
