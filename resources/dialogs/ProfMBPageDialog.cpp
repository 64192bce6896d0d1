// Page 139, "General" of a mailbox: its fields in two columns, each with its label, and the
// marker beside its key.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// Describes page 139, which collects what is needed to use a mailbox: its identity and sign-on,
// the network it belongs to, the files it works with and the options for sending and receiving.
// Three kinds of combo box separate values that must already exist from those that may be typed.
// The control table combines these styles with positions and IDs, and the template at the end
// publishes it with the page size.
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// Being disabled, a marker never takes the focus, so its place at the head of the table does not
// change where Tab starts.
constexpr DWORD kMarker = BS_OWNERDRAW | WS_DISABLED;
// Restricts Network ID and Remote Status Pgm to listed entries; neither can be typed.
constexpr DWORD kSortedDropList = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;
// Only Compression uses this unsorted form, so its entries keep the order in which they are added.
constexpr DWORD kDropDown = CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP;
// The eight option lists with this style, from Charges to Storage Format, show their entries by
// text order and also accept typed text. A selected index can therefore be absent even when the
// field is not empty.
constexpr DWORD kSortedDropDown = CBS_DROPDOWN | CBS_AUTOHSCROLL | CBS_SORT | WS_VSCROLL | WS_TABSTOP;

// Marker 1232 stands beside Mailbox ID and marker 1324 beside Network ID, each on the y of its
// label (10 and 58); moving a row means moving its marker as well. Labels are static controls with
// ID -1, so code cannot address one of them by ID. ES_PASSWORD is combined with kField on the one
// control that needs it, which leaves the shared style plain for the other edits.
constexpr DialogControl kControls[] = {
    {ControlKind::Button, 1324, "BITBUT", kMarker, 4, 58, 6, 8},
    {ControlKind::Button, 1232, "BITBUT", kMarker, 4, 10, 6, 8},
    {ControlKind::Static, -1, "Mailbo&x ID", SS_LEFT, 12, 10, 80, 8},
    {ControlKind::Edit, 1233, "", kField, 96, 8, 80, 12},
    {ControlKind::Static, -1, "Account ID", SS_LEFT, 12, 26, 80, 8},
    {ControlKind::Edit, 1244, "", kField, 96, 24, 80, 12},
    {ControlKind::Static, -1, "Description", SS_LEFT, 12, 42, 80, 8},
    {ControlKind::Edit, 1281, "", kField, 96, 40, 80, 12},
    {ControlKind::Static, -1, "&Network ID", SS_LEFT, 12, 58, 80, 8},
    {ControlKind::ComboBox, 1235, "", kSortedDropList, 96, 56, 80, 90},
    {ControlKind::Static, -1, "User ID", SS_LEFT, 12, 74, 80, 8},
    {ControlKind::Edit, 1286, "", kField, 96, 72, 80, 12},
    {ControlKind::Static, -1, "Password", SS_LEFT, 12, 90, 80, 8},
    // The host needs the password as typed, so it is stored so; on the screen it is never shown.
    {ControlKind::Edit, 1238, "", kField | ES_PASSWORD, 96, 88, 80, 12},
    {ControlKind::Static, -1, "&Msg User Class", SS_LEFT, 12, 106, 80, 8},
    {ControlKind::Edit, 1240, "", kField, 96, 104, 80, 12},
    {ControlKind::Static, -1, "C&harges", SS_LEFT, 12, 122, 80, 8},
    {ControlKind::ComboBox, 1285, "", kSortedDropDown, 96, 120, 80, 90},
    {ControlKind::Static, -1, "&Receive File", SS_LEFT, 12, 138, 80, 8},
    {ControlKind::Edit, 1246, "", kField, 96, 136, 80, 12},
    {ControlKind::Static, -1, "Network Message Class", SS_LEFT, 12, 154, 80, 8},
    {ControlKind::Edit, 1260, "", kField, 96, 152, 80, 12},
    {ControlKind::Static, -1, "&Acknowledgments", SS_LEFT, 12, 170, 80, 8},
    {ControlKind::ComboBox, 1264, "", kSortedDropDown, 96, 168, 80, 90},
    {ControlKind::Static, -1, "Destination &Verification", SS_LEFT, 12, 186, 80, 8},
    {ControlKind::ComboBox, 1287, "", kSortedDropDown, 96, 184, 80, 90},
    {ControlKind::Static, -1, "EDI Proc &Override", SS_LEFT, 192, 10, 80, 8},
    {ControlKind::ComboBox, 1253, "", kSortedDropDown, 276, 8, 80, 90},
    {ControlKind::Static, -1, "&Format Override", SS_LEFT, 192, 26, 80, 8},
    {ControlKind::ComboBox, 1254, "", kSortedDropDown, 276, 24, 80, 90},
    {ControlKind::Static, -1, "&EDI Options", SS_LEFT, 192, 42, 80, 8},
    {ControlKind::ComboBox, 1252, "", kSortedDropDown, 276, 40, 80, 90},
    {ControlKind::Static, -1, "&Priority", SS_LEFT, 192, 58, 80, 8},
    {ControlKind::ComboBox, 1882, "", kSortedDropDown, 276, 56, 80, 90},
    {ControlKind::Static, -1, "&Storage Format", SS_LEFT, 192, 74, 80, 8},
    {ControlKind::ComboBox, 1256, "", kSortedDropDown, 276, 72, 80, 90},
    {ControlKind::Static, -1, "&Commands File", SS_LEFT, 192, 90, 80, 8},
    {ControlKind::Edit, 1248, "", kField, 276, 88, 80, 12},
    {ControlKind::Static, -1, "Retention Period", SS_LEFT, 192, 106, 80, 8},
    {ControlKind::Edit, 1258, "", kField, 276, 104, 80, 12},
    {ControlKind::Static, -1, "Data &Timeout", SS_LEFT, 192, 122, 80, 8},
    {ControlKind::Edit, 1284, "", kField, 276, 120, 80, 12},
    {ControlKind::Static, -1, "Remote Stat&us Pgm", SS_LEFT, 192, 138, 80, 8},
    {ControlKind::ComboBox, 1250, "", kSortedDropList, 276, 136, 80, 90},
    {ControlKind::Static, -1, "Compression", SS_LEFT, 192, 154, 80, 8},
    {ControlKind::ComboBox, 1265, "", kDropDown, 276, 152, 80, 90},
    {ControlKind::Static, -1, "Alt Dial Num", SS_LEFT, 192, 170, 80, 8},
    {ControlKind::Edit, 1242, "", kField, 276, 168, 80, 12},
};
} // namespace

// The 12 rows on the left need 12 * 16 + 16 = 208 units; the right column has 11.
const DialogTemplate kProfMBPageDialog = {139, "General", WS_CHILD,        0, 0,        0,
                                          356, 208,       "MS Sans Serif", 8, kControls};
