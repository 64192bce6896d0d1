// Dialog 394 "Variable Properties" (its caption is set when it opens): the name (a list of the variables, or
// a typed name for a new one) with its marker, the description, the scope buttons of local and special
// variables and, in the same place, those of global variables, the data type, the maximum length, the initial
// value (or True and False for a Boolean), and OK, Add (Apply) and Cancel at the bottom right.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DWORD kList = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kFirstRadio = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON;

constexpr DialogControl kControls[] = {
    {ControlKind::Static, 2313, "&Name", SS_LEFT, 7, 9, 60, 8},
    {ControlKind::ComboBox, 2305, "", kList, 70, 7, 140, 80},
    {ControlKind::ComboBox, 2307, "", CBS_DROPDOWN | CBS_SORT | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 70,
     7, 140, 80},
    {ControlKind::Button, 2311, "BITBUT", BS_OWNERDRAW | WS_DISABLED, 213, 9, 6, 8},
    {ControlKind::Static, 2312, "&Description", SS_LEFT, 7, 27, 60, 8},
    {ControlKind::Edit, 2306, "", kField, 70, 25, 150, 12},
    {ControlKind::GroupBox, 2314, "&Scope", 0, 7, 43, 213, 26},
    {ControlKind::Button, 2302, "Document", kFirstRadio, 15, 54, 60, 10},
    {ControlKind::Button, 2303, "Loop", kRadio, 85, 54, 60, 10},
    {ControlKind::Button, 2321, "Session", kRadio, 155, 54, 60, 10},
    {ControlKind::GroupBox, 2319, "&Scope", 0, 7, 43, 213, 26},
    {ControlKind::Button, 2328, "Group", kFirstRadio, 15, 54, 60, 10},
    {ControlKind::Button, 2329, "Interchange", kRadio, 85, 54, 60, 10},
    {ControlKind::Button, 2320, "Session", kRadio, 155, 54, 60, 10},
    {ControlKind::Static, 2315, "Data &Type", SS_LEFT, 7, 78, 60, 8},
    {ControlKind::ComboBox, 2310, "", kList | WS_GROUP, 70, 76, 80, 80},
    {ControlKind::Static, 2316, "&Maximum Length", SS_LEFT, 7, 96, 60, 8},
    {ControlKind::Edit, 2308, "", kField | ES_NUMBER, 70, 94, 40, 12},
    {ControlKind::Static, 2317, "&Initial Value", SS_LEFT, 7, 114, 60, 8},
    {ControlKind::Edit, 2309, "", kField, 70, 112, 150, 12},
    {ControlKind::Button, 2304, "True", kFirstRadio, 70, 113, 40, 10},
    {ControlKind::Button, 2318, "False", kRadio, 115, 113, 40, 10},
    {ControlKind::Button, IDOK, "&OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 60, 136, 50, 14},
    {ControlKind::Button, 3, "&Add", BS_PUSHBUTTON | WS_TABSTOP, 115, 136, 50, 14},
    {ControlKind::Button, IDCANCEL, "&Cancel", BS_PUSHBUTTON | WS_TABSTOP, 170, 136, 50, 14},
};

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
} // namespace

const DialogTemplate kMapVarPropsDialog = {
    394, "Variable Properties", kDialogStyle, 0, 0, 0, 227, 157, "MS Sans Serif", 8, kControls};
