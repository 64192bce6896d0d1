// Page 264, "General" of a data format: its dictionary, record-ID info and name (the key, each with its
// marker), its record delimiter and comma-delimited fields, code page, description and file or queue.
#include "resources/dialogs/ADFGeneralPageControls.h"
#include "resources/dialogs/ClientDialogs.h"

namespace {
using namespace dialogs::adfgeneral;

// The dictionary row is written out instead of taken from the shared constants because the entry
// column starts at 84 here, not 80; its ids 1349 and 1341 must stay the same as theirs. The code
// page alone uses CBS_DROPDOWN, so a value outside its list can be typed. Id 1660 is a check box
// here and a drop-down list on page 321.
constexpr DialogControl kControls[] = {
    {ControlKind::Button, 1349, "BITBUT", kMarker, 4, 8, 6, 8},
    {ControlKind::Static, -1, "&Dictionary Name", SS_LEFT, 12, 9, 68, 8},
    {ControlKind::ComboBox, 1341, "", kNameList, 84, 7, 120, 90},
    {ControlKind::Button, 1656, "BITBUT", kMarker, 4, 24, 6, 8},
    {ControlKind::Static, -1, "Record ID &Info", SS_LEFT, 12, 25, 68, 8},
    {ControlKind::ComboBox, 1658, "", kNameList, 84, 23, 120, 90},
    {ControlKind::Button, 1660, "&Comma Delimited Fields", kCheck, 212, 24, 100, 10},
    {ControlKind::Static, -1, "&Record Delimiter", SS_LEFT, 12, 41, 68, 8},
    {ControlKind::ComboBox, 1661, "", kCodeList, 84, 39, 120, 60},
    {ControlKind::Static, -1, "Code &Page", SS_LEFT, 212, 41, 36, 8},
    {ControlKind::ComboBox, 2325, "", CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, 250, 39, 60, 60},
    {ControlKind::Button, 1071, "BITBUT", kMarker, 4, 56, 6, 8},
    {ControlKind::Static, -1, "Data Format &Name", SS_LEFT, 12, 57, 68, 8},
    {ControlKind::Edit, 1364, "", kField, 84, 55, 80, 12},
    {ControlKind::Static, -1, "Descri&ption", SS_LEFT, 12, 73, 68, 8},
    {ControlKind::Edit, 1343, "", kField, 84, 71, 226, 12},
    {ControlKind::Static, -1, "File/Queue Name", SS_LEFT, 12, 89, 68, 8},
    {ControlKind::Edit, 1072, "", kField, 84, 87, 80, 12},
    {ControlKind::Static, -1, "File/Queue Type", SS_LEFT, 12, 105, 68, 8},
    {ControlKind::ComboBox, 1319, "", kCodeList, 84, 103, 40, 90},
    kWhereUsed,
};
} // namespace

// Title, font and size come from GeneralPageDialog, so a change to kWidth or kHeight resizes the
// other pages that use them too. The widest row here ends at 212 + 100 = 312 of 317 units, and
// Where Used ends at 122 + 14 = 136 of 142.
const DialogTemplate kADFHeaderGeneralPageDialog = dialogs::adfgeneral::GeneralPageDialog(264, kControls);
