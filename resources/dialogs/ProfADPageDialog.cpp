// Page 283, "General" of a user exit: its fields in two columns, each with its label, and the
// marker beside its key.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// Defines page 283 purely as data: the style sets feed a control table, and the table feeds the
// template that is visible outside this file. The user exit gets a name, a load module, a
// description and a program language, and twelve check boxes mark its uses. These are check boxes
// and not radio buttons, so one exit can have several uses at once.
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kMarker = BS_OWNERDRAW | WS_DISABLED;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// CBS_DROPDOWNLIST lets the user pick a listed language but not type a new one. CBS_SORT orders
// entries by their text, so an entry's index need not match the order of adding.
constexpr DWORD kSortedDropList = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;

// Rows are 16 units apart: in row n, counted from 0, a label sits at y = 10 + 16n, a field at 8 +
// 16n and a check box at 9 + 16n. Program Language is row 3, hence 58 and 56, and marker 1749
// shares its label's y.
constexpr DialogControl kControls[] = {
    {ControlKind::Button, 1749, "BITBUT", kMarker, 4, 58, 6, 8},
    {ControlKind::Button, 1442, "BITBUT", kMarker, 4, 10, 6, 8},
    {ControlKind::Static, -1, "&Exit Name", SS_LEFT, 12, 10, 80, 8},
    {ControlKind::Edit, 1443, "", kField, 96, 8, 80, 12},
    {ControlKind::Static, -1, "&Load Module", SS_LEFT, 12, 26, 80, 8},
    {ControlKind::Edit, 1444, "", kField, 96, 24, 80, 12},
    {ControlKind::Static, -1, "&Description", SS_LEFT, 12, 42, 80, 8},
    {ControlKind::Edit, 1463, "", kField, 96, 40, 80, 12},
    {ControlKind::Static, -1, "&Program Language", SS_LEFT, 12, 58, 80, 8},
    {ControlKind::ComboBox, 1445, "", kSortedDropList, 96, 56, 80, 90},
    {ControlKind::Button, 1446, "Field Exit", kCheck, 12, 73, 160, 10},
    {ControlKind::Button, 1447, "Post Translate", kCheck, 12, 89, 160, 10},
    {ControlKind::Button, 1448, "Pre-Translate", kCheck, 12, 105, 160, 10},
    {ControlKind::Button, 1449, "Encryption", kCheck, 12, 121, 160, 10},
    {ControlKind::Button, 1450, "Authentication", kCheck, 192, 9, 160, 10},
    {ControlKind::Button, 1451, "Compression", kCheck, 192, 25, 160, 10},
    {ControlKind::Button, 1452, "Filtering", kCheck, 192, 41, 160, 10},
    {ControlKind::Button, 1453, "Monitor", kCheck, 192, 57, 160, 10},
    {ControlKind::Button, 1454, "Communication", kCheck, 192, 73, 160, 10},
    {ControlKind::Button, 1455, "Message Process", kCheck, 192, 89, 160, 10},
    {ControlKind::Button, 1456, "Point-to-Point", kCheck, 192, 105, 160, 10},
    {ControlKind::Button, 1457, "Envelope", kCheck, 192, 121, 160, 10},
};
} // namespace

// The height is 16 units for each of the 8 rows plus 16: 8 * 16 + 16 = 144.
const DialogTemplate kProfADPageDialog = {283, "General", WS_CHILD,        0, 0,        0,
                                          356, 144,       "MS Sans Serif", 8, kControls};
