// Dialog 113 "Export With Control String": referenced types and the usage choices on the left, the trading
// partner profiles' own choices on the right, the select buttons and OK and Cancel below.
#include "resources/dialogs/ClientDialogs.h"
#include "resources/dialogs/ExportOptionStyles.h"

namespace {
using namespace exportoptionstyles;

// Puts the object's own choices in the left column and those that concern its trading partners in
// the right one, with one row of buttons under both. The usage ids do not follow the screen order:
// None is 2219, All 2095 and Select 2097. A range from 2095 to 2219 would also take in Code Lists
// (2099), Select All (2112) and Translation Exits (2213), so the three radio buttons have to be
// addressed one by one. WS_GROUP on Envelope Profiles closes their group.
constexpr DialogControl kControls[] = {
    {ControlKind::GroupBox, -1, "&Referenced Types", 0, 7, 7, 150, 64},
    {ControlKind::Button, 2099, "Code Lists", kCheck, 14, 19, 136, 10},
    {ControlKind::Button, 2087, "Field Exits", kCheck, 14, 31, 136, 10},
    {ControlKind::Button, 2088, "Global Variables", kCheck, 14, 43, 136, 10},
    {ControlKind::Button, 1640, "Translation Tables", kCheck, 14, 55, 136, 10},
    {ControlKind::GroupBox, -1, "&Usages/Rules", 0, 7, 76, 150, 28},
    {ControlKind::Button, 2219, "None", kFirstRadio, 14, 88, 40, 10},
    {ControlKind::Button, 2095, "All", kRadio, 58, 88, 40, 10},
    {ControlKind::Button, 2097, "Select", kRadio, 102, 88, 45, 10},
    {ControlKind::GroupBox, 2440, "Usages/Rules Referenced &Types", 0, 7, 109, 150, 52},
    {ControlKind::Button, 2396, "Envelope Profiles", kCheck | WS_GROUP, 14, 121, 136, 10},
    {ControlKind::Button, 2213, "Translation Exits", kCheck, 14, 133, 136, 10},
    {ControlKind::Button, 2085, "Trading Partner Profiles", kCheck, 14, 145, 136, 10},
    {ControlKind::GroupBox, 1784, "Trading Partner Referenced T&ypes", 0, 164, 7, 200, 114},
    {ControlKind::Button, 1892, "Trading Partner Contacts", kCheck, 171, 19, 185, 10},
    {ControlKind::Button, 2089, "Network Profile", kCheck, 171, 31, 185, 10},
    {ControlKind::GroupBox, 1721, "&Network Profile Associated Type", 0, 178, 43, 179, 28},
    {ControlKind::Button, 1886, "Network Commands", kCheck, 185, 55, 165, 10},
    {ControlKind::Button, 2092, "Network Security Profiles", kCheck, 171, 76, 185, 10},
    {ControlKind::GroupBox, 1718, "Network Security &Profile Referenced Type", 0, 178, 88, 179, 28},
    {ControlKind::Button, 1888, "Network Security Exits", kCheck, 185, 100, 165, 10},
    {ControlKind::GroupBox, 1785, "Trad&ing Partner Associated Types", 0, 164, 126, 200, 28},
    {ControlKind::Button, 1895, "Control Numbers", kCheck, 171, 138, 185, 10},
    {ControlKind::Button, 2112, "&Select All", kPush, 7, 170, 70, 14},
    {ControlKind::Button, 1827, "&Deselect All", kPush, 83, 170, 70, 14},
    {ControlKind::Button, IDOK, "OK", kOk, 258, 170, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", kPush, 314, 170, 50, 14},
};
} // namespace

// The right column sets the width, 164 + 200 + 7 = 371, and the button row sets the height, 170 +
// 14 + 7 = 191. The left column is the longer one, ending at 109 + 52 = 161, so a further row
// there would run into the buttons at 170.
const DialogTemplate kExportControlStringDialog = {
    113, "Export With Control String", kDialog, 0, 0, 0, 371, 191, "MS Sans Serif", 8, kControls};
