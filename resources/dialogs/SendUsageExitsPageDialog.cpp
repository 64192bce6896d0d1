// Page 179, "Exit Routines" of a send usage: the post-translation exit routine and the four key names, each
// with its label.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// A single column of labelled fields is laid out as constant data for one child page.
// ES_AUTOHSCROLL lets a key name run longer than its visible box.
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// The routine can be picked but not typed, and the list is kept in text order.
constexpr DWORD kSortedDropList = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;

// Each label has a different mnemonic (P, G, A, T, K) and stands directly before its field, so a
// new row needs a letter that is still free.
constexpr DialogControl kControls[] = {
    {ControlKind::Static, -1, "&Post Translation Exit Routine", SS_LEFT, 12, 10, 120, 8},
    {ControlKind::ComboBox, 1295, "", kSortedDropList, 136, 8, 80, 90},
    {ControlKind::Static, -1, "&Group Encryption Key ", SS_LEFT, 12, 30, 120, 8},
    {ControlKind::Edit, 1540, "", kField, 136, 28, 100, 12},
    {ControlKind::Static, -1, "Group &Authentication Key ", SS_LEFT, 12, 48, 120, 8},
    {ControlKind::Edit, 1542, "", kField, 136, 46, 100, 12},
    {ControlKind::Static, -1, "&Transaction Encryption Key", SS_LEFT, 12, 66, 120, 8},
    {ControlKind::Edit, 1544, "", kField, 136, 64, 100, 12},
    {ControlKind::Static, -1, "Transaction Authentication &Key", SS_LEFT, 12, 84, 120, 8},
    {ControlKind::Edit, 1546, "", kField, 136, 82, 100, 12},
};
} // namespace

const DialogTemplate kSendUsageExitsPageDialog = {179, "Exit Routines", WS_CHILD, 0,        0, 0, 356,
                                                  128, "MS Sans Serif", 8,        kControls};
