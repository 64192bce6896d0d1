// Dialog 114, the progress window that is up while a system's database links connect.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DialogControl kControls[] = {
    {ControlKind::Static, 1732, "Data Source Name: ", SS_LEFT, 4, 14, 146, 8},
    {ControlKind::Static, 1733, "Data Source Name: ", SS_LEFT, 4, 35, 146, 8},
    {ControlKind::Static, 1734, "", SS_LEFT, 156, 12, 51, 11},
    {ControlKind::Static, 1735, "", SS_LEFT, 156, 33, 51, 11},
};
} // namespace

const DialogTemplate kLoginDialog = {
    114, "VL Client Login", WS_POPUP | WS_CAPTION | DS_MODALFRAME, 0, 0, 0, 218, 55, "Helv", 8, kControls};
