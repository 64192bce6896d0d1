/*
 * Holds the dialogs that the layer's tests create by id, as constant tables that need no resource
 * file. Each control table feeds one or more dialog templates, which add the id, caption, style,
 * size and font. Install hands the list of templates to DialogTemplates, and a test calls it
 * before creating a dialog, as the status line fixture does in its SetUp.
 */
#include "tests/platform/ui/TestTemplates.h"

#include "platform/ui/WindowStyles.h"

namespace testdlg {
namespace {
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

// Order matters here: by Win32 convention a label's & letter moves the focus to the control after
// it, so each label stands directly before its field. WS_GROUP on the first radio button starts
// the group that the next two belong to.
constexpr DialogControl kFieldControls[] = {
    {ControlKind::Static, -1, "&Name:", SS_LEFT, 7, 9, 50, 8},
    {ControlKind::Edit, kName, "", kEdit, 60, 7, 100, 12},
    {ControlKind::Static, -1, "&Days:", SS_LEFT, 7, 25, 50, 8},
    {ControlKind::Edit, kDays, "", kEdit | ES_NUMBER, 60, 23, 40, 12},
    {ControlKind::Button, kDeleteOld, "Delete Messages Older Than", BS_AUTOCHECKBOX | WS_TABSTOP, 7, 40, 150,
     10},
    {ControlKind::GroupBox, -1, "&List Window Options", 0, 7, 54, 160, 48},
    {ControlKind::Button, kMultiline, "Display Using Multiline Tabs",
     BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 13, 65, 150, 10},
    {ControlKind::Button, kSingleLine, "Display Using Single Line Tabs", BS_AUTORADIOBUTTON, 13, 77, 150, 10},
    {ControlKind::Button, kTreeView, "Display Using a Tree View", BS_AUTORADIOBUTTON, 13, 89, 150, 10},
    {ControlKind::Static, -1, "&Platform:", SS_LEFT, 7, 110, 50, 8},
    {ControlKind::ComboBox, kPlatform, "", CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP, 60, 108,
     100, 60},
    {ControlKind::ListBox, kSystems, "", LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 7, 126,
     160, 40},
    {ControlKind::Button, IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 175, 7, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 175, 24, 50, 14},
};

// ES_WANTRETURN lets Enter start a new line in the notes instead of pressing the dialog's default
// button.
constexpr DialogControl kOtherControls[] = {
    {ControlKind::ListBox, kList, "", LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER, 7, 7, 90, 50},
    {ControlKind::ComboBox, kCombo, "", CBS_DROPDOWN | CBS_SORT | WS_VSCROLL, 105, 7, 90, 60},
    {ControlKind::TabControl, kTabs, "", 0, 105, 25, 110, 14},
    {ControlKind::ListView, kListView, "", WS_BORDER, 7, 62, 208, 50},
    {ControlKind::TreeView, kTree, "", WS_BORDER, 7, 117, 100, 50},
    {ControlKind::Progress, kProgress, "", WS_BORDER, 115, 117, 100, 10},
    {ControlKind::Edit, kNotes, "", ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | WS_BORDER, 115, 132, 100, 35},
};

// Without LBS_SORT the lines stay in the order they were added, which tests reading the newest
// line by its index rely on. LBS_NOINTEGRALHEIGHT keeps the list from shrinking to a whole number
// of rows.
constexpr DialogControl kStatusControls[] = {
    {ControlKind::ListBox, kLines, "", LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL | WS_BORDER, 4, 5, 216,
     115},
};

// Shared by both pages; the repeated id does not clash because control ids need to be unique only
// within one dialog.
constexpr DialogControl kPageControls[] = {
    {ControlKind::Static, -1, "&Value:", SS_LEFT, 7, 9, 40, 8},
    {ControlKind::Edit, kPageValue, "", kEdit, 50, 7, 60, 12},
};

constexpr DialogTemplate kFieldsDialog = {kFields,
                                          "Preferences",
                                          WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                          0,
                                          0,
                                          0,
                                          232,
                                          172,
                                          "MS Sans Serif",
                                          8,
                                          kFieldControls};
constexpr DialogTemplate kControlsDialog = {
    kControls, "Controls", WS_POPUP | WS_CAPTION, 0, 0, 0, 222, 174, "MS Sans Serif", 8, kOtherControls};
constexpr DialogTemplate kStatusDialog = {kStatus,         "Status", WS_POPUP | WS_CAPTION, 0, 0, 0, 224, 124,
                                          "MS Sans Serif", 8,        kStatusControls};
// Differs from kStatusDialog only in its id and its 10-point font. Win32 dialog units scale with
// the font, so the same 224 by 124 gives a larger window.
constexpr DialogTemplate kLargeStatusDialog = {
    kLargeStatus, "Status", WS_POPUP | WS_CAPTION, 0, 0, 0, 224, 124, "MS Sans Serif", 10, kStatusControls};
// WS_CHILD, unlike the popup dialogs above, because a page lives inside another window. The two
// pages differ in height, 40 against 60.
constexpr DialogTemplate kFirstPage = {kPageOne,        "General", WS_CHILD,     0, 0, 0, 150, 40,
                                       "MS Sans Serif", 8,         kPageControls};
constexpr DialogTemplate kSecondPage = {kPageTwo,        "Options", WS_CHILD,     0, 0, 0, 150, 60,
                                        "MS Sans Serif", 8,         kPageControls};
// A new template must be added here too, or Install will not pass it on. The entries point at
// objects of static lifetime, so they stay valid for the whole run.
const DialogTemplate* const kAll[] = {&kFieldsDialog,      &kControlsDialog, &kStatusDialog,
                                      &kLargeStatusDialog, &kFirstPage,      &kSecondPage};
} // namespace

void Install() {
    DialogTemplates::Install(kAll);
}
} // namespace testdlg
