// Dialog 102, the converter's main window: the DTD, the names of what it becomes, the partner values
// and the files of an earlier conversion.
#include "resources/schemaloom/SchemaLoomResources.h"

#include "platform/ui/WindowStyles.h"

namespace {
// ES_AUTOHSCROLL lets a field take text longer than its box is wide; without it typing stops at
// the right edge.
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

// The ids in the partner boxes run against the screen order: the qualifier stands above the ID but
// has the higher number, 1005 over 1004 for the sender and 1007 over 1006 for the receiver. The
// three file names are read-only, so the user can't type into them and each has a button beside
// it. The standard and transaction names turn to capitals as they are typed, while the root
// element name keeps its case, because XML names are case-sensitive.
constexpr DialogControl kControls[] = {
    {ControlKind::GroupBox, -1, "DTD File", 0, 7, 7, 236, 31},
    {ControlKind::Static, -1, "DTD Name", SS_LEFT, 14, 21, 70, 8},
    {ControlKind::Edit, 1000, "", kEdit | ES_READONLY, 86, 19, 96, 12},
    {ControlKind::Button, 1008, "Browse ", BS_PUSHBUTTON | WS_TABSTOP, 187, 18, 50, 14},

    {ControlKind::Static, -1, "Root Element Name", SS_LEFT, 14, 48, 70, 8},
    {ControlKind::Edit, 1001, "", kEdit, 86, 46, 151, 12},
    {ControlKind::Static, -1, "Standard Name", SS_LEFT, 14, 65, 70, 8},
    {ControlKind::Edit, 1002, "", kEdit | ES_UPPERCASE, 86, 63, 60, 12},
    {ControlKind::Static, -1, "Transaction Name", SS_LEFT, 14, 82, 70, 8},
    {ControlKind::Edit, 1003, "", kEdit | ES_UPPERCASE, 86, 80, 60, 12},

    {ControlKind::GroupBox, -1, "Sender Element", 0, 7, 100, 115, 47},
    {ControlKind::Static, -1, "Qualifier", SS_LEFT, 14, 114, 34, 8},
    {ControlKind::Edit, 1005, "", kEdit, 50, 112, 66, 12},
    {ControlKind::Static, -1, "ID", SS_LEFT, 14, 130, 34, 8},
    {ControlKind::Edit, 1004, "", kEdit, 50, 128, 66, 12},

    {ControlKind::GroupBox, -1, "Receiver Element", 0, 128, 100, 115, 47},
    {ControlKind::Static, -1, "Qualifier", SS_LEFT, 135, 114, 34, 8},
    {ControlKind::Edit, 1007, "", kEdit, 171, 112, 66, 12},
    {ControlKind::Static, -1, "ID", SS_LEFT, 135, 130, 34, 8},
    {ControlKind::Edit, 1006, "", kEdit, 171, 128, 66, 12},

    {ControlKind::GroupBox, -1, "Previous VLClient DTD Standard Files", 0, 7, 155, 236, 50},
    {ControlKind::Static, -1, "Standard File", SS_LEFT, 14, 170, 56, 8},
    {ControlKind::Edit, 1014, "", kEdit | ES_READONLY, 72, 168, 110, 12},
    {ControlKind::Button, 1015, "Browse", BS_PUSHBUTTON | WS_TABSTOP, 187, 167, 50, 14},
    {ControlKind::Static, -1, "Dictionary File", SS_LEFT, 14, 187, 56, 8},
    {ControlKind::Edit, 1016, "", kEdit | ES_READONLY, 72, 185, 110, 12},
    {ControlKind::Button, 1017, "Browse", BS_PUSHBUTTON | WS_TABSTOP, 187, 184, 50, 14},

    {ControlKind::Button, IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 251, 11, 50, 14},
    {ControlKind::Button, IDCANCEL, "Close", BS_PUSHBUTTON | WS_TABSTOP, 251, 29, 50, 14},
    {ControlKind::Button, IDHELP, "Help", BS_PUSHBUTTON | WS_TABSTOP, 251, 47, 50, 14},
};
} // namespace

// The width comes from the right-hand buttons, 251 + 50 = 301 plus a margin of 7, and the height
// from the lowest box, 155 + 50 = 205 plus 7. A control added below or beside them needs these
// numbers raised. WS_EX_CONTEXTHELP puts the question mark in the title bar, which Windows shows
// only while the window has no minimize or maximize box.
const DialogTemplate kConversionDialog = {102,
                                          "DTD Conversion Utility - Version 1.00",
                                          WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                          WS_EX_CONTEXTHELP,
                                          0,
                                          0,
                                          308,
                                          212,
                                          "MS Sans Serif",
                                          8,
                                          kControls};
