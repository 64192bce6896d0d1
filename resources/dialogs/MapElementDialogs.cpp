// The mapping data element editor of send and receive maps (281) and its two modeless read-only windows,
// "Data Element Attributes" (280) and "Field Attributes" (286). The editor's open-automatically check box
// is hidden by the editor unless the page hands it the flag.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

#include <array>

namespace {
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kLine = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// Read-only instead of disabled: the value cannot be changed, but it can take the focus, be
// scrolled and be copied.
constexpr DWORD kShown = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_TABSTOP;
// The user can only pick from the list, not type. The height given for such a control includes the
// opened list, which is why heights of 100 and 120 fit rows only 16 units apart.
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr const char* kFont = "MS Sans Serif";

// The accumulators and actions form four rows, at 98, 114, 130 and 146, with ids that run in step:
// counting from 0, row 2 is 1368 + 2 = 1370 on the left and 1372 + 2 = 1374 on the right. Only the
// right-hand lists sort themselves, so an entry's index there need not follow the order of adding.
// The comment edit lacks ES_WANTRETURN, so a plain Enter in it presses OK.
constexpr DialogControl kEditorControls[] = {
    {ControlKind::Static, 1736, "Data Format Path", SS_LEFT, 7, 7, 120, 8},
    {ControlKind::Edit, 1381, "", ES_AUTOHSCROLL | WS_BORDER | WS_DISABLED, 7, 17, 316, 12},
    {ControlKind::Static, 1737, "Field", SS_LEFT, 7, 34, 120, 8},
    {ControlKind::ComboBox, 1382, "", kList, 7, 44, 150, 60},
    {ControlKind::Static, 1738, "&Literal or Mapping Command", SS_LEFT, 7, 61, 120, 8},
    {ControlKind::Edit, 1380, "", kLine, 7, 71, 316, 12},
    {ControlKind::Static, 1739, "&Accumulators / Actions", SS_LEFT, 7, 88, 120, 8},
    {ControlKind::ComboBox, 1368, "", kList, 7, 98, 40, 120},
    {ControlKind::ComboBox, 1372, "", kList | CBS_SORT, 52, 98, 170, 100},
    {ControlKind::ComboBox, 1369, "", kList, 7, 114, 40, 120},
    {ControlKind::ComboBox, 1373, "", kList | CBS_SORT, 52, 114, 170, 100},
    {ControlKind::ComboBox, 1370, "", kList, 7, 130, 40, 120},
    {ControlKind::ComboBox, 1374, "", kList | CBS_SORT, 52, 130, 170, 100},
    {ControlKind::ComboBox, 1371, "", kList, 7, 146, 40, 120},
    {ControlKind::ComboBox, 1375, "", kList | CBS_SORT, 52, 146, 170, 100},
    {ControlKind::Button, 1377, "&Special Handling...", kPush, 233, 98, 90, 14},
    {ControlKind::Button, 1378, "&Element Attributes...", kPush, 233, 115, 90, 14},
    {ControlKind::Button, 1379, "&Field Attributes...", kPush, 233, 132, 90, 14},
    {ControlKind::Static, 1740, "Commen&ts", SS_LEFT, 7, 164, 120, 8},
    {ControlKind::Edit, 1376, "", ES_MULTILINE | WS_BORDER | WS_VSCROLL | WS_TABSTOP, 7, 174, 316, 26},
    {ControlKind::Button, 1502, "Open Automatically When an Element Mapping is Created", kCheck, 7, 206, 220,
     10},
    {ControlKind::Button, IDOK, "&OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 163, 222, 50, 14},
    {ControlKind::Button, 1008, "&Repeat", kPush, 218, 222, 50, 14},
    {ControlKind::Button, IDCANCEL, "&Cancel", kPush, 273, 222, 50, 14},
};

// Two columns of label and value, then the description across the window.
constexpr DialogControl kElementControls[] = {
    {ControlKind::Static, -1, "Element Position", SS_LEFT, 7, 9, 72, 8},
    {ControlKind::Edit, 1340, "", kShown, 80, 7, 28, 12},
    {ControlKind::Static, -1, "Requirement Designator", SS_LEFT, 112, 9, 80, 8},
    {ControlKind::Edit, 1356, "", kShown, 194, 7, 29, 12},
    {ControlKind::Static, -1, "Subelement Position", SS_LEFT, 7, 25, 72, 8},
    {ControlKind::Edit, 1342, "", kShown, 80, 23, 28, 12},
    {ControlKind::Static, -1, "Minimum Length", SS_LEFT, 112, 25, 80, 8},
    {ControlKind::Edit, 1360, "", kShown, 194, 23, 29, 12},
    {ControlKind::Static, -1, "Data Type", SS_LEFT, 7, 41, 72, 8},
    {ControlKind::Edit, 1352, "", kShown, 80, 39, 28, 12},
    {ControlKind::Static, -1, "Maximum Length", SS_LEFT, 112, 41, 80, 8},
    {ControlKind::Edit, 1365, "", kShown, 194, 39, 29, 12},
    {ControlKind::Static, -1, "Description", SS_LEFT, 7, 57, 60, 8},
    {ControlKind::Edit, 1366, "", kShown, 7, 67, 216, 12},
    {ControlKind::Button, 1367, "&Always Open With Editor", kCheck, 7, 88, 110, 10},
    {ControlKind::Button, 1023, "&Close", BS_DEFPUSHBUTTON | WS_TABSTOP, 173, 86, 50, 14},
};

// Close has the id 1023 here and in the element window. It is the default button, so Enter presses
// it, but the dialog manager reports Escape as IDCANCEL, not as 1023. The check box has the same
// text as the element window's but another id, 1476 instead of 1367.
constexpr DialogControl kFieldControls[] = {
    {ControlKind::Static, -1, "Data Type", SS_LEFT, 7, 9, 60, 8},
    {ControlKind::Edit, 1473, "", kShown, 68, 7, 35, 12},
    {ControlKind::Static, -1, "Field Length", SS_LEFT, 112, 9, 60, 8},
    {ControlKind::Edit, 1471, "", kShown, 173, 7, 50, 12},
    {ControlKind::Static, -1, "Code List", SS_LEFT, 7, 25, 60, 8},
    {ControlKind::Edit, 1472, "", kShown, 68, 23, 60, 12},
    {ControlKind::Static, -1, "Description", SS_LEFT, 7, 41, 60, 8},
    {ControlKind::Edit, 1474, "", kShown, 7, 51, 216, 12},
    {ControlKind::Static, -1, "Mapping Command", SS_LEFT, 7, 68, 80, 8},
    {ControlKind::Edit, 1475, "", kShown, 7, 78, 216, 12},
    {ControlKind::Button, 1476, "&Always Open With Editor", kCheck, 7, 99, 110, 10},
    {ControlKind::Button, 1023, "&Close", BS_DEFPUSHBUTTON | WS_TABSTOP, 173, 97, 50, 14},
};

constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
// The style only drops the modal frame. Whether a window blocks its owner depends on the call that
// creates it, not on these flags.
constexpr DWORD kModeless = WS_POPUP | WS_CAPTION | WS_SYSMENU;

// The size follows from the last button: Cancel ends at 273 + 50 = 323 and 222 + 14 = 236, and a
// margin of 7 gives 330 by 243.
constexpr DialogTemplate kEditorDialog = {
    281, "Mapping Data Element Editor", kModal, 0, 0, 0, 330, 243, kFont, 8, kEditorControls};
constexpr DialogTemplate kElementDialog = {
    280, "Data Element Attributes", kModeless, 0, 0, 0, 230, 107, kFont, 8, kElementControls};
// It is 11 units taller than the element window because its Close button stands at 97 instead of
// 86; the width of 230 is the same.
constexpr DialogTemplate kFieldDialog = {286, "Field Attributes", kModeless, 0, 0, 0, 230, 118, kFont,
                                         8,   kFieldControls};

// The count is written out, so it has to grow with the list. A fourth entry without it would not
// compile, and a larger count without an entry would leave a null pointer at the end.
constexpr std::array<const DialogTemplate*, 3> kPointers = {&kEditorDialog, &kElementDialog, &kFieldDialog};
} // namespace

// The templates themselves stay private to this file; the span gives access to them through the
// static table of pointers.
const std::span<const DialogTemplate* const> kMapElementDialogs = kPointers;
