// Page 152, "General" of a trading partner: the nickname (with its key marker), description and type, the
// interchange qualifier and ID, the network with its options, account and user ID, the masks of the control
// numbers, and the button that lists the partner's control numbers.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// Places the controls of page 152 by hand, without the even two-column grid, because its fields
// differ in width and some are framed by group boxes. Constant styles go into the control table,
// and the table into the template. Order in the table carries meaning: it forms the radio group
// and decides which field an underlined letter reaches.
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kMarker = BS_OWNERDRAW | WS_DISABLED;
// Includes CBS_SORT although the name does not say so; the network list is shown in text order.
constexpr DWORD kDropList = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;
// Also sorted. The Group and Transaction masks can be typed as well as chosen.
constexpr DWORD kDropDown = CBS_DROPDOWN | CBS_SORT | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP;
// Has no WS_TABSTOP, so the first button of the group adds it along with WS_GROUP.
constexpr DWORD kRadio = BS_AUTORADIOBUTTON;
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;

// The three partner types form one group, from the WS_GROUP on button 1779 up to the WS_GROUP on
// the Interchange Attributes box. Checking one clears the other two, and arrow keys stay among
// them; without the second flag the group would run on into the controls below. Alt+A and Alt+M on
// the two boxes lead to the first field that follows, Qualifier and Interchange.
constexpr DialogControl kControls[] = {
    {ControlKind::Button, 1389, "BITBUT", kMarker, 4, 8, 6, 8},
    {ControlKind::Static, -1, "&TP Nickname", SS_LEFT, 12, 9, 60, 8},
    {ControlKind::Edit, 1385, "", kField, 76, 7, 80, 12},
    {ControlKind::Static, -1, "&Description", SS_LEFT, 12, 25, 60, 8},
    {ControlKind::Edit, 1386, "", kField, 76, 23, 214, 12},
    {ControlKind::Button, 1779, "EDI Trading Partner", kRadio | WS_GROUP | WS_TABSTOP, 12, 41, 84, 10},
    {ControlKind::Button, 1778, "Application Trading Partner", kRadio, 100, 41, 110, 10},
    {ControlKind::Button, 1780, "Both", kRadio, 214, 41, 60, 10},
    {ControlKind::GroupBox, -1, "Interchange &Attributes", WS_GROUP, 7, 55, 283, 30},
    {ControlKind::Static, -1, "Qualifier", SS_LEFT, 14, 69, 36, 8},
    {ControlKind::Edit, 1300, "", kField, 52, 67, 30, 12},
    {ControlKind::Static, -1, "ID", SS_LEFT, 92, 69, 14, 8},
    {ControlKind::Edit, 1384, "", kField, 108, 67, 176, 12},
    {ControlKind::Static, -1, "&Network ID", SS_LEFT, 12, 94, 60, 8},
    {ControlKind::ComboBox, 1193, "", kDropList, 76, 92, 80, 80},
    {ControlKind::Button, 1383, "Options", kPush, 164, 91, 50, 14},
    {ControlKind::Static, -1, "Account", SS_LEFT, 12, 110, 60, 8},
    {ControlKind::Edit, 1399, "", kField, 76, 108, 80, 12},
    {ControlKind::Static, -1, "User ID", SS_LEFT, 164, 110, 30, 8},
    {ControlKind::Edit, 1325, "", kField, 198, 108, 92, 12},
    {ControlKind::GroupBox, -1, "&Mask Values", 0, 7, 126, 283, 30},
    {ControlKind::Static, -1, "Interchange", SS_LEFT, 14, 140, 42, 8},
    {ControlKind::Edit, 1387, "", kField, 58, 138, 40, 12},
    {ControlKind::Static, -1, "Group", SS_LEFT, 104, 140, 22, 8},
    {ControlKind::ComboBox, 1388, "", kDropDown, 128, 138, 50, 80},
    {ControlKind::Static, -1, "Transaction", SS_LEFT, 184, 140, 40, 8},
    {ControlKind::ComboBox, 1314, "", kDropDown, 226, 138, 58, 120},
    {ControlKind::Button, 1671, "&Edit TP Control Numbers", kPush, 7, 162, 100, 14},
};
} // namespace

// The boxes and the widest fields end at x 290, for example 76 + 214, which leaves a margin of 7.
const DialogTemplate kProfTPPageDialog = {152, "General", WS_CHILD,        0, 0,        0,
                                          297, 182,       "MS Sans Serif", 8, kControls};
