// Page 106, "General" of every envelope profile kind: the name with its marker to the left, and the
// description below it.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

constexpr DialogControl kControls[] = {
    {ControlKind::Button, 1873, "BITBUT", BS_OWNERDRAW | WS_DISABLED, 4, 10, 6, 8},
    {ControlKind::Static, 1874, "&Name", SS_LEFT, 12, 10, 50, 8},
    {ControlKind::Edit, 1877, "", kField, 66, 8, 80, 12},
    {ControlKind::Static, 1875, "&Description", SS_LEFT, 12, 28, 50, 8},
    {ControlKind::Edit, 1876, "", kField, 66, 26, 250, 12},
};
} // namespace

const DialogTemplate kEnvpGeneralPageDialog = {106, "General", WS_CHILD,        0, 0,        0,
                                               327, 150,       "MS Sans Serif", 8, kControls};
