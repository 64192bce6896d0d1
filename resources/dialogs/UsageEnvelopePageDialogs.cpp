// Pages 180 and 435, "Envelope Attributes" of a send usage and of a map rule, and page 299, "Attributes" of a
// receive usage. The envelope (and on the map rule the functional-acknowledgment envelope) above, the
// application sender, receiver and password in the middle, the security profiles below; the receive page
// holds the application file and password. Passwords echo dots.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// These edits set no length limit of their own, so one has to be set at run time or checked when
// the text is read.
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// The masking affects the display alone; reading the window text returns the password as typed.
constexpr DWORD kPassword = kField | ES_PASSWORD;
// Left unsorted, so the envelope types on the send and rule pages appear in the order they are
// added.
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// For the security profiles and the file type, whose values must be picked from the list.
constexpr DWORD kSortedDropList = kDropList | CBS_SORT;
// The edit part accepts a profile name that is not in the list, so the code that reads it cannot
// rely on a selected index.
constexpr DWORD kSortedDropDown = CBS_DROPDOWN | CBS_SORT | ES_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP;

// The envelope type has to be picked, but the profile name beside it can be typed. The ids here
// differ from those of the rule page even where the captions match: the sender is 1549 here and
// 2371 there. Code that serves both pages needs a table of ids for each.
constexpr DialogControl kSendControls[] = {
    {ControlKind::GroupBox, -1, "&Envelope", 0, 6, 4, 344, 28},
    {ControlKind::Static, -1, "Type", SS_LEFT, 12, 16, 24, 8},
    {ControlKind::ComboBox, 1604, "", kDropList, 38, 14, 30, 90},
    {ControlKind::Static, -1, "Profile Name", SS_LEFT, 84, 16, 50, 8},
    {ControlKind::ComboBox, 1548, "", kSortedDropDown, 136, 14, 70, 120},
    {ControlKind::Static, -1, "Application &Sender ID", SS_LEFT, 12, 42, 100, 8},
    {ControlKind::Edit, 1549, "", kField, 116, 40, 150, 12},
    {ControlKind::Static, -1, "Application &Receiver ID", SS_LEFT, 12, 58, 100, 8},
    {ControlKind::Edit, 1196, "", kField, 116, 56, 150, 12},
    {ControlKind::Static, -1, "Application Pass&word", SS_LEFT, 12, 74, 100, 8},
    {ControlKind::Edit, 1198, "", kPassword, 116, 72, 70, 12},
    {ControlKind::Static, -1, "&Group Security", SS_LEFT, 12, 92, 100, 8},
    {ControlKind::ComboBox, 1550, "", kSortedDropList, 116, 90, 70, 120},
    {ControlKind::Static, -1, "&Transaction Security", SS_LEFT, 12, 110, 100, 8},
    {ControlKind::ComboBox, 1551, "", kSortedDropList, 116, 108, 70, 120},
};

// The FA envelope box repeats the envelope box 176 units to the right: 6 becomes 182, 38 becomes
// 214 and 106 becomes 282. Shift both if one changes. Its type list accepts typed text, unlike the
// first. Security has inbound on the left and outbound on the right, and the outbound ids run
// backwards: group is 1553 and transaction 1552, while on the send page group 1550 comes before
// transaction 1551.
constexpr DialogControl kRuleControls[] = {
    {ControlKind::GroupBox, -1, "&Envelope", 0, 6, 4, 170, 28},
    {ControlKind::Static, -1, "Type", SS_LEFT, 12, 16, 24, 8},
    {ControlKind::ComboBox, 2369, "", kDropList, 38, 14, 30, 90},
    {ControlKind::Static, -1, "Profile Name", SS_LEFT, 74, 16, 30, 14},
    {ControlKind::ComboBox, 2370, "", kSortedDropDown, 106, 14, 64, 120},
    {ControlKind::GroupBox, -1, "&FA Envelope", 0, 182, 4, 170, 28},
    {ControlKind::Static, -1, "Type", SS_LEFT, 188, 16, 24, 8},
    {ControlKind::ComboBox, 2394, "", kSortedDropDown, 214, 14, 30, 90},
    {ControlKind::Static, -1, "Profile Name", SS_LEFT, 250, 16, 30, 14},
    {ControlKind::ComboBox, 2395, "", kSortedDropDown, 282, 14, 64, 120},
    {ControlKind::Static, -1, "Application &Sender ID", SS_LEFT, 12, 42, 100, 8},
    {ControlKind::Edit, 2371, "", kField, 116, 40, 150, 12},
    {ControlKind::Static, -1, "Application &Receiver ID", SS_LEFT, 12, 58, 100, 8},
    {ControlKind::Edit, 2372, "", kField, 116, 56, 150, 12},
    {ControlKind::Static, -1, "Application Pass&word", SS_LEFT, 12, 74, 100, 8},
    {ControlKind::Edit, 2373, "", kPassword, 116, 72, 70, 12},
    {ControlKind::GroupBox, -1, "Se&curity", 0, 6, 90, 346, 44},
    {ControlKind::Static, -1, "Inbound Group Security", SS_LEFT, 12, 102, 96, 8},
    {ControlKind::ComboBox, 2374, "", kSortedDropList, 110, 100, 64, 120},
    {ControlKind::Static, -1, "Outbound Group Security", SS_LEFT, 182, 102, 96, 8},
    {ControlKind::ComboBox, 1553, "", kSortedDropList, 282, 100, 64, 120},
    {ControlKind::Static, -1, "Inbound Transaction Security", SS_LEFT, 12, 118, 96, 8},
    {ControlKind::ComboBox, 2375, "", kSortedDropList, 110, 116, 64, 120},
    {ControlKind::Static, -1, "Outbound Transaction Security", SS_LEFT, 182, 118, 98, 8},
    {ControlKind::ComboBox, 1552, "", kSortedDropList, 282, 116, 64, 120},
};

// The application password stands outside the file box, which ends at 4 + 46 = 50. The queue or
// file name is free text, while its type has to come from the sorted list.
constexpr DialogControl kReceiveControls[] = {
    {ControlKind::GroupBox, -1, "&Application File", 0, 6, 4, 200, 46},
    {ControlKind::Static, -1, "File/Queue Name", SS_LEFT, 12, 18, 70, 8},
    {ControlKind::Edit, 1585, "", kField, 86, 16, 70, 12},
    {ControlKind::Static, -1, "File/Queue Type", SS_LEFT, 12, 34, 70, 8},
    {ControlKind::ComboBox, 1588, "", kSortedDropList, 86, 32, 40, 90},
    {ControlKind::Static, -1, "Application &Password", SS_LEFT, 12, 60, 74, 8},
    {ControlKind::Edit, 1586, "", kPassword, 86, 58, 70, 12},
};
} // namespace

// The control arrays have names that another file also uses; the unnamed namespace keeps them
// apart, while the templates stay outside it so they can be reached from elsewhere.
const DialogTemplate kSendUsageEnvelopePageDialog = {
    180, "Envelope Attributes", WS_CHILD, 0, 0, 0, 362, 128, "MS Sans Serif", 8, kSendControls};
// Higher than the send page because of the security box: 90 + 44 + 6 = 140.
const DialogTemplate kRuleUsageEnvelopePageDialog = {
    435, "Envelope Attributes", WS_CHILD, 0, 0, 0, 362, 140, "MS Sans Serif", 8, kRuleControls};
// Keeps the width of 362 used by the other two pages although its controls end at x = 206.
const DialogTemplate kRecUsageAttributesPageDialog = {
    299, "Attributes", WS_CHILD, 0, 0, 0, 362, 80, "MS Sans Serif", 8, kReceiveControls};
