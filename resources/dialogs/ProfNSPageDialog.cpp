// Page 133, "General" of a network security profile: its fields in two columns, each with its label, and the
// marker beside its key.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// Defines page 133, which sets how a network security profile protects and packs its data: who
// sends and receives, the types and codes to use, and the programs that carry out the work. Types
// are mostly on the left and the programs on the right, but they are separate controls and nothing
// in this layout ties a type to its program. The constant table feeds the template, which is the
// one name offered to other files.
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kMarker = BS_OWNERDRAW | WS_DISABLED;
// All eight lists are closed, so a program or type that is not in its list cannot be entered.
constexpr DWORD kSortedDropList = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;

// Encryption, authentication and filtering each have a type list and a program list, but in
// different row orders: Encryption Type is at y 88 on the left and its program at y 8 on the
// right. Match them by label and ID, not by row.
constexpr DialogControl kControls[] = {
    {ControlKind::Button, 1119, "BITBUT", kMarker, 4, 10, 6, 8},
    {ControlKind::Static, -1, "&Security ID", SS_LEFT, 12, 10, 80, 8},
    {ControlKind::Edit, 1131, "", kField, 96, 8, 80, 12},
    {ControlKind::Static, -1, "&Originator", SS_LEFT, 12, 26, 80, 8},
    {ControlKind::Edit, 1290, "", kField, 96, 24, 80, 12},
    {ControlKind::Static, -1, "&Recipient", SS_LEFT, 12, 42, 80, 8},
    {ControlKind::Edit, 1323, "", kField, 96, 40, 80, 12},
    {ControlKind::Static, -1, "Authentication T&ype", SS_LEFT, 12, 58, 80, 8},
    {ControlKind::ComboBox, 1129, "", kSortedDropList, 96, 56, 80, 90},
    {ControlKind::Static, -1, "Authentication Co&de", SS_LEFT, 12, 74, 80, 8},
    {ControlKind::ComboBox, 1140, "", kSortedDropList, 96, 72, 80, 90},
    {ControlKind::Static, -1, "Encr&yption Type", SS_LEFT, 12, 90, 80, 8},
    {ControlKind::ComboBox, 1291, "", kSortedDropList, 96, 88, 80, 90},
    {ControlKind::Static, -1, "Fi&ltering Type", SS_LEFT, 12, 106, 80, 8},
    {ControlKind::ComboBox, 1135, "", kSortedDropList, 96, 104, 80, 90},
    {ControlKind::Static, -1, "&Encryption Program", SS_LEFT, 192, 10, 80, 8},
    {ControlKind::ComboBox, 1292, "", kSortedDropList, 276, 8, 80, 90},
    {ControlKind::Static, -1, "Authentication &Program", SS_LEFT, 192, 26, 80, 8},
    {ControlKind::ComboBox, 1144, "", kSortedDropList, 276, 24, 80, 90},
    {ControlKind::Static, -1, "Co&mpression Program", SS_LEFT, 192, 42, 80, 8},
    {ControlKind::ComboBox, 1153, "", kSortedDropList, 276, 40, 80, 90},
    {ControlKind::Static, -1, "&Filtering Program", SS_LEFT, 192, 58, 80, 8},
    {ControlKind::ComboBox, 1293, "", kSortedDropList, 276, 56, 80, 90},
    {ControlKind::Static, -1, "&Buffer Size", SS_LEFT, 192, 74, 80, 8},
    {ControlKind::Edit, 1155, "", kField, 276, 72, 80, 12},
    {ControlKind::Static, -1, "&Description", SS_LEFT, 192, 90, 80, 8},
    {ControlKind::Edit, 1045, "", kField, 276, 88, 80, 12},
};
} // namespace

// The left column's 7 rows decide the height, 7 * 16 + 16 = 128; the right one has 6.
const DialogTemplate kProfNSPageDialog = {133, "General", WS_CHILD,        0, 0,        0,
                                          356, 128,       "MS Sans Serif", 8, kControls};
