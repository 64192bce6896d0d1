// Page 255, "General" of a KTPS performance profile: its fields in two columns, each with its label, and the
// marker beside its key.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kMarker = BS_OWNERDRAW | WS_DISABLED;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

constexpr DialogControl kControls[] = {
    {ControlKind::Button, 1322, "BITBUT", kMarker, 4, 10, 6, 8},
    {ControlKind::Static, -1, "&System ID", SS_LEFT, 12, 10, 80, 8},
    {ControlKind::Edit, 1055, "", kField | ES_UPPERCASE, 96, 8, 80, 12},
    {ControlKind::Static, -1, "&Threads", SS_LEFT, 12, 26, 80, 8},
    {ControlKind::Edit, 1058, "", kField, 96, 24, 80, 12},
    {ControlKind::Static, -1, "Si&ze", SS_LEFT, 12, 42, 80, 8},
    {ControlKind::Edit, 1056, "", kField, 96, 40, 80, 12},
    {ControlKind::Static, -1, "&Description", SS_LEFT, 192, 10, 80, 8},
    {ControlKind::Edit, 1057, "", kField, 276, 8, 80, 12},
    {ControlKind::Button, 1059, "&Active", kCheck, 192, 25, 160, 10},
};
} // namespace

const DialogTemplate kProfPEPageDialog = {255, "General", WS_CHILD,        0, 0,        0,
                                          356, 64,        "MS Sans Serif", 8, kControls};
