// Page 236: a displayed field label: the label under its heading, the field tag it labels at the right.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DialogControl kControls[] = {
    {ControlKind::Static, -1, "Displayed Field Label", SS_LEFT, 7, 7, 120, 8},
    {ControlKind::Static, 1834, "", SS_RIGHT, 130, 7, 113, 8},
    {ControlKind::Edit, 1405, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 18, 236, 12},
};
} // namespace

const DialogTemplate kCustomLabelPageDialog = {236, "General", WS_CHILD,        0, 0,        0,
                                               250, 40,        "MS Sans Serif", 8, kControls};
