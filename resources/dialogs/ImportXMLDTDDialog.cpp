// Dialog 326, "Import XML DTD": the name the DTD is stored under, its XML dictionary, its root element and
// a description.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// Collects four values for an import, three typed and one picked from a list, and confirms them
// with a button that says Import but sends IDOK. ES_AUTOHSCROLL lets a text grow longer than its
// box; without it typing would stop at the right edge.
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

// Each label stands directly before its field, since a static takes no focus and its Alt letter
// passes to the next control. The combo box height of 80 includes the dropped list, so it may
// reach 23 + 80 = 103, below the dialog's 97.
constexpr DialogControl kControls[] = {
    {ControlKind::Static, -1, "DTD &Name", SS_LEFT, 7, 9, 74, 8},
    {ControlKind::Edit, 2221, "", kField, 86, 7, 120, 12},
    {ControlKind::Static, -1, "&Dictionary Name", SS_LEFT, 7, 25, 74, 8},
    {ControlKind::ComboBox, 2228, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 86, 23, 120, 80},
    {ControlKind::Static, -1, "&Root Element Name", SS_LEFT, 7, 41, 74, 8},
    {ControlKind::Edit, 2223, "", kField, 86, 39, 120, 12},
    {ControlKind::Static, -1, "D&escription", SS_LEFT, 7, 57, 74, 8},
    {ControlKind::Edit, 2222, "", kField, 86, 55, 180, 12},
    {ControlKind::Button, IDOK, "Import", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 160, 76, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 216, 76, 50, 14},
};
} // namespace

const DialogTemplate kImportXMLDTDDialog = {326,
                                            "Import XML DTD",
                                            WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                            0,
                                            0,
                                            0,
                                            273,
                                            97,
                                            "MS Sans Serif",
                                            8,
                                            kControls};
