// Dialog 119 "Export With Continuous Receive Profile": the trading partner box with its referenced and
// associated types on the left and its usage groups on the right, then the activity log and the mailbox
// with the mailbox's referenced types, the select buttons and OK and Cancel.
#include "resources/dialogs/ClientDialogs.h"
#include "resources/dialogs/ExportOptionStyles.h"

namespace {
using namespace exportoptionstyles;

// Builds a two-column form in which indented group boxes show which choice a further choice
// depends on. The order of the entries carries meaning: a radio group runs from one WS_GROUP
// control to the next, so 2109, 1606 and 2424 each start a separate None/All/Select set. Envelope
// Profiles has WS_GROUP to end the last set; without it the arrow keys would run on from the Rules
// buttons into the check boxes. Captions repeat, so only ids tell controls apart: Network Profile
// is 1120 under the trading partner and 1112 under the mailbox.
constexpr DialogControl kControls[] = {
    {ControlKind::Button, 1104, "&Trading Partner Profile", kCheck, 7, 7, 120, 10},
    {ControlKind::GroupBox, 2441, "Trading &Partner Referenced Types", 0, 7, 20, 200, 118},
    {ControlKind::Button, 1120, "Network Profile", kCheck, 14, 32, 185, 10},
    {ControlKind::GroupBox, 1615, "&Network Profile Associated Type", 0, 21, 44, 179, 28},
    {ControlKind::Button, 1128, "Network Commands", kCheck, 28, 56, 165, 10},
    {ControlKind::Button, 1118, "Network Security Profile", kCheck, 14, 77, 185, 10},
    {ControlKind::GroupBox, 1612, "Network Security Profile Referenced T&ype", 0, 21, 89, 179, 28},
    {ControlKind::Button, 1125, "Network Security Exits", kCheck, 28, 101, 165, 10},
    {ControlKind::Button, 1123, "Trading Partner Contacts", kCheck, 14, 122, 185, 10},
    {ControlKind::GroupBox, 2442, "Trading Partner Ass&ociated Types", 0, 7, 143, 200, 28},
    {ControlKind::Button, 1132, "Control Numbers", kCheck, 14, 155, 185, 10},
    {ControlKind::GroupBox, 2444, "&Send Usages", 0, 214, 20, 170, 28},
    {ControlKind::Button, 2109, "None", kFirstRadio, 221, 32, 40, 10},
    {ControlKind::Button, 2110, "All", kRadio, 266, 32, 40, 10},
    {ControlKind::Button, 2111, "Select", kRadio, 311, 32, 50, 10},
    {ControlKind::GroupBox, 2445, "Receive &Usages", 0, 214, 53, 170, 28},
    {ControlKind::Button, 1606, "None", kFirstRadio, 221, 65, 40, 10},
    {ControlKind::Button, 1607, "All", kRadio, 266, 65, 40, 10},
    {ControlKind::Button, 1608, "Select", kRadio, 311, 65, 50, 10},
    {ControlKind::GroupBox, 2446, "Ru&les", 0, 214, 86, 170, 28},
    {ControlKind::Button, 2424, "None", kFirstRadio, 221, 98, 40, 10},
    {ControlKind::Button, 2425, "All", kRadio, 266, 98, 40, 10},
    {ControlKind::Button, 2426, "Select", kRadio, 311, 98, 50, 10},
    {ControlKind::GroupBox, 2440, "Usages/Rules Referenced &Types", 0, 214, 119, 170, 52},
    {ControlKind::Button, 2429, "Envelope Profiles", kCheck | WS_GROUP, 221, 131, 155, 10},
    {ControlKind::Button, 2428, "Translation Exits", kCheck, 221, 143, 155, 10},
    {ControlKind::Button, 1698, "&Activity Log Profile", kCheck, 7, 180, 120, 10},
    {ControlKind::Button, 1101, "&Mailbox Profile", kCheck, 7, 195, 120, 10},
    {ControlKind::GroupBox, 2443, "Mail&box Referenced Types ", 0, 7, 208, 200, 73},
    {ControlKind::Button, 1112, "Network Profile", kCheck, 14, 220, 185, 10},
    {ControlKind::GroupBox, 1617, "Network Profile &Referenced Type", 0, 21, 232, 179, 28},
    {ControlKind::Button, 1130, "Network Commands", kCheck, 28, 244, 165, 10},
    {ControlKind::Button, 1114, "Remote Status Program", kCheck, 14, 265, 185, 10},
    {ControlKind::Button, 2115, "S&elect All", kPush, 214, 208, 80, 14},
    {ControlKind::Button, 2114, "&Deselect All", kPush, 304, 208, 80, 14},
    {ControlKind::Button, IDOK, "OK", kOk, 278, 267, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", kPush, 334, 267, 50, 14},
};
} // namespace

// The size follows from the controls plus a margin of 7: the right column ends at 214 + 170 = 384,
// giving 391, and the mailbox box ends at 208 + 73 = 281, giving 288. A control moved past those
// edges needs a larger template. Cancel ends on the same two edges, at 334 + 50 and 267 + 14.
const DialogTemplate kExportContRecvProfileDialog = {
    119, "Export With Continuous Receive Profile", kDialog, 0, 0, 0, 391, 288, "MS Sans Serif", 8, kControls};
