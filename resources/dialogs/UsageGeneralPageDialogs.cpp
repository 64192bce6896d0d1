// Pages 178 and 298, "General" of a send and of a receive usage. Left: the map with what it fills in and the
// trading partners of both sides, markers left of the fields a new usage needs; right: the switches and the
// usage indicator, and on the receive page the application routing above them and the envelope profile and
// acknowledgment type below the partners.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// Used for the map's derived fields as well, so nothing in the style makes them read-only; any
// lock has to be applied at run time.
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// The owner draws the marker, and because it is disabled it reports no clicks. It can be shown,
// hidden or redrawn by its id.
constexpr DWORD kMarker = BS_OWNERDRAW | WS_DISABLED;
// The box flips its own state on a click, so a handler that toggles it again would undo the click.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// Used for the map name, whose entries keep the order in which they are added. Sort them before
// filling if an order is wanted.
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// Partner nicknames are sorted on insertion, so an entry's index can shift when later ones are
// added. Attach data to the index returned by the insertion, or look the entry up by text.
constexpr DWORD kSortedDropList = kDropList | CBS_SORT;
// Lets the user type an envelope profile or acknowledgment type that is not in the list.
constexpr DWORD kSortedDropDown = CBS_DROPDOWN | CBS_SORT | ES_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP;
// WS_GROUP starts the radio group. The buttons after it lack that style and so belong to it, which
// is what makes choosing one clear the others. Tab enters the group here, and the arrow keys move
// within it.
constexpr DWORD kFirstRadio = BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP;

// The receiving partner comes first and has the internal id; the sending partner has a nickname
// alone. Markers stand at x = 4 for the map and at x = 10 inside the partner boxes. The radio
// buttons have to stay together at the end of the list, since a control added after them without
// WS_GROUP would join their group. Their ids are 1537, 1538 and 2056, so the third cannot be
// computed from the first.
constexpr DialogControl kSendControls[] = {
    {ControlKind::Button, 1597, "BITBUT", kMarker, 4, 10, 6, 8},
    {ControlKind::Static, -1, "&Map Name", SS_LEFT, 12, 10, 64, 8},
    {ControlKind::ComboBox, 1529, "", kDropList, 78, 8, 96, 120},
    {ControlKind::Static, -1, "Data &Format Name", SS_LEFT, 12, 26, 64, 8},
    {ControlKind::Edit, 1530, "", kField, 78, 24, 96, 12},
    {ControlKind::GroupBox, -1, "&Receiving Trading Partner", 0, 6, 44, 172, 48},
    {ControlKind::Button, 1598, "BITBUT", kMarker, 10, 58, 6, 8},
    {ControlKind::Static, -1, "TP Nickname", SS_LEFT, 18, 58, 56, 8},
    {ControlKind::ComboBox, 1294, "", kSortedDropList, 78, 56, 96, 120},
    {ControlKind::Static, -1, "Internal Trading Partner ID", SS_LEFT, 18, 72, 56, 18},
    {ControlKind::Edit, 1531, "", kField, 78, 74, 96, 12},
    {ControlKind::GroupBox, -1, "&Sending Trading Partner", 0, 6, 96, 172, 30},
    {ControlKind::Button, 1599, "BITBUT", kMarker, 10, 110, 6, 8},
    {ControlKind::Static, -1, "TP Nickname", SS_LEFT, 18, 110, 56, 8},
    {ControlKind::ComboBox, 2192, "", kSortedDropList, 78, 108, 96, 120},
    {ControlKind::GroupBox, -1, "&Properties", 0, 184, 4, 172, 52},
    {ControlKind::Button, 1533, "Acknowledgment Expected", kCheck, 190, 16, 160, 10},
    {ControlKind::Button, 1534, "Log Application Data", kCheck, 190, 28, 160, 10},
    {ControlKind::Button, 1535, "Activate", kCheck, 190, 40, 160, 10},
    {ControlKind::GroupBox, -1, "&Usage Indicator", 0, 184, 60, 172, 24},
    {ControlKind::Button, 1537, "Test", kFirstRadio, 190, 70, 40, 10},
    {ControlKind::Button, 1538, "Production", BS_AUTORADIOBUTTON, 234, 70, 56, 10},
    {ControlKind::Button, 2056, "Information", BS_AUTORADIOBUTTON, 294, 70, 58, 10},
};

// The partner boxes swap roles against the send page: here the sending partner comes first and has
// the internal id. The routing box takes the top right, so properties and usage indicator repeat
// the send page's layout 96 units lower: 4 becomes 100, 16 becomes 112, 70 becomes 166. The first
// check box has a different meaning, group level FA instead of acknowledgment expected, so do not
// map the two pages onto each other by position.
constexpr DialogControl kReceiveControls[] = {
    {ControlKind::Button, 1600, "BITBUT", kMarker, 4, 10, 6, 8},
    {ControlKind::Static, -1, "&Map Name", SS_LEFT, 12, 10, 64, 8},
    {ControlKind::ComboBox, 1556, "", kDropList, 78, 8, 96, 120},
    {ControlKind::Static, -1, "&Transaction", SS_LEFT, 12, 26, 64, 8},
    {ControlKind::Edit, 1564, "", kField, 78, 24, 96, 12},
    {ControlKind::GroupBox, -1, "&Sending Trading Partner", 0, 6, 44, 172, 48},
    {ControlKind::Button, 1601, "BITBUT", kMarker, 10, 58, 6, 8},
    {ControlKind::Static, -1, "TP Nickname", SS_LEFT, 18, 58, 56, 8},
    {ControlKind::ComboBox, 1561, "", kSortedDropList, 78, 56, 96, 120},
    {ControlKind::Static, -1, "Internal Trading Partner ID", SS_LEFT, 18, 72, 56, 18},
    {ControlKind::Edit, 1559, "", kField, 78, 74, 96, 12},
    {ControlKind::GroupBox, -1, "&Receiving Trading Partner", 0, 6, 96, 172, 30},
    {ControlKind::Button, 1603, "BITBUT", kMarker, 10, 110, 6, 8},
    {ControlKind::Static, -1, "TP Nickname", SS_LEFT, 18, 110, 56, 8},
    {ControlKind::ComboBox, 1574, "", kSortedDropList, 78, 108, 96, 120},
    {ControlKind::Static, -1, "&Envelope Profile", SS_LEFT, 12, 136, 64, 8},
    {ControlKind::ComboBox, 1582, "", kSortedDropDown, 78, 134, 96, 120},
    {ControlKind::Static, -1, "Ac&knowledgment Type", SS_LEFT, 12, 150, 64, 18},
    {ControlKind::ComboBox, 1297, "", kSortedDropDown, 78, 152, 96, 90},
    {ControlKind::GroupBox, -1, "&Application Routing", 0, 184, 4, 172, 92},
    {ControlKind::Static, -1, "Sender", SS_LEFT, 190, 18, 60, 8},
    {ControlKind::Edit, 1575, "", kField, 252, 16, 98, 12},
    {ControlKind::Static, -1, "Receiver", SS_LEFT, 190, 34, 60, 8},
    {ControlKind::Edit, 1581, "", kField, 252, 32, 98, 12},
    {ControlKind::Static, -1, "Release", SS_LEFT, 190, 50, 60, 8},
    {ControlKind::Edit, 1580, "", kField, 252, 48, 50, 12},
    {ControlKind::Static, -1, "Version", SS_LEFT, 190, 66, 60, 8},
    {ControlKind::Edit, 1579, "", kField, 252, 64, 50, 12},
    {ControlKind::Static, -1, "Responsible Agency Code", SS_LEFT, 190, 78, 60, 16},
    {ControlKind::Edit, 1577, "", kField, 252, 80, 50, 12},
    {ControlKind::GroupBox, -1, "&Properties", 0, 184, 100, 172, 52},
    {ControlKind::Button, 1565, "Group level FA only", kCheck, 190, 112, 160, 10},
    {ControlKind::Button, 1566, "Log Application Data", kCheck, 190, 124, 160, 10},
    {ControlKind::Button, 1567, "Activate", kCheck, 190, 136, 160, 10},
    {ControlKind::GroupBox, -1, "&Usage Indicator", 0, 184, 156, 172, 24},
    {ControlKind::Button, 1572, "Test", kFirstRadio, 190, 166, 40, 10},
    {ControlKind::Button, 1573, "Production", BS_AUTORADIOBUTTON, 234, 166, 56, 10},
    {ControlKind::Button, 2057, "Information", BS_AUTORADIOBUTTON, 294, 166, 58, 10},
};
} // namespace

// The left column sets the height, since the sending partner's box ends at 96 + 30 = 126 and 6
// units of margin give 132. The right column ends earlier, at 84.
const DialogTemplate kSendUsageGeneralPageDialog = {
    178, "General", WS_CHILD, 0, 0, 0, 362, 132, "MS Sans Serif", 8, kSendControls};
// Here the right column is the longer one: the usage box ends at 156 + 24 = 180, and the margin
// makes 186. The width of 362 matches the send page, 184 + 172 + 6.
const DialogTemplate kRecUsageGeneralPageDialog = {
    298, "General", WS_CHILD, 0, 0, 0, 362, 186, "MS Sans Serif", 8, kReceiveControls};
