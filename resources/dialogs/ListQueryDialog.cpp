// Dialog 278, "Object List Window Query": the stored query of a list tab and the columns it shows.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// Moves columns between an available and a selected list by four buttons, for a query chosen in
// the combo box above. Both lists share this style. It has no LBS_SORT, so entries stay in the
// order they are inserted, and no multiple-selection flag, so one entry is selected at a time.
constexpr DWORD kColumnList = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP;

// The ids of the move buttons do not follow their places: > is 1061, >> 1066, < 1062 and << 1067.
// Static 1080 has an id because its text is empty here and has to be set at run time.
constexpr DialogControl kControls[] = {
    {ControlKind::Static, -1, "Tab:", SS_LEFT, 7, 9, 30, 8},
    {ControlKind::Static, 1080, "", SS_LEFT, 40, 9, 180, 8},
    {ControlKind::Static, -1, "Current &Query", SS_LEFT, 7, 27, 60, 8},
    {ControlKind::ComboBox, 1288, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 70, 25, 150, 100},
    {ControlKind::Static, -1, "&Available Columns", SS_LEFT, 7, 46, 100, 8},
    {ControlKind::ListBox, 1002, "", kColumnList, 7, 56, 100, 110},
    {ControlKind::Button, 1061, ">", BS_PUSHBUTTON | WS_TABSTOP, 115, 74, 30, 14},
    {ControlKind::Button, 1066, ">>", BS_PUSHBUTTON | WS_TABSTOP, 115, 92, 30, 14},
    {ControlKind::Button, 1062, "<", BS_PUSHBUTTON | WS_TABSTOP, 115, 116, 30, 14},
    {ControlKind::Button, 1067, "<<", BS_PUSHBUTTON | WS_TABSTOP, 115, 134, 30, 14},
    {ControlKind::Static, -1, "&Selected Columns", SS_LEFT, 153, 46, 100, 8},
    {ControlKind::ListBox, 1070, "", kColumnList, 153, 56, 100, 110},
    {ControlKind::Button, IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 263, 7, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 263, 25, 50, 14},
};
} // namespace

// The width is 263 + 50 + 7 = 320, set by the button column. The lists end at 56 + 110 = 166, 8
// above the lower edge.
const DialogTemplate kListQueryDialog = {278,
                                         "Object List Window Query",
                                         WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                         0,
                                         0,
                                         0,
                                         320,
                                         174,
                                         "MS Sans Serif",
                                         8,
                                         kControls};
