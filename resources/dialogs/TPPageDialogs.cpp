// The trading partner's pages "Company Info" (158), "EDI Options" (159), "VL Proc Options" (160) and "User
// Fields" (157), and its option dialogs "Dial Gateway Options" (153), "QRV Orbisnet Addressing" (155) and
// "Edit Control Numbers" (206).
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

#include <array>

namespace {
// Shared by the pages and the option dialogs below, so a change here reaches the edits of both
// kinds.
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// An auto check box toggles itself when clicked, so code has to set and read its state but not
// flip it.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// For values that must come from the list: text cannot be typed, and the entries appear sorted as
// text.
constexpr DWORD kDropList = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;
// Unlike kDropList this one has an edit part, so the value may be one the list does not contain.
constexpr DWORD kDropDown = CBS_DROPDOWN | CBS_SORT | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP;
// A plain push button, used for Cancel and for the button on page 160. The OK buttons spell out
// BS_DEFPUSHBUTTON instead, so that Enter presses them.
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;
// The three option dialogs use this style with a caption of their own; the four pages use WS_CHILD
// and have to be placed inside a parent window.
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
// A combo box's height in a template includes its opened list. That is why lists 120 high can
// stand 15 units apart on page 160 without overlapping: closed, they show just the field.
constexpr short kListHeight = 120;

// State and postal code share the row at y = 87; the other rows hold one field. Ids are unique
// within a page, not across the program: 1409 is the country here and the grid on the contacts
// page 289. Look a control up through its own page's window.
constexpr DialogControl kCoInfo[] = {
    {ControlKind::Static, -1, "&Company", SS_LEFT, 7, 9, 60, 8},
    {ControlKind::Edit, 1411, "", kField, 70, 7, 200, 12},
    {ControlKind::Static, -1, "Address &1", SS_LEFT, 7, 25, 60, 8},
    {ControlKind::Edit, 1050, "", kField, 70, 23, 200, 12},
    {ControlKind::Static, -1, "Address &2", SS_LEFT, 7, 41, 60, 8},
    {ControlKind::Edit, 1412, "", kField, 70, 39, 200, 12},
    {ControlKind::Static, -1, "Address &3", SS_LEFT, 7, 57, 60, 8},
    {ControlKind::Edit, 1327, "", kField, 70, 55, 200, 12},
    {ControlKind::Static, -1, "Cit&y", SS_LEFT, 7, 73, 60, 8},
    {ControlKind::Edit, 1334, "", kField, 70, 71, 150, 12},
    {ControlKind::Static, -1, "&State", SS_LEFT, 7, 89, 60, 8},
    {ControlKind::Edit, 1407, "", kField, 70, 87, 20, 12},
    {ControlKind::Static, -1, "&Postal Code", SS_LEFT, 100, 89, 44, 8},
    {ControlKind::Edit, 1408, "", kField, 146, 87, 74, 12},
    {ControlKind::Static, -1, "Cou&ntry", SS_LEFT, 7, 105, 60, 8},
    {ControlKind::Edit, 1409, "", kField, 70, 103, 150, 12},
    {ControlKind::Static, -1, "&Telephone", SS_LEFT, 7, 121, 60, 8},
    {ControlKind::Edit, 1410, "", kField, 70, 119, 126, 12},
    {ControlKind::Static, -1, "&FAX", SS_LEFT, 7, 137, 60, 8},
    {ControlKind::Edit, 1213, "", kField, 70, 135, 126, 12},
};

// The priority accepts typed text, while the security profile has to be picked from its list.
// WS_GROUP on the group box starts a new group, which separates the generic-usage controls from
// those before it.
constexpr DialogControl kEDIOpt[] = {
    {ControlKind::Button, 1413, "Segmented &Output", kCheck, 7, 7, 120, 10},
    {ControlKind::Button, 1414, "&Log EDI Standard Data", kCheck, 7, 21, 120, 10},
    {ControlKind::Static, -1, "&Priority", SS_LEFT, 150, 9, 40, 8},
    {ControlKind::ComboBox, 1883, "", kDropDown, 194, 7, 40, 60},
    {ControlKind::GroupBox, -1, "&Generic Usages", WS_GROUP, 7, 37, 283, 44},
    {ControlKind::Button, 1415, "Allow Generic Usages", kCheck, 14, 50, 120, 10},
    {ControlKind::Static, -1, "Envelope Profile Suffix", SS_LEFT, 14, 65, 90, 8},
    {ControlKind::Edit, 1417, "", kField, 108, 63, 30, 12},
    {ControlKind::Static, -1, "Network &Security Profile ID", SS_LEFT, 7, 92, 110, 8},
    {ControlKind::ComboBox, 1418, "", kDropList, 120, 90, 80, kListHeight},
    {ControlKind::Static, -1, "&Fixed to Fixed Translation Output File Suffix", SS_LEFT, 7, 110, 170, 8},
    {ControlKind::Edit, 1465, "", kField, 180, 108, 30, 12},
};

// Six delimiter rows lie 15 units apart from y = 16 to 91, inside a box that ends at 4 + 104 =
// 108. A seventh row would need the box and everything below it moved down, and the page height
// raised. ES_PASSWORD changes just what is displayed: reading the two password edits still gives
// the plain text.
constexpr DialogControl kVLProc[] = {
    {ControlKind::GroupBox, -1, "&Special Characters", WS_GROUP, 7, 4, 283, 104},
    {ControlKind::Static, -1, "Segment ID Separator", SS_LEFT, 14, 18, 100, 8},
    {ControlKind::ComboBox, 1329, "", kDropList, 130, 16, 100, kListHeight},
    {ControlKind::Static, -1, "Segment Delimiter", SS_LEFT, 14, 33, 100, 8},
    {ControlKind::ComboBox, 1498, "", kDropList, 130, 31, 100, kListHeight},
    {ControlKind::Static, -1, "Data Element Delimiter", SS_LEFT, 14, 48, 100, 8},
    {ControlKind::ComboBox, 1499, "", kDropList, 130, 46, 100, kListHeight},
    {ControlKind::Static, -1, "Subelement Delimiter", SS_LEFT, 14, 63, 100, 8},
    {ControlKind::ComboBox, 1500, "", kDropList, 130, 61, 100, kListHeight},
    {ControlKind::Static, -1, "Release Character", SS_LEFT, 14, 78, 100, 8},
    {ControlKind::ComboBox, 1426, "", kDropList, 130, 76, 100, kListHeight},
    {ControlKind::Static, -1, "Repetition Separator", SS_LEFT, 14, 93, 100, 8},
    {ControlKind::ComboBox, 2291, "", kDropList, 130, 91, 100, kListHeight},
    {ControlKind::Static, -1, "Decimal Notation", SS_LEFT, 7, 116, 70, 8},
    {ControlKind::ComboBox, 1466, "", kDropList, 80, 114, 30, 60},
    {ControlKind::Button, 1419, "&Create Functional Groups in EDIFACT", kCheck, 130, 116, 150, 10},
    {ControlKind::GroupBox, -1, "Interchange &Passwords", WS_GROUP, 7, 132, 283, 30},
    {ControlKind::Static, -1, "Send", SS_LEFT, 14, 146, 24, 8},
    {ControlKind::Edit, 1467, "", kField | ES_PASSWORD, 40, 144, 80, 12},
    {ControlKind::Static, -1, "Receive", SS_LEFT, 140, 146, 30, 8},
    {ControlKind::Edit, 1051, "", kField | ES_PASSWORD, 172, 144, 80, 12},
    {ControlKind::Static, -1, "&Associated Process ID", SS_LEFT, 7, 172, 80, 8},
    {ControlKind::Edit, 2339, "", kField, 90, 170, 200, 12},
    {ControlKind::Button, 2340, "Edit Control &Numbers...", kPush, 7, 188, 100, 14},
};

// The labels stand right-aligned before their edits; the database gives their captions.
constexpr std::array<int, 10> kUserEdits = {1404, 1049, 1406, 1326, 1333, 1400, 1401, 1402, 1403, 1212};
// The two arrays are parallel: kUserLabels[i] is the caption for kUserEdits[i]. The ids follow no
// usable step, so reorder both arrays together or a caption will stand before the wrong edit.
constexpr std::array<int, 10> kUserLabels = {1842, 1843, 1844, 1846, 1848, 1851, 1853, 1855, 1857, 1859};
// Builds the control list of page 157 from the two id arrays. The size 20 is two controls for each
// of ten fields. If the id arrays grow without it, the write past the end is a compile error,
// because the result initialises a constexpr object.
constexpr auto UserControls() {
    std::array<DialogControl, 20> controls{};
    // Each pass writes one label and edit pair, so slots 0 to 19 are filled without a gap.
    for (std::size_t i = 0; i < kUserEdits.size(); ++i) {
        // Rows step by 16: the first is at y = 7 and the last at 7 + 16 * 9 = 151. The last edit
        // ends at 163, within the page height of 182.
        const short y = short(7 + 16 * short(i));
        // Labels take the even slots. For i = 3, slot 6 gets label 1846 at y = 57, two units below
        // its edit at 55. The label has a real id instead of -1 so that its caption can be set at
        // run time. y + 2 is an int, hence the cast back to short inside the braces, which reject
        // narrowing.
        controls[2 * i] = {ControlKind::Static, kUserLabels[i], "", SS_RIGHT, 7, short(y + 2), 90, 8};
        // Edits take the odd slots, directly after their labels: for i = 3, slot 7 gets edit 1326.
        // The label ends at 7 + 90 = 97, leaving 3 units before the edit at 100.
        controls[2 * i + 1] = {ControlKind::Edit, kUserEdits[i], "", kField, 100, y, 190, 12};
    }
    // Returned by value, so the finished list is copied into the constant below and nothing refers
    // to the local array.
    return controls;
}
// The list needs a name and static lifetime because the template for page 157 refers to it.
// Passing the function's temporary result to the template instead would leave it dangling.
constexpr auto kUser = UserControls();

// OK carries WS_GROUP, which ends the group of the edits and starts that of the buttons. The
// timeout is a plain edit without a digit filter, so its text needs checking before it is used as
// a number.
constexpr DialogControl kDialGateway[] = {
    {ControlKind::Static, -1, "&Network Commands File", SS_LEFT, 7, 9, 90, 8},
    {ControlKind::Edit, 1396, "", kField, 100, 7, 50, 12},
    {ControlKind::Static, -1, "Dial &Phone Number", SS_LEFT, 7, 27, 90, 8},
    {ControlKind::Edit, 1048, "", kField, 100, 25, 140, 12},
    {ControlKind::Static, -1, "Data Line &Timeout", SS_LEFT, 7, 45, 90, 8},
    {ControlKind::Edit, 1394, "", kField, 100, 43, 30, 12},
    {ControlKind::Button, IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 250, 7, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", kPush, 250, 24, 50, 14},
};

// The overrides stand in two columns, with fields at x = 86 and 240 and rows 16 apart from y = 40
// to 104. The two long captions below take the full width and step by 18, to y = 122 and 140. The
// lists are of the kDropDown kind, so a value outside the list can be typed and has to be handled
// when read.
constexpr DialogControl kNetAddress[] = {
    {ControlKind::Static, -1, "&System Qualifier", SS_LEFT, 7, 9, 70, 8},
    {ControlKind::Edit, 1398, "", kField, 80, 7, 16, 12},
    {ControlKind::Static, -1, "System I&D", SS_LEFT, 110, 9, 40, 8},
    {ControlKind::Edit, 1397, "", kField, 152, 7, 60, 12},
    {ControlKind::GroupBox, -1, "O&verrides (if a trading partner is specified for network activity)",
     WS_GROUP, 7, 26, 300, 154},
    {ControlKind::Static, -1, "Message Class", SS_LEFT, 14, 42, 70, 8},
    {ControlKind::Edit, 1469, "", kField, 86, 40, 20, 12},
    {ControlKind::Static, -1, "Charges", SS_LEFT, 160, 42, 70, 8},
    {ControlKind::ComboBox, 1052, "", kDropDown, 240, 40, 30, 80},
    {ControlKind::Static, -1, "Machine Type", SS_LEFT, 14, 58, 70, 8},
    {ControlKind::Edit, 1470, "", kField, 86, 56, 20, 12},
    {ControlKind::Static, -1, "Storage Format", SS_LEFT, 160, 58, 70, 8},
    {ControlKind::ComboBox, 1330, "", kDropDown, 240, 56, 30, 80},
    {ControlKind::Static, -1, "End of Text/Msg", SS_LEFT, 14, 74, 70, 8},
    {ControlKind::Edit, 1425, "", kField, 86, 72, 20, 12},
    {ControlKind::Static, -1, "Destination Verification", SS_LEFT, 160, 74, 80, 8},
    {ControlKind::ComboBox, 1421, "", kDropDown, 240, 72, 30, 80},
    {ControlKind::Static, -1, "Retention Period", SS_LEFT, 14, 90, 70, 8},
    {ControlKind::Edit, 1422, "", kField, 86, 88, 30, 12},
    {ControlKind::Static, -1, "Acknowledgment", SS_LEFT, 160, 90, 70, 8},
    {ControlKind::ComboBox, 1336, "", kDropDown, 240, 88, 30, 80},
    {ControlKind::Static, -1, "Format Override", SS_LEFT, 14, 106, 70, 8},
    {ControlKind::ComboBox, 1468, "", kDropDown, 86, 104, 30, 60},
    {ControlKind::Static, -1, "Compression", SS_LEFT, 160, 106, 70, 8},
    {ControlKind::ComboBox, 2117, "", kDropDown, 240, 104, 30, 60},
    {ControlKind::Static, -1, "EDI Option (store EDI segments as separate records)", SS_LEFT, 14, 124, 220,
     8},
    {ControlKind::ComboBox, 1420, "", kDropDown, 240, 122, 30, 60},
    {ControlKind::Static, -1, "EDI Proc Override (break records by segment delimiter)", SS_LEFT, 14, 142, 220,
     8},
    {ControlKind::ComboBox, 1416, "", kDropDown, 240, 140, 30, 60},
    {ControlKind::Button, IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 316, 7, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", kPush, 316, 24, 50, 14},
};

// The ids do not follow the screen order: interchange is 1673, group 1672 and transaction 1700.
// Match them by id, not by position. Unlike page 217, which offers lists for the group and
// transaction numbers, this dialog has plain edits for all three.
constexpr DialogControl kControlNumbers[] = {
    {ControlKind::Static, -1, "Caution!", SS_LEFT, 7, 7, 200, 8},
    {ControlKind::Static, -1,
     "Changing your control numbers could result in disruption of translations dealing with this trading "
     "partner.  Please be sure you are aware of the possible implications before proceeding.",
     SS_LEFT, 7, 19, 200, 34},
    {ControlKind::Static, -1, "&Interchange", SS_LEFT, 7, 60, 50, 8},
    {ControlKind::Edit, 1673, "", kField, 60, 58, 60, 12},
    {ControlKind::Static, -1, "&Group", SS_LEFT, 7, 76, 50, 8},
    {ControlKind::Edit, 1672, "", kField, 60, 74, 60, 12},
    {ControlKind::Static, -1, "&Transaction", SS_LEFT, 7, 92, 50, 8},
    {ControlKind::Edit, 1700, "", kField, 60, 90, 60, 12},
    {ControlKind::Button, IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 216, 7, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", kPush, 216, 24, 50, 14},
};

// Dialog units are derived from the font, so changing this name or the size 8 in the table below
// rescales the seven dialogs, not just their text.
constexpr const char* kFont = "MS Sans Serif";
// Each entry joins an id, caption, style and size with one of the control lists above. Page 160 is
// 208 high instead of 182 because its last button ends at 188 + 14 = 202. The option dialogs are
// sized from their buttons: dialog 153 is 250 + 50 + 7 = 307 wide. The table must stay in static
// storage, since its elements' addresses are handed out below.
constexpr DialogTemplate kDialogs[] = {
    {158, "Company Info", WS_CHILD, 0, 0, 0, 297, 182, kFont, 8, kCoInfo},
    {159, "EDI Options", WS_CHILD, 0, 0, 0, 297, 182, kFont, 8, kEDIOpt},
    {160, "VL Proc Options", WS_CHILD, 0, 0, 0, 297, 208, kFont, 8, kVLProc},
    {157, "User Fields", WS_CHILD, 0, 0, 0, 297, 182, kFont, 8, kUser},
    {153, "Dial Gateway Options", kModal, 0, 0, 0, 307, 62, kFont, 8, kDialGateway},
    {155, "QRV Orbisnet Addressing", kModal, 0, 0, 0, 373, 186, kFont, 8, kNetAddress},
    {206, "Edit Control Numbers", kModal, 0, 0, 0, 273, 112, kFont, 8, kControlNumbers},
};

// Turns the table of templates into a table of their addresses, because the exported span has
// pointers as elements, not templates.
constexpr auto DialogPointers() {
    // The length comes from kDialogs, now 7, so a new entry there is picked up without a change
    // here. The braces start the pointers as null until the loop sets them.
    std::array<const DialogTemplate*, std::size(kDialogs)> pointers{};
    // Keeps the order of kDialogs, so index 0 is page 158 and index 6 is dialog 206.
    for (std::size_t i = 0; i < pointers.size(); ++i)
        pointers[i] = &kDialogs[i];
    // The addresses stay valid after the return because they point into kDialogs, not into this
    // function.
    return pointers;
}
// Computed at compile time, which works because objects in static storage have constant addresses.
// The span below needs this array to outlive it.
constexpr auto kDialogPointers = DialogPointers();
} // namespace

// The span owns nothing; it holds the start and length of kDialogPointers. Its initialiser is
// constant, so it is ready before dynamic initialisers in other files run. A const object at
// namespace scope is local to its file unless an extern declaration precedes it, so the header has
// to be included first.
const std::span<const DialogTemplate* const> kTPPageDialogs = kDialogPointers;
