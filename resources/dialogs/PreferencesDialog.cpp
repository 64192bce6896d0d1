// Dialog 140, "Preferences": start-up, message-log, colour and list-window options of the user.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// Four group boxes stacked on the left hold check boxes, a number of days, a colour sample and a
// choice of three display modes, with OK and Cancel beside them. The table only places the
// controls; loading and storing the options is left to the code that uses the ids.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON;

// Check box 1731, edit 1053 and "Days" read as one sentence and must stay on one row.
// SS_BLACKFRAME draws only the outline of 1268, leaving its inside free for the colour. The radio
// group starts at 2124 and ends where OK carries WS_GROUP. Its ids run 2124, 2126, 2123, so a mode
// cannot be derived from a button's position.
constexpr DialogControl kControls[] = {
    {ControlKind::GroupBox, -1, "&Startup Options", 0, 7, 7, 160, 40},
    {ControlKind::Button, 1036, "Maximize Main Window", kCheck, 15, 19, 140, 10},
    {ControlKind::Button, 1266, "Restore List Windows", kCheck, 15, 32, 140, 10},
    {ControlKind::GroupBox, -1, "&Message Log Options", 0, 7, 52, 160, 50},
    {ControlKind::Button, 1041, "Disable Message Logging", kCheck, 15, 64, 140, 10},
    {ControlKind::Button, 1731, "Delete Messages Older Than", kCheck, 15, 81, 104, 10},
    {ControlKind::Edit, 1053, "", ES_NUMBER | ES_RIGHT | WS_BORDER | WS_TABSTOP, 120, 79, 20, 12},
    {ControlKind::Static, -1, "Days", SS_LEFT, 144, 81, 20, 8},
    {ControlKind::GroupBox, -1, "Color O&ptions", 0, 7, 107, 160, 45},
    {ControlKind::Static, 1269, "Color of ", SS_LEFT, 15, 119, 148, 8},
    {ControlKind::Static, 1268, "", SS_BLACKFRAME, 15, 132, 56, 14},
    {ControlKind::Button, 1270, "Change...", BS_PUSHBUTTON | WS_TABSTOP, 80, 132, 50, 14},
    {ControlKind::GroupBox, -1, "&List Window Options", 0, 7, 157, 160, 48},
    {ControlKind::Button, 2124, "Display Using Multiline Tabs", kRadio | WS_GROUP | WS_TABSTOP, 15, 169, 140,
     10},
    {ControlKind::Button, 2126, "Display Using Single Line Tabs", kRadio, 15, 181, 140, 10},
    {ControlKind::Button, 2123, "Display Using a Tree View", kRadio, 15, 193, 140, 10},
    {ControlKind::Button, IDOK, "&OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 177, 7, 50, 14},
    {ControlKind::Button, IDCANCEL, "&Cancel", BS_PUSHBUTTON | WS_TABSTOP, 177, 25, 50, 14},
};
} // namespace

// The last group box ends at 157 + 48 = 205, 5 units above the lower edge.
const DialogTemplate kPreferencesDialog = {140,
                                           "Preferences",
                                           WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                           0,
                                           0,
                                           0,
                                           234,
                                           210,
                                           "MS Sans Serif",
                                           8,
                                           kControls};
