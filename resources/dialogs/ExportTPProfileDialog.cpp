// Dialog 117 "Export With Trading Partner Profile": the partner's referenced and associated types on the
// left, its three usage groups and what they refer to on the right, the select buttons and OK and Cancel
// below.
#include "resources/dialogs/ClientDialogs.h"
#include "resources/dialogs/ExportOptionStyles.h"

namespace {
using namespace exportoptionstyles;

// Sets the partner's own types on the left against three None/All/Select groups on the right. Each
// group starts at its None button, which has WS_GROUP, and the last one ends at Envelope Profiles.
// The ids of two groups interleave: Send Usages has 1693, 1696 and 1699, Rules has 1694, 1697 and
// 1700. A range from 1693 to 1699 therefore reaches into Rules, so the buttons must be set and
// read by their single ids. Select All takes the letter e because S belongs to Send Usages.
constexpr DialogControl kControls[] = {
    {ControlKind::GroupBox, -1, "&Referenced Types", 0, 7, 7, 200, 114},
    {ControlKind::Button, 1678, "Trading Partner Contacts", kCheck, 14, 19, 185, 10},
    {ControlKind::Button, 1894, "Network Profile", kCheck, 14, 31, 185, 10},
    {ControlKind::GroupBox, 1618, "&Network Profile Associated Type", 0, 21, 43, 179, 28},
    {ControlKind::Button, 1680, "Network Commands", kCheck, 28, 55, 165, 10},
    {ControlKind::Button, 1674, "Network Security Profiles", kCheck, 14, 76, 185, 10},
    {ControlKind::GroupBox, 1616, "Network Security &Profile Referenced Type", 0, 21, 88, 179, 28},
    {ControlKind::Button, 1102, "Network Security Exits", kCheck, 28, 100, 165, 10},
    {ControlKind::GroupBox, -1, "&Associated Types", 0, 7, 126, 200, 28},
    {ControlKind::Button, 1105, "Control Numbers", kCheck, 14, 138, 185, 10},
    {ControlKind::GroupBox, -1, "&Send Usages", 0, 214, 7, 150, 28},
    {ControlKind::Button, 1693, "None", kFirstRadio, 221, 19, 40, 10},
    {ControlKind::Button, 1696, "All", kRadio, 265, 19, 40, 10},
    {ControlKind::Button, 1699, "Select", kRadio, 309, 19, 45, 10},
    {ControlKind::GroupBox, -1, "Receive &Usages", 0, 214, 40, 150, 28},
    {ControlKind::Button, 1684, "None", kFirstRadio, 221, 52, 40, 10},
    {ControlKind::Button, 1686, "All", kRadio, 265, 52, 40, 10},
    {ControlKind::Button, 1688, "Select", kRadio, 309, 52, 45, 10},
    {ControlKind::GroupBox, -1, "Ru&les", 0, 214, 73, 150, 28},
    {ControlKind::Button, 1694, "None", kFirstRadio, 221, 85, 40, 10},
    {ControlKind::Button, 1697, "All", kRadio, 265, 85, 40, 10},
    {ControlKind::Button, 1700, "Select", kRadio, 309, 85, 45, 10},
    {ControlKind::GroupBox, 2440, "Usages/Rules Referenced &Types", 0, 214, 106, 150, 48},
    {ControlKind::Button, 2399, "Envelope Profiles", kCheck | WS_GROUP, 221, 118, 136, 10},
    {ControlKind::Button, 2398, "Translation Exits", kCheck, 221, 130, 136, 10},
    {ControlKind::Button, 2116, "S&elect All", kPush, 7, 166, 70, 14},
    {ControlKind::Button, 1832, "&Deselect All", kPush, 83, 166, 70, 14},
    {ControlKind::Button, IDOK, "OK", kOk, 258, 166, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", kPush, 314, 166, 50, 14},
};
} // namespace

// Both columns end at the same height, 126 + 28 on the left and 106 + 48 on the right, both 154. A
// change to one box therefore shows against the other column. The buttons follow at 166.
const DialogTemplate kExportTPProfileDialog = {
    117, "Export With Trading Partner Profile", kDialog, 0, 0, 0, 371, 187, "MS Sans Serif", 8, kControls};
