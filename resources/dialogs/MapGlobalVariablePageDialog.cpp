// Page 395, "General" of a global variable: its name (with its key marker) and description, the scope in a
// group box, the data type, maximum length and initial value; a Boolean's True and False radios stand where
// the initial value's edit stands.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kFirstRadio = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON;

constexpr DialogControl kControls[] = {
    {ControlKind::Button, 2311, "BITBUT", BS_OWNERDRAW | WS_DISABLED, 4, 8, 6, 8},
    {ControlKind::Static, 2313, "&Name", SS_LEFT, 12, 9, 64, 8},
    {ControlKind::Edit, 2305, "", kField, 80, 7, 130, 12},
    {ControlKind::Static, 2312, "&Description", SS_LEFT, 12, 25, 64, 8},
    {ControlKind::Edit, 2306, "", kField, 80, 23, 210, 12},
    {ControlKind::GroupBox, 2314, "&Scope", 0, 7, 42, 283, 28},
    {ControlKind::Button, 2328, "Group", kFirstRadio, 14, 54, 60, 10},
    {ControlKind::Button, 2329, "Interchange", kRadio, 80, 54, 60, 10},
    {ControlKind::Button, 2307, "Session", kRadio, 146, 54, 60, 10},
    // The label starts a group of its own, so the scope radios end before it.
    {ControlKind::Static, 2315, "Data &Type", SS_LEFT | WS_GROUP, 12, 79, 64, 8},
    {ControlKind::ComboBox, 2310, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 80, 77, 90, 80},
    {ControlKind::Static, 2316, "&Maximum Length", SS_LEFT, 12, 95, 64, 8},
    {ControlKind::Edit, 2308, "", kField | ES_NUMBER | ES_RIGHT, 80, 93, 40, 12},
    {ControlKind::Static, 2317, "&Initial Value", SS_LEFT, 12, 111, 64, 8},
    {ControlKind::Edit, 2309, "", kField, 80, 109, 150, 12},
    {ControlKind::Button, 2304, "True", kFirstRadio, 80, 110, 40, 10},
    {ControlKind::Button, 2318, "False", kRadio, 126, 110, 40, 10},
};
} // namespace

const DialogTemplate kMapGlobalVariablePageDialog = {395, "General", WS_CHILD,        0, 0,        0,
                                                     297, 132,       "MS Sans Serif", 8, kControls};
