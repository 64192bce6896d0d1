// Pages 182, 300 and 434, "VL Options" of a send usage, a receive usage and a map rule: the validation and
// acceptable error levels and the validation tables on the left, the checking and numbering switches on the
// right; the receive page starts with its pre-translation exit, the map rule page has an inbound and an
// outbound column for the levels and tables.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// An auto check box flips its own mark on a click, so the page only has to set the state when it
// loads and read it back when it saves.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// CBS_SORT orders the entries as text, whatever order they are added in, so "10" would come before
// "2". An entry's index therefore says nothing about when it was added; find a selection by its
// text or by the index the list returns on adding.
constexpr DWORD kSortedDropList = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;

// Each label stands directly before its combo box because Windows passes a static's mnemonic on to
// the next control that can take the focus; a control put between them would get the focus
// instead. The last number of a combo box is its height with the list dropped down, 60 for the
// levels and 120 for the tables, not that of the closed field. Rows are 18 units apart, with the
// box 2 above its label: 10 and 8, then 28 and 26.
constexpr DialogControl kSendControls[] = {
    {ControlKind::Static, -1, "&Validation Level", SS_LEFT, 12, 10, 130, 8},
    {ControlKind::ComboBox, 1296, "", kSortedDropList, 146, 8, 30, 60},
    {ControlKind::Static, -1, "Acceptable &Error Level", SS_LEFT, 12, 28, 130, 8},
    {ControlKind::ComboBox, 1555, "", kSortedDropList, 146, 26, 30, 60},
    {ControlKind::Static, -1, "&Alphanumeric Data Validation Table", SS_LEFT, 12, 46, 130, 8},
    {ControlKind::ComboBox, 2049, "", kSortedDropList, 146, 44, 70, 120},
    {ControlKind::Static, -1, "Character &Data Validation Table", SS_LEFT, 12, 64, 130, 8},
    {ControlKind::ComboBox, 2050, "", kSortedDropList, 146, 62, 70, 120},
    {ControlKind::Button, 1553, "Enforce Record &Hierarchy", kCheck, 228, 10, 126, 10},
    {ControlKind::Button, 1554, "&Record must produce data", kCheck, 228, 24, 126, 10},
    {ControlKind::Button, 1755, "&Control Numbers by Trans ID", kCheck, 228, 38, 126, 10},
};

constexpr DialogControl kReceiveControls[] = {
    {ControlKind::Static, -1, "&Pre-translation Exit Routine", SS_LEFT, 12, 10, 130, 8},
    {ControlKind::ComboBox, 1298, "", kSortedDropList, 146, 8, 70, 120},
    {ControlKind::Static, -1, "&Validation Level", SS_LEFT, 12, 28, 130, 8},
    {ControlKind::ComboBox, 1590, "", kSortedDropList, 146, 26, 30, 60},
    {ControlKind::Static, -1, "Acceptable &Error Level", SS_LEFT, 12, 46, 130, 8},
    {ControlKind::ComboBox, 1592, "", kSortedDropList, 146, 44, 30, 60},
    {ControlKind::Static, -1, "Alpha&numeric Data Validation Table", SS_LEFT, 12, 64, 130, 8},
    {ControlKind::ComboBox, 2047, "", kSortedDropList, 146, 62, 70, 120},
    {ControlKind::Static, -1, "C&haracter Data Validation Table", SS_LEFT, 12, 82, 130, 8},
    {ControlKind::ComboBox, 2048, "", kSortedDropList, 146, 80, 70, 120},
    {ControlKind::Button, 1594, "Data &Overlay Check", kCheck, 228, 10, 126, 10},
    {ControlKind::Button, 1595, "&Unexpected Data Element Check", kCheck, 228, 24, 126, 10},
    {ControlKind::Button, 1596, "Unexpected &Segment Check", kCheck, 228, 38, 126, 10},
    {ControlKind::Button, 1568, "S&witch Appl Routing IDs on FA", kCheck, 228, 52, 126, 10},
    {ControlKind::Button, 1704, "&Inbound Envelope Used on FA", kCheck, 228, 66, 126, 10},
    {ControlKind::Button, 2055, "&Control Numbers by Trans ID", kCheck, 228, 80, 126, 10},
};

// Here the group boxes carry the mnemonics and the Inbound and Outbound labels have none, so Alt+V
// lands on the inbound box 2376 and Tab goes on to the outbound box 1297. That relies on the
// inbound box coming first in each group. The groups repeat every 30 units, at 26, 56 and 86, each
// with its boxes 10 below its top edge.
constexpr DialogControl kRuleControls[] = {
    {ControlKind::Static, -1, "Acceptable &Error Level", SS_LEFT, 12, 10, 100, 8},
    {ControlKind::ComboBox, 2379, "", kSortedDropList, 116, 8, 30, 60},
    {ControlKind::GroupBox, -1, "&Validation Level", 0, 6, 26, 214, 26},
    {ControlKind::Static, -1, "Inbound", SS_LEFT, 12, 38, 36, 8},
    {ControlKind::ComboBox, 2376, "", kSortedDropList, 50, 36, 30, 60},
    {ControlKind::Static, -1, "Outbound", SS_LEFT, 116, 38, 36, 8},
    {ControlKind::ComboBox, 1297, "", kSortedDropList, 154, 36, 30, 60},
    {ControlKind::GroupBox, -1, "&Alphanumeric Data Validation Table", 0, 6, 56, 214, 26},
    {ControlKind::Static, -1, "Inbound", SS_LEFT, 12, 68, 36, 8},
    {ControlKind::ComboBox, 2377, "", kSortedDropList, 50, 66, 60, 120},
    {ControlKind::Static, -1, "Outbound", SS_LEFT, 116, 68, 36, 8},
    {ControlKind::ComboBox, 2053, "", kSortedDropList, 154, 66, 60, 120},
    {ControlKind::GroupBox, -1, "Character &Data Validation Table", 0, 6, 86, 214, 26},
    {ControlKind::Static, -1, "Inbound", SS_LEFT, 12, 98, 36, 8},
    {ControlKind::ComboBox, 2378, "", kSortedDropList, 50, 96, 60, 120},
    {ControlKind::Static, -1, "Outbound", SS_LEFT, 116, 98, 36, 8},
    {ControlKind::ComboBox, 2054, "", kSortedDropList, 154, 96, 60, 120},
    {ControlKind::Button, 2380, "Enforce Record &Hierarchy", kCheck, 228, 10, 126, 10},
    {ControlKind::Button, 2381, "&Record must produce data", kCheck, 228, 24, 126, 10},
    {ControlKind::Button, 2382, "&Control Numbers by Trans ID", kCheck, 228, 38, 126, 10},
    {ControlKind::Button, 2385, "Data &Overlay Check", kCheck, 228, 52, 126, 10},
    {ControlKind::Button, 2386, "&Unexpected Data Element Check", kCheck, 228, 66, 126, 10},
    {ControlKind::Button, 2387, "U&nexpected Segment Check", kCheck, 228, 80, 126, 10},
};
} // namespace

// WS_CHILD makes this a page inside a parent window, not a window of its own. The check boxes end
// at 228 + 126 = 354, within the width of 362.
const DialogTemplate kSendUsageVLOptionsPageDialog = {
    182, "VL Options", WS_CHILD, 0, 0, 0, 362, 84, "MS Sans Serif", 8, kSendControls};
// The lowest check box ends at 80 + 10 = 90, so a further row of switches 14 units down would need
// a taller page than 100.
const DialogTemplate kRecUsageVLOptionsPageDialog = {
    300, "VL Options", WS_CHILD, 0, 0, 0, 362, 100, "MS Sans Serif", 8, kReceiveControls};
// The last group ends at 86 + 26 = 112, which leaves 6 units below it.
const DialogTemplate kRuleUsageVLOptionsPageDialog = {
    434, "VL Options", WS_CHILD, 0, 0, 0, 362, 118, "MS Sans Serif", 8, kRuleControls};
