// Page 284, "General" of an activity log profile: its fields in two columns, each with its label, and the
// marker beside its key.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kMarker = BS_OWNERDRAW | WS_DISABLED;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

constexpr DialogControl kControls[] = {
    {ControlKind::Button, 1458, "BITBUT", kMarker, 4, 10, 6, 8},
    {ControlKind::Static, -1, "&Application ID", SS_LEFT, 12, 10, 80, 8},
    {ControlKind::Edit, 1459, "", kField, 96, 8, 80, 12},
    {ControlKind::Static, -1, "&Description", SS_LEFT, 12, 26, 80, 8},
    {ControlKind::Edit, 1462, "", kField, 96, 24, 80, 12},
    {ControlKind::Button, 1460, "Acti&vate the Log", kCheck, 192, 9, 160, 10},
};
} // namespace

const DialogTemplate kProfACPageDialog = {284, "General", WS_CHILD,        0, 0,        0,
                                          356, 48,        "MS Sans Serif", 8, kControls};
