// Dialog 201, "Export Usages": the usages of an exported object in a list grid (control 1655, the grid's
// own window class), from which the user picks those exported with it.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DialogControl kControls[] = {
    {ControlKind::Static, 1655, "", SS_LEFT | WS_BORDER | WS_TABSTOP, 7, 7, 280, 128},
    {ControlKind::Button, IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 181, 142, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 237, 142, 50, 14},
};
} // namespace

const DialogTemplate kExportUsagesDialog = {201,
                                            "Export Usages",
                                            WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                            0,
                                            0,
                                            0,
                                            294,
                                            163,
                                            "MS Sans Serif",
                                            8,
                                            kControls};
