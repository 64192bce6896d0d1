// Page 287, "Overview" of a data format: the dictionary and format names (read-only) and the Edit...,
// Refresh and Expand buttons in a band at the top; the page places the format's tree below the band.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DWORD kField = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_TABSTOP;
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;

constexpr DialogControl kControls[] = {
    {ControlKind::Static, -1, "Dictionary Name", SS_LEFT, 7, 9, 62, 8},
    {ControlKind::Edit, 1341, "", kField, 72, 7, 100, 12},
    {ControlKind::Static, -1, "Data Format Name", SS_LEFT, 7, 26, 62, 8},
    {ControlKind::Edit, 1364, "", kField, 72, 24, 100, 12},
    {ControlKind::Button, 1344, "&Edit...", kPush, 186, 6, 50, 14},
    {ControlKind::Button, 1347, "&Refresh", kPush, 240, 6, 50, 14},
    {ControlKind::Button, 1350, "E&xpand", kPush, 186, 23, 50, 14},
};
} // namespace

const DialogTemplate kADFHeaderOverviewPageDialog = {287, "Overview", WS_CHILD,        0, 0,        0,
                                                     297, 45,         "MS Sans Serif", 8, kControls};
