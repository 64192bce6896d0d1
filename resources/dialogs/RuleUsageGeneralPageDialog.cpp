// Page 432, "General" of a map rule: the map with its dictionary and document, the description and the usage
// indicator on the left, the association (process or trading partners) below; the properties, the output
// file and the acknowledgment type on the right. Markers stand left of the fields the rule needs.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// One child page is described as data: the style constants name the kinds of field, kControls
// places them in two columns, and kRuleUsageGeneralPageDialog adds title, size and font. The order
// of the entries matters as much as their positions, since it sets the Tab order, the target of
// each label's mnemonic and the extent of each radio group. The markers are separate controls with
// their own ids, so each can be drawn apart from the field it stands beside.
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// BS_OWNERDRAW leaves the painting to the parent window, and WS_DISABLED keeps the marker from
// taking clicks or the focus.
constexpr DWORD kMarker = BS_OWNERDRAW | WS_DISABLED;
// The automatic style toggles the check on a click without any handler.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// Without CBS_SORT the entries stay in the order they are added; the map list uses this form.
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kSortedDropList = kDropList | CBS_SORT;
// CBS_DROPDOWN also accepts typed text, unlike the two list styles above; without CBS_AUTOHSCROLL
// the typing stops at the width of the box.
constexpr DWORD kSortedDropDown = CBS_DROPDOWN | CBS_SORT | WS_VSCROLL | WS_TABSTOP;

// WS_GROUP opens a radio group that lasts until the next control with that style: Test opens one
// that also holds Production and Information, and Process ends it. Process and Trading Partners
// each open a group of their own, with the process field between them, so the automatic style does
// not clear one when the other is chosen.
constexpr DialogControl kControls[] = {
    {ControlKind::Button, 2359, "BITBUT", kMarker, 4, 10, 6, 8},
    {ControlKind::Static, -1, "&Map Name", SS_LEFT, 12, 10, 64, 8},
    {ControlKind::ComboBox, 2348, "", kDropList, 78, 8, 96, 90},
    {ControlKind::Static, -1, "Dictionary Name", SS_LEFT, 12, 26, 64, 8},
    {ControlKind::Edit, 2349, "", kField, 78, 24, 96, 12},
    {ControlKind::Static, -1, "Document Name", SS_LEFT, 12, 42, 64, 8},
    {ControlKind::Edit, 2350, "", kField, 78, 40, 96, 12},
    {ControlKind::Static, -1, "Des&cription", SS_LEFT, 12, 58, 64, 8},
    {ControlKind::Edit, 2388, "", kField, 78, 56, 96, 12},
    {ControlKind::GroupBox, -1, "&Usage Indicator", 0, 6, 74, 172, 24},
    {ControlKind::Button, 2356, "Test", BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 12, 84, 40, 10},
    {ControlKind::Button, 2357, "Production", BS_AUTORADIOBUTTON, 56, 84, 56, 10},
    {ControlKind::Button, 2358, "Information", BS_AUTORADIOBUTTON, 116, 84, 58, 10},
    {ControlKind::GroupBox, -1, "&Associated With", 0, 6, 102, 172, 90},
    {ControlKind::Button, 2407, "Process", BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 12, 114, 60, 10},
    {ControlKind::Button, 2365, "BITBUT", kMarker, 14, 130, 6, 8},
    {ControlKind::Static, -1, "Process ID", SS_LEFT, 22, 130, 50, 8},
    {ControlKind::Edit, 2389, "", kField | WS_GROUP, 78, 128, 96, 12},
    {ControlKind::Button, 2409, "Trading Partners", BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 12, 144, 80,
     10},
    {ControlKind::Button, 2360, "BITBUT", kMarker, 14, 158, 6, 8},
    {ControlKind::Static, -1, "Receiving", SS_LEFT, 22, 158, 50, 8},
    {ControlKind::ComboBox, 2351, "", kSortedDropList | WS_GROUP, 78, 156, 96, 90},
    {ControlKind::Button, 2361, "BITBUT", kMarker, 14, 176, 6, 8},
    {ControlKind::Static, -1, "Sending", SS_LEFT, 22, 176, 50, 8},
    {ControlKind::ComboBox, 2352, "", kSortedDropList, 78, 174, 96, 90},
    {ControlKind::GroupBox, -1, "&Properties", 0, 184, 4, 172, 72},
    {ControlKind::Button, 2353, "Acknowledgment Expected", kCheck, 190, 16, 160, 10},
    {ControlKind::Button, 2354, "Log Inbound Application Data", kCheck, 190, 28, 160, 10},
    {ControlKind::Button, 2363, "Log Outbound Application Data", kCheck, 190, 40, 160, 10},
    {ControlKind::Button, 2355, "Activate", kCheck, 190, 52, 160, 10},
    {ControlKind::Button, 2391, "Group level FA only", kCheck, 190, 64, 160, 10},
    {ControlKind::GroupBox, -1, "&Output File", 0, 184, 80, 172, 44},
    {ControlKind::Static, -1, "Name", SS_LEFT, 190, 94, 40, 8},
    {ControlKind::Edit, 2383, "", kField, 232, 92, 118, 12},
    {ControlKind::Static, -1, "Type", SS_LEFT, 190, 110, 40, 8},
    {ControlKind::ComboBox, 2384, "", kSortedDropList, 232, 108, 50, 90},
    {ControlKind::Static, -1, "Ac&knowledgment Type", SS_LEFT, 190, 132, 80, 8},
    {ControlKind::ComboBox, 2422, "", kSortedDropDown, 272, 130, 78, 90},
};
} // namespace

// The width of 362 equals that of page 436, and the height ends below the association group: 102 +
// 90 + 6 = 198.
const DialogTemplate kRuleUsageGeneralPageDialog = {432, "General", WS_CHILD,        0, 0,        0,
                                                    362, 198,       "MS Sans Serif", 8, kControls};
