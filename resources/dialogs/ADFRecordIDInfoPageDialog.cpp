// Page 144, "General" of a record-ID info: its name and description, whether records are identified in
// raw data or are C&D records, and where a raw-data identifier stands.
#include "resources/dialogs/ADFGeneralPageControls.h"
#include "resources/dialogs/ClientDialogs.h"

namespace {
using namespace dialogs::adfgeneral;

// WS_GROUP on "Raw Data" opens the radio group and WS_GROUP on the "Position" label closes it, so
// the arrow keys stay between the two choices and checking one clears the other. A control
// inserted between them must not carry WS_GROUP. In "&C&&D Records" the single ampersand marks C
// as the access key and the double one shows as one ampersand.
constexpr DialogControl kControls[] = {
    {ControlKind::Button, 1656, "BITBUT", kMarker, 4, 8, 6, 8},
    {ControlKind::Static, -1, "&Record ID Info Name", SS_LEFT, 12, 9, 72, 8},
    {ControlKind::Edit, 1658, "", kField, 88, 7, 120, 12},
    {ControlKind::Static, -1, "&Description", SS_LEFT, 12, 25, 72, 8},
    {ControlKind::Edit, 1343, "", kField, 88, 23, 220, 12},
    {ControlKind::Button, 2151, "BITBUT", kMarker, 4, 44, 6, 8},
    {ControlKind::GroupBox, -1, "Application Record Type", 0, 12, 40, 140, 40},
    {ControlKind::Button, 2149, "Ra&w Data", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 20, 52, 60, 10},
    {ControlKind::Button, 2150, "&C&&D Records", BS_AUTORADIOBUTTON, 20, 64, 60, 10},
    {ControlKind::Button, 1501, "BITBUT", kMarker, 160, 46, 6, 8},
    {ControlKind::Static, -1, "&Position", SS_LEFT | WS_GROUP, 168, 47, 40, 8},
    {ControlKind::Edit, 1065, "", kField, 212, 45, 30, 12},
    {ControlKind::Button, 1829, "BITBUT", kMarker, 160, 62, 6, 8},
    {ControlKind::Static, -1, "&Length", SS_LEFT, 168, 63, 40, 8},
    {ControlKind::Edit, 1068, "", kField, 212, 61, 30, 12},
    {ControlKind::Button, 1833, "BITBUT", kMarker, 160, 86, 6, 8},
    {ControlKind::Static, -1, "Data &Type", SS_LEFT, 168, 87, 40, 8},
    {ControlKind::ComboBox, 1321, "", kCodeList, 212, 85, 40, 120},
    kWhereUsed,
};
} // namespace

// The data type list is given down to 85 + 120 = 205, beyond the page height of 142. That height
// covers the opened list, which Windows shows in a window of its own, so the page does not clip
// it.
const DialogTemplate kADFRecordIDInfoPageDialog = dialogs::adfgeneral::GeneralPageDialog(144, kControls);
