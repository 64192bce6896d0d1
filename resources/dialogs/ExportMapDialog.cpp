// Dialog 111 "Export With Map": referenced, associated and usage choices on the left, the trading partner
// profiles' own choices on the right, the select buttons and OK and Cancel below.
#include "resources/dialogs/ClientDialogs.h"
#include "resources/dialogs/ExportOptionStyles.h"

namespace {
using namespace exportoptionstyles;

// Arranges the map's choices on the left and the trading partner choices on the right, above a
// shared button row. The left boxes grow by 12 for each row on a base of 16, so five referenced
// types give 16 + 5 * 12 = 76. Trading Partner Profiles carries WS_GROUP because it is the first
// check box after the radio buttons; if another is put before it, the flag must move there. The
// boxes with id -1 cannot be told apart by id, while those with a real id can be found singly.
constexpr DialogControl kControls[] = {
    {ControlKind::GroupBox, -1, "&Referenced Types", 0, 7, 7, 175, 76},
    {ControlKind::Button, 1029, "Source and Target Document Definitions", kCheck, 14, 19, 163, 10},
    {ControlKind::Button, 1027, "Global Variables", kCheck, 14, 31, 163, 10},
    {ControlKind::Button, 1024, "Code Lists", kCheck, 14, 43, 163, 10},
    {ControlKind::Button, 1031, "Translation Tables", kCheck, 14, 55, 163, 10},
    {ControlKind::Button, 1026, "Field Exits", kCheck, 14, 67, 163, 10},
    {ControlKind::GroupBox, -1, "&Associated Types", 0, 7, 88, 175, 28},
    {ControlKind::Button, 1035, "Control String", kCheck, 14, 100, 163, 10},
    {ControlKind::GroupBox, -1, "&Usages/Rules", 0, 7, 121, 175, 28},
    {ControlKind::Button, 1085, "None", kFirstRadio, 14, 133, 45, 10},
    {ControlKind::Button, 1088, "All", kRadio, 64, 133, 45, 10},
    {ControlKind::Button, 1091, "Select", kRadio, 114, 133, 50, 10},
    {ControlKind::GroupBox, 2440, "Usages/Rules Referenced &Types", 0, 7, 154, 175, 52},
    {ControlKind::Button, 1037, "Trading Partner Profiles", kCheck | WS_GROUP, 14, 166, 163, 10},
    {ControlKind::Button, 1028, "Translation Exits", kCheck, 14, 178, 163, 10},
    {ControlKind::Button, 1825, "Envelope Profiles", kCheck, 14, 190, 163, 10},
    {ControlKind::GroupBox, 1784, "Trading Partner Referenced T&ypes", 0, 189, 7, 200, 114},
    {ControlKind::Button, 1725, "Trading Partner Contacts ", kCheck, 196, 19, 185, 10},
    {ControlKind::Button, 1715, "Network Profile ", kCheck, 196, 31, 185, 10},
    {ControlKind::GroupBox, 1721, "&Network Profile Associated Type", 0, 203, 43, 179, 28},
    {ControlKind::Button, 1717, "Network Commands", kCheck, 210, 55, 165, 10},
    {ControlKind::Button, 1722, "Network Security Profiles ", kCheck, 196, 76, 185, 10},
    {ControlKind::GroupBox, 1718, "Network Security &Profile Referenced Type", 0, 203, 88, 179, 28},
    {ControlKind::Button, 1719, "Network Security Exits", kCheck, 210, 100, 165, 10},
    {ControlKind::GroupBox, 1785, "Trad&ing Partner Associated Types", 0, 189, 126, 200, 28},
    {ControlKind::Button, 1727, "Control Numbers", kCheck, 196, 138, 185, 10},
    {ControlKind::Button, 2113, "&Select All", kPush, 7, 213, 70, 14},
    {ControlKind::Button, 1831, "&Deselect All", kPush, 83, 213, 70, 14},
    {ControlKind::Button, IDOK, "OK", kOk, 283, 213, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", kPush, 339, 213, 50, 14},
};
} // namespace

// The left column ends at 154 + 52 = 206 and the buttons start at 213, so another row of 12 means
// moving the button row and raising the height, now 213 + 14 + 7 = 234. The width is 189 + 200 + 7
// = 396.
const DialogTemplate kExportMapDialog = {111, "Export With Map", kDialog, 0,        0, 0, 396,
                                         234, "MS Sans Serif",   8,       kControls};
