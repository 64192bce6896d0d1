// The application control fields of a send or receive map: the grid dialog 254 with its buttons at the
// right, and the two small dialogs that make a "&LIT " literal (211) and a "&VAR " variable (212), each a
// value and a length with OK and Cancel below.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

#include <array>

namespace {
// Defines three dialogs and publishes them as one list of pointers. The grid dialog offers Add,
// Edit and Delete; the two small ones each take a text and a length. Styles and font are shared
// constants, so a change here reaches all three.
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr const char* kFont = "MS Sans Serif";

// In a button caption && draws one ampersand and a single & marks the next letter, so "Add &&&LIT"
// appears as "Add &LIT" with the L underlined.
constexpr DialogControl kFieldsControls[] = {
    {ControlKind::Static, 1424, "MAPAPPLCNTLGRID", SS_LEFT, 7, 7, 250, 130},
    {ControlKind::Button, 1011, "Add &&&LIT", kPush, 265, 7, 55, 14},
    {ControlKind::Button, 1012, "Add &&&VAR", kPush, 265, 25, 55, 14},
    {ControlKind::Button, 1013, "&Edit", kPush, 265, 43, 55, 14},
    {ControlKind::Button, 1010, "&Delete", kPush, 265, 61, 55, 14},
    {ControlKind::Button, IDOK, "&OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 265, 105, 55, 14},
    {ControlKind::Button, IDCANCEL, "&Cancel", kPush, 265, 123, 55, 14},
};

// ES_NUMBER stops typed characters that are not digits, but not pasted ones, and it allows an
// empty box. The code that reads the length must check it.
constexpr DialogControl kLiteralControls[] = {
    {ControlKind::Static, -1, "Literal &Value", SS_LEFT, 7, 9, 60, 8},
    {ControlKind::Edit, 1759, "", kField, 70, 7, 80, 12},
    {ControlKind::Static, -1, "Literal &Length", SS_LEFT, 7, 27, 60, 8},
    {ControlKind::Edit, 1760, "", kField | ES_NUMBER, 70, 25, 20, 12},
    {ControlKind::Button, IDOK, "&OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 45, 48, 50, 14},
    {ControlKind::Button, IDCANCEL, "&Cancel", kPush, 100, 48, 50, 14},
};

// Same layout as the literal's controls, but with fields 1761 and 1762 in place of 1759 and 1760,
// so the code for one dialog cannot read the other by the same ids.
constexpr DialogControl kVariableControls[] = {
    {ControlKind::Static, -1, "Variable &Name", SS_LEFT, 7, 9, 60, 8},
    {ControlKind::Edit, 1761, "", kField, 70, 7, 80, 12},
    {ControlKind::Static, -1, "Variable &Length", SS_LEFT, 7, 27, 60, 8},
    {ControlKind::Edit, 1762, "", kField | ES_NUMBER, 70, 25, 20, 12},
    {ControlKind::Button, IDOK, "&OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 45, 48, 50, 14},
    {ControlKind::Button, IDCANCEL, "&Cancel", kPush, 100, 48, 50, 14},
};

constexpr DialogTemplate kFieldsDialog = {
    254, "Application Control Fields", kDialogStyle, 0, 0, 0, 327, 144, kFont, 8, kFieldsControls};
// A title bar does not treat & as a marker, so a single one is enough here, unlike in the button
// captions.
constexpr DialogTemplate kLiteralDialog = {211,
                                           "Application Control Fields - &LIT Support",
                                           kDialogStyle,
                                           0,
                                           0,
                                           0,
                                           157,
                                           69,
                                           kFont,
                                           8,
                                           kLiteralControls};
constexpr DialogTemplate kVariableDialog = {212,
                                            "Application Control Fields - &VAR Support",
                                            kDialogStyle,
                                            0,
                                            0,
                                            0,
                                            157,
                                            69,
                                            kFont,
                                            8,
                                            kVariableControls};

// The size 3 must match the entries: a fourth pointer would not compile, and a missing one would
// leave a null pointer at the end.
constexpr std::array<const DialogTemplate*, 3> kPointers = {&kFieldsDialog, &kLiteralDialog,
                                                            &kVariableDialog};
} // namespace

// The span copies nothing; it refers to the pointer array, which like the templates has static
// storage and so stays valid for the whole run.
const std::span<const DialogTemplate* const> kMapACFieldsDialogs = kPointers;
