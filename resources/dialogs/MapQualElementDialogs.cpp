// The element qualification dialogs of the send/receive map Details page: "Add an Element Qualification"
// (127), whose two steps lie on the same place (the dialog shows one set at a time), "Update an Element
// Qualification" (296) and the modeless "Previous Element Qualification Data" (297).
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

#include <array>

namespace {
// Compile-time tables describe three dialogs: shared style constants feed the control arrays, each
// array is wrapped in a template, and the exported span hands out pointers to the templates.
// Nothing runs here. Which controls are visible, what the lists hold and what the buttons do is
// decided by the code that uses the ids. The tables refer to one another by address, so they all
// need static storage. Each dialog keeps a margin of 7 units to the right of and below its last
// control.
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;
// The owner-draw style makes the parent paint the marker, so the system does not draw the caption
// text. Being disabled, it takes neither clicks nor focus.
constexpr DWORD kMarker = BS_OWNERDRAW | WS_DISABLED;
// LBS_NOINTEGRALHEIGHT keeps the exact height given. A list at 63 with height 58 ends at 121,
// level with the lowest move button (109 + 12).
constexpr DWORD kList =
    LBS_NOTIFY | LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT | WS_BORDER | WS_VSCROLL | WS_TABSTOP;
// The height of a combo box in a template includes its opened list, so the 80 units used below are
// not the height of the closed field.
constexpr DWORD kValueCombo = CBS_DROPDOWN | CBS_SORT | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP;
// Disabled stops the user from editing or focusing the field, while the program can still set its
// text.
constexpr DWORD kQualifying = ES_AUTOHSCROLL | WS_BORDER | WS_DISABLED;
constexpr const char* kFont = "MS Sans Serif";

// Paired controls of the two steps share a position but not an id: Next is 1512 and Finish 1509,
// both at 102, 128, and the Previous buttons are 1638 and 1645. A control added to one step must
// therefore be shown and hidden with that step. The element label, its edit and Cancel have no
// counterpart and serve both. Only the value list 1630 is sorted; the two element lists keep the
// order in which items are inserted.
constexpr DialogControl kAddControls[] = {
    {ControlKind::Static, 1635, "Select the elements that will be qualified.", SS_LEFT, 7, 5, 200, 8},
    {ControlKind::Static, 1637,
     "Now enter the values of the qualifying element that will trigger these mappings.", SS_LEFT, 7, 5, 200,
     16},
    {ControlKind::Static, 1636, "Qualifying Element", SS_LEFT, 7, 24, 70, 8},
    {ControlKind::Edit, 1623, "", kQualifying, 7, 34, 200, 12},
    // Step 1.
    {ControlKind::Button, 1622, "BITBUT", kMarker, 7, 53, 6, 8},
    {ControlKind::Static, 1644, "Select Elements", SS_LEFT, 15, 53, 70, 8},
    {ControlKind::ListBox, 1642, "", kList, 7, 63, 85, 58},
    {ControlKind::Button, 1517, ">>", kPush, 97, 64, 20, 12},
    {ControlKind::Button, 1625, ">", kPush, 97, 79, 20, 12},
    {ControlKind::Button, 1626, "<", kPush, 97, 94, 20, 12},
    {ControlKind::Button, 1514, "<<", kPush, 97, 109, 20, 12},
    {ControlKind::Static, 1643, "Qualified Elements", SS_LEFT, 122, 53, 85, 8},
    {ControlKind::ListBox, 1624, "", kList, 122, 63, 85, 58},
    {ControlKind::Button, 1638, "< &Previous", kPush | WS_DISABLED, 47, 128, 50, 14},
    {ControlKind::Button, 1512, "&Next >", BS_DEFPUSHBUTTON | WS_TABSTOP, 102, 128, 50, 14},
    // Step 2.
    {ControlKind::Button, 1641, "BITBUT", kMarker, 7, 53, 6, 8},
    {ControlKind::Static, 1507, "Enter a Value", SS_LEFT, 15, 53, 70, 8},
    {ControlKind::ComboBox, 1629, "", kValueCombo, 7, 63, 85, 80},
    {ControlKind::Button, 1518, ">>", kPush, 97, 64, 20, 12},
    {ControlKind::Button, 1627, ">", kPush, 97, 79, 20, 12},
    {ControlKind::Button, 1628, "<", kPush, 97, 94, 20, 12},
    {ControlKind::Button, 1516, "<<", kPush, 97, 109, 20, 12},
    {ControlKind::Static, 1639, "Qualifying Values", SS_LEFT, 122, 53, 85, 8},
    {ControlKind::ListBox, 1630, "", kList | LBS_SORT, 122, 63, 85, 58},
    {ControlKind::Button, 1645, "< &Previous", kPush, 47, 128, 50, 14},
    {ControlKind::Button, 1509, "&Finish", BS_DEFPUSHBUTTON | WS_TABSTOP, 102, 128, 50, 14},
    {ControlKind::Button, IDCANCEL, "&Cancel", kPush, 157, 128, 50, 14},
};

// The layout follows the second step above, but the buttons run >, <, >>, << from top to bottom
// instead of >>, >, <, <<, and have ids of their own. Code that handles them has to go by id, not
// by position.
constexpr DialogControl kEditControls[] = {
    {ControlKind::Static, -1,
     "Enter additional values that will cause the qualifying element to trigger qualified mappings.", SS_LEFT,
     7, 5, 200, 16},
    {ControlKind::Static, -1, "Qualifying Element", SS_LEFT, 7, 24, 70, 8},
    {ControlKind::Edit, 1632, "", kQualifying, 7, 34, 200, 12},
    {ControlKind::Button, 1631, "BITBUT", kMarker, 7, 53, 6, 8},
    {ControlKind::Static, 1634, "Enter a Value", SS_LEFT, 15, 53, 70, 8},
    {ControlKind::ComboBox, 1508, "", kValueCombo, 7, 63, 85, 80},
    {ControlKind::Button, 1510, ">", kPush, 97, 64, 20, 12},
    {ControlKind::Button, 1515, "<", kPush, 97, 79, 20, 12},
    {ControlKind::Button, 1511, ">>", kPush, 97, 94, 20, 12},
    {ControlKind::Button, 1513, "<<", kPush, 97, 109, 20, 12},
    {ControlKind::Static, -1, "Qualifying Values", SS_LEFT, 122, 53, 85, 8},
    {ControlKind::ListBox, 1633, "", kList | LBS_SORT, 122, 63, 85, 58},
    {ControlKind::Button, 1014, "&Previous Selected Info...", kPush, 7, 128, 90, 14},
    {ControlKind::Button, IDOK, "&OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 102, 128, 50, 14},
    {ControlKind::Button, IDCANCEL, "&Cancel", kPush, 157, 128, 50, 14},
};

// These lists only display: they are disabled, are no tab stops and, without LBS_NOTIFY, do not
// report selection changes.
constexpr DWORD kListShown = LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT | WS_BORDER | WS_VSCROLL | WS_DISABLED;
// Close has its own id, 1023, whereas the dialog manager reports Esc and the caption's close box
// as IDCANCEL.
constexpr DialogControl kPreviousControls[] = {
    {ControlKind::Static, -1, "Below is a list of existing qualified elements and qualifying values. ",
     SS_LEFT, 7, 5, 172, 16},
    {ControlKind::Static, -1, "Qualifying Element", SS_LEFT, 7, 24, 70, 8},
    {ControlKind::Edit, 1646, "", kQualifying, 7, 34, 172, 12},
    {ControlKind::Static, -1, "Qualified Elements", SS_LEFT, 7, 52, 80, 8},
    {ControlKind::ListBox, 1519, "", kListShown, 7, 62, 95, 60},
    {ControlKind::Static, -1, "Qualifying Values", SS_LEFT, 107, 52, 72, 8},
    {ControlKind::ListBox, 1647, "", kListShown | LBS_SORT, 107, 62, 72, 60},
    {ControlKind::Button, 1520, "Always Open", BS_AUTOCHECKBOX | WS_TABSTOP, 7, 130, 70, 10},
    {ControlKind::Button, 1023, "&Close", BS_DEFPUSHBUTTON | WS_TABSTOP, 129, 128, 50, 14},
};

constexpr DialogTemplate kAddDialog = {127, "", kModal, 0, 0, 0, 214, 149, kFont, 8, kAddControls};
constexpr DialogTemplate kEditDialog = {
    296, "Update an Element Qualification", kModal, 0, 0, 0, 214, 149, kFont, 8, kEditControls};
constexpr DialogTemplate kPreviousDialog = {297,
                                            "Previous Element Qualification Data",
                                            WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                            0,
                                            0,
                                            0,
                                            186,
                                            149,
                                            kFont,
                                            8,
                                            kPreviousControls};

// The array length is written out, so a further dialog needs both a new pointer and a larger
// count.
constexpr std::array<const DialogTemplate*, 3> kPointers = {&kAddDialog, &kEditDialog, &kPreviousDialog};
} // namespace

// The span copies nothing and only views the pointer array, which has to live as long as the
// program.
const std::span<const DialogTemplate* const> kMapQualElementDialogs = kPointers;
