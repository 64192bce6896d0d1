// Page 136, "General" of an EDI standard transaction: its dictionary and id (each with its key marker), its
// description, functional group and purpose.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// ES_AUTOHSCROLL lets text run past the visible width; without it, typing would stop at the edge
// of the box. It sets no length limit.
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kMarker = BS_OWNERDRAW | WS_DISABLED;
// The user can pick an entry but not type one, so a dictionary must be in the list before it can
// be selected.
constexpr DWORD kDropList = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;

// Rows are 16 units apart, and each label sits 2 units below the top of its field (9 beside 7, 25
// beside 23) to line up with the text. ES_WANTRETURN makes Enter start a new line in the purpose
// instead of pressing a default button.
constexpr DialogControl kControls[] = {
    {ControlKind::Button, 1094, "BITBUT", kMarker, 4, 8, 6, 8},
    {ControlKind::Static, -1, "&Dictionary Name", SS_LEFT, 12, 9, 64, 8},
    {ControlKind::ComboBox, 2194, "", kDropList, 80, 7, 120, 90},
    {ControlKind::Button, 1092, "BITBUT", kMarker, 4, 24, 6, 8},
    {ControlKind::Static, -1, "&Transaction", SS_LEFT, 12, 25, 64, 8},
    {ControlKind::Edit, 1117, "", kField, 80, 23, 50, 12},
    {ControlKind::Static, -1, "D&escription", SS_LEFT, 12, 41, 64, 8},
    {ControlKind::Edit, 1217, "", kField, 80, 39, 230, 12},
    {ControlKind::Static, -1, "&Functional Group", SS_LEFT, 12, 57, 64, 8},
    {ControlKind::Edit, 1116, "", kField, 80, 55, 50, 12},
    {ControlKind::Static, -1, "&Purpose", SS_LEFT, 12, 73, 64, 8},
    {ControlKind::Edit, 1309, "", ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 80, 71,
     230, 80},
};
} // namespace

// Height is the purpose edit's bottom plus a margin: 71 + 80 + 7 = 158.
const DialogTemplate kStdTranPageDialog = {136, "General", WS_CHILD,        0, 0,        0,
                                           317, 158,       "MS Sans Serif", 8, kControls};
