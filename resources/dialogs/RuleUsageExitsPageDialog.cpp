// Page 436, "Exit Routines" of a map rule: the inbound group (pre-translation exit and its four key names)
// beside the outbound group (post-translation exit and its four key names), each label above its field.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// Two mirrored groups of fields are laid out as constant data for one child page, with the styles
// shared through two constants. Both groups carry the same key captions, so only the control ids
// tell an inbound field from its outbound twin. Ids are unique within a page only: 2365 is an edit
// field here and a marker button on page 432.
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// CBS_DROPDOWNLIST allows a choice from the list but no typed name; the height of 90 given to such
// a box includes its opened list.
constexpr DWORD kSortedDropList = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;

// The outbound column is the inbound one moved right by 178, as in 12 + 178 = 190, so a shifted
// row has to move in both. All inbound entries come first, so that Tab runs down one group before
// it enters the other.
constexpr DialogControl kControls[] = {
    {ControlKind::GroupBox, -1, "&Inbound", 0, 6, 4, 172, 150},
    {ControlKind::Static, -1, "Pre Translation Exit Routine", SS_LEFT, 12, 18, 160, 8},
    {ControlKind::ComboBox, 2364, "", kSortedDropList, 12, 28, 80, 90},
    {ControlKind::Static, -1, "Group Encryption Key ", SS_LEFT, 12, 46, 160, 8},
    {ControlKind::Edit, 2365, "", kField, 12, 56, 120, 12},
    {ControlKind::Static, -1, "Group Authentication Key ", SS_LEFT, 12, 72, 160, 8},
    {ControlKind::Edit, 2366, "", kField, 12, 82, 120, 12},
    {ControlKind::Static, -1, "Transaction Encryption Key", SS_LEFT, 12, 98, 160, 8},
    {ControlKind::Edit, 2367, "", kField, 12, 108, 120, 12},
    {ControlKind::Static, -1, "Transaction Authentication Key", SS_LEFT, 12, 124, 160, 8},
    {ControlKind::Edit, 2368, "", kField, 12, 134, 120, 12},
    {ControlKind::GroupBox, -1, "Outbound", 0, 184, 4, 172, 150},
    {ControlKind::Static, -1, "Post Translation Exit Routine", SS_LEFT, 190, 18, 160, 8},
    {ControlKind::ComboBox, 1296, "", kSortedDropList, 190, 28, 80, 90},
    {ControlKind::Static, -1, "Group Encryption Key ", SS_LEFT, 190, 46, 160, 8},
    {ControlKind::Edit, 1548, "", kField, 190, 56, 120, 12},
    {ControlKind::Static, -1, "Group Authentication Key ", SS_LEFT, 190, 72, 160, 8},
    {ControlKind::Edit, 1550, "", kField, 190, 82, 120, 12},
    {ControlKind::Static, -1, "Transaction Encryption Key", SS_LEFT, 190, 98, 160, 8},
    {ControlKind::Edit, 1552, "", kField, 190, 108, 120, 12},
    {ControlKind::Static, -1, "Transaction Authentication Key", SS_LEFT, 190, 124, 160, 8},
    {ControlKind::Edit, 1554, "", kField, 190, 134, 120, 12},
};
} // namespace

// The right group and a margin give the width, 184 + 172 + 6 = 362; the height is 4 + 150 + 6 =
// 160.
const DialogTemplate kRuleUsageExitsPageDialog = {436, "Exit Routines", WS_CHILD, 0,        0, 0, 362,
                                                  160, "MS Sans Serif", 8,        kControls};
