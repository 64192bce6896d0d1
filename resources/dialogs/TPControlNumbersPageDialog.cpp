// Page 217, "General" of a control-numbers record: the partner nickname under the sender, the receiver's
// qualifier and ID, the transaction, and the interchange, group and transaction control numbers.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// There is no ES_NUMBER here, so the interchange number's edit accepts letters too, and a check
// for digits belongs in the code that reads it.
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// The nickname can be chosen but not typed.
constexpr DWORD kSortedList = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;
// CBS_DROPDOWN adds an edit part to the list, so the group and transaction entries may hold text
// that is not in the list. Read the window text, not the selected index, which is -1 for typed
// text without a selection.
constexpr DWORD kSortedMasks = CBS_DROPDOWN | CBS_SORT | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP;

// The receiver's group box has an id, 2064, so code can reach it; the other two boxes have -1. Two
// captions read "Transaction": 1806 is the transaction itself and takes T, while 1314 is its
// control number and takes A. Keep the letters distinct, or the shortcut just cycles between the
// controls that share it.
constexpr DialogControl kControls[] = {
    {ControlKind::GroupBox, -1, "Sender Attributes", 0, 4, 4, 319, 30},
    {ControlKind::Button, 1389, "BITBUT", BS_OWNERDRAW | WS_DISABLED, 10, 18, 6, 8},
    {ControlKind::Static, -1, "TP &Nickname", SS_LEFT, 18, 18, 50, 8},
    {ControlKind::ComboBox, 1385, "", kSortedList, 72, 16, 90, 120},
    {ControlKind::GroupBox, 2064, "Receiver Attributes", 0, 4, 38, 319, 30},
    {ControlKind::Static, -1, "&Qualifier", SS_LEFT, 18, 52, 50, 8},
    {ControlKind::Edit, 1783, "", kField, 72, 50, 40, 12},
    {ControlKind::Static, -1, "I&D", SS_LEFT, 124, 52, 20, 8},
    {ControlKind::Edit, 1782, "", kField, 148, 50, 160, 12},
    {ControlKind::Static, -1, "&Transaction", SS_LEFT, 18, 78, 50, 8},
    {ControlKind::Edit, 1806, "", kField, 72, 76, 60, 12},
    {ControlKind::GroupBox, -1, "Control Numbers", 0, 4, 96, 319, 48},
    {ControlKind::Static, -1, "Interc&hange", SS_LEFT, 18, 110, 50, 8},
    {ControlKind::Edit, 1387, "", kField, 72, 108, 60, 12},
    {ControlKind::Static, -1, "&Group", SS_LEFT, 18, 127, 50, 8},
    {ControlKind::ComboBox, 1388, "", kSortedMasks, 72, 125, 60, 100},
    {ControlKind::Static, -1, "Tr&ansaction", SS_LEFT, 160, 127, 50, 8},
    {ControlKind::ComboBox, 1314, "", kSortedMasks, 214, 125, 60, 100},
};
} // namespace

// The lower group box sets the height: 96 + 48 + 6 = 150.
const DialogTemplate kTPControlNumbersPageDialog = {217, "General", WS_CHILD,        0, 0,        0,
                                                    327, 150,       "MS Sans Serif", 8, kControls};
