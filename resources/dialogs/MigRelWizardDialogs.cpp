// The pages 323 to 339 of the "Release Migration" wizard: each shows picture 239 on its left, its question
// and the controls that answer it.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// Wizard pages are assembled at compile time from shared parts: a picture, a question beside it
// and answers below, or a list or path field where radio buttons do not suffice. Each page has its
// own control array, and Page adds the common title, size and font. The pages are child windows
// because they are shown inside a parent, which is why they carry no caption or wizard buttons.
// Neither the order of the pages nor the reading of the answers is settled here; both depend on
// the code that uses the ids.
constexpr DWORD kPageStyle = WS_CHILD;
// The text column spans 80 to 305, leaving 12 units at the right edge.
constexpr short kPageWidth = 317;
constexpr short kPageHeight = 143;
constexpr const char* kFont = "MS Sans Serif";
// WS_GROUP opens the group in which checking one automatic radio button clears the others; the
// following buttons omit it to stay in that group.
constexpr DWORD kFirstRadio = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP;
constexpr DWORD kNextRadio = BS_AUTORADIOBUTTON;
// As the list is sorted, an item's index need not match the order in which it was added.
constexpr DWORD kSystemList = LBS_SORT | LBS_NOINTEGRALHEIGHT | WS_BORDER | WS_VSCROLL | WS_TABSTOP;
// The user can pick a path or type one, and the list is unsorted, so paths keep the order in which
// they are inserted.
constexpr DWORD kPathCombo = CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP;
// Read-only rather than disabled, so that a long path can still be scrolled, selected and copied.
constexpr DWORD kShownPath = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_TABSTOP;
constexpr const char* kFinishImport =
    "Press \"Finish\" if this information is correct to begin the migration import process.";

// The # form names a bitmap resource by number instead of by name.
constexpr DialogControl kPicture = {ControlKind::Static, -1, "#239", SS_BITMAP, 7, 7, 60, 129};

// A page's question (or what it asks for) beside the picture, and the radio buttons that answer a question,
// one under the other, the first leading the group.
constexpr DialogControl Question(const char* text) {
    // The height of 16 holds two lines of 8 units and ends at 26, above the first control at 30.
    // Pages with longer texts declare their own static of height 32 and start their controls at
    // 46.
    return {ControlKind::Static, -1, text, SS_LEFT, 80, 10, 225, 16};
}
// Rows are 16 units apart: index 0 lies at 40, index 1 at 56 and index 2 at 72. A page has to
// number its answers from 0 without gaps, since only index 0 opens the radio group.
constexpr DialogControl Answer(int id, const char* text, short index) {
    const DWORD style = index == 0 ? kFirstRadio : kNextRadio;
    return {ControlKind::Button, id, text, style, 95, short(40 + 16 * index), 150, 10};
}

constexpr DialogControl kExpImpControls[] = {
    kPicture,
    Question("Do you want to export or import migration data?"),
    Answer(2065, "Export Migration Data", 0),
    Answer(2066, "Import Migration Data", 1),
};

constexpr DialogControl kImpWhatControls[] = {
    kPicture,
    Question("Do you want to import system migration data or configuration data?"),
    Answer(2067, "System Data", 0),
    Answer(2068, "Configuration Data", 1),
};

constexpr DialogControl kImpSelectLdbControls[] = {
    kPicture,
    Question("Select the system that will receive the migration data:"),
    {ControlKind::ListBox, 2069, "", kSystemList, 80, 30, 225, 100},
};

// Browse ends at 305, flush with the path field, and the opened list drops over it because the 80
// units include that list.
constexpr DialogControl kImpPathControls[] = {
    kPicture,
    Question("Select a path containing the migration data:"),
    {ControlKind::ComboBox, 1793, "", kPathCombo, 80, 32, 225, 80},
    {ControlKind::Button, 1826, "Browse...", BS_PUSHBUTTON | WS_TABSTOP, 255, 52, 50, 14},
};

constexpr DialogControl kImpSelectDataControls[] = {
    kPicture,
    {ControlKind::Static, -1,
     "The migration path contains data from the following data source(s).  Select the migration data source "
     "that will be used to migrate data into the selected system:",
     SS_LEFT, 80, 10, 225, 32},
    {ControlKind::ListBox, 2070, "", kSystemList, 80, 46, 225, 84},
};

constexpr DialogControl kImpSelectPartsControls[] = {
    kPicture,
    Question("Do you want to migrate customization time data, runtime data or both?"),
    Answer(2071, "Customization Time Data", 0),
    Answer(2072, "Runtime Data", 1),
    Answer(2073, "Both", 2),
};

constexpr DialogControl kImpConfirmCfgControls[] = {
    kPicture,
    {ControlKind::Static, -1,
     "You have selected to migrate configuration data into the configuration database.  Configuration data "
     "will be migrated from migration path:",
     SS_LEFT, 80, 10, 225, 32},
    {ControlKind::Edit, 1807, "", kShownPath, 80, 46, 225, 12},
    {ControlKind::Static, -1, kFinishImport, SS_LEFT, 80, 70, 225, 24},
};

// The first text has an id, 2074, so the program can address it, unlike the fixed sentences with
// -1.
constexpr DialogControl kImpConfirmSystemControls[] = {
    kPicture,
    {ControlKind::Static, 2074, "", SS_LEFT, 80, 10, 225, 32},
    {ControlKind::Static, -1, "Data will be migrated from migration path:", SS_LEFT, 80, 46, 225, 10},
    {ControlKind::Edit, 2075, "", kShownPath, 80, 58, 225, 12},
    {ControlKind::Static, -1, kFinishImport, SS_LEFT, 80, 82, 225, 24},
};

constexpr DialogControl kExpWhatControls[] = {
    kPicture,
    Question("What do you want to export?"),
    Answer(2101, "System Data", 0),
    Answer(2102, "Configuration Data", 1),
    Answer(2103, "Both", 2),
};

// Several systems may be chosen here, so the selection has to be read as a set of items, not as
// one current item as on the import page. LBS_NOTIFY also reports selection changes to the page.
constexpr DialogControl kExpSelectLdbControls[] = {
    kPicture,
    Question("Select the system(s) to export data from:"),
    {ControlKind::ListBox, 2076, "", kSystemList | LBS_EXTENDEDSEL | LBS_NOTIFY, 80, 30, 225, 100},
};

constexpr DialogControl kExpPathControls[] = {
    kPicture,
    {ControlKind::Static, -1,
     "Specify the migration path that will hold the exported data.  The path must be an existing VL Client "
     "migration path or a new path:",
     SS_LEFT, 80, 10, 225, 32},
    {ControlKind::ComboBox, 2100, "", kPathCombo, 80, 46, 225, 80},
};

// The choices match those of the import page, but the ids are 2077 to 2079 instead of 2071 to
// 2073.
constexpr DialogControl kExpSelectPartsControls[] = {
    kPicture,
    Question("Do you want to export customization time data, runtime data or both?"),
    Answer(2077, "Customization Time Data", 0),
    Answer(2078, "Runtime Data", 1),
    Answer(2079, "Both", 2),
};

// LBS_NOSEL makes the list a plain summary whose lines cannot be selected.
constexpr DialogControl kExpConfirmControls[] = {
    kPicture,
    {ControlKind::Static, -1, "You have selected to export the following: ", SS_LEFT, 80, 7, 225, 10},
    {ControlKind::ListBox, 2104, "", LBS_NOSEL | LBS_NOINTEGRALHEIGHT | WS_BORDER | WS_VSCROLL, 80, 19, 225,
     50},
    {ControlKind::Static, -1, "Migration data will be exported to path:", SS_LEFT, 80, 74, 225, 10},
    {ControlKind::Edit, 2105, "", kShownPath, 80, 86, 225, 12},
    {ControlKind::Static, -1,
     "Press \"Finish\" if this information is correct to begin the migration export process.", SS_LEFT, 80,
     106, 225, 24},
};

// The span does not own the controls, so only arrays with static storage may be passed.
constexpr DialogTemplate Page(UINT id, std::span<const DialogControl> controls) {
    return {id, "Release Migration", kPageStyle, 0, 0, 0, kPageWidth, kPageHeight, kFont, 8, controls};
}
} // namespace

// The ids have gaps: 326, 327, 331 and 332 are not defined here, so code must not step through the
// range by counting.
const DialogTemplate kMigRelWizExpImpDialog = Page(323, kExpImpControls);
const DialogTemplate kMigRelWizImpWhatDialog = Page(324, kImpWhatControls);
const DialogTemplate kMigRelWizImpPathDialog = Page(325, kImpPathControls);
const DialogTemplate kMigRelWizImpConfirmCfgDialog = Page(328, kImpConfirmCfgControls);
const DialogTemplate kMigRelWizImpSelectLdbDialog = Page(329, kImpSelectLdbControls);
const DialogTemplate kMigRelWizImpSelectDataDialog = Page(330, kImpSelectDataControls);
const DialogTemplate kMigRelWizImpSelectPartsDialog = Page(333, kImpSelectPartsControls);
const DialogTemplate kMigRelWizImpConfirmSystemDialog = Page(334, kImpConfirmSystemControls);
const DialogTemplate kMigRelWizExpSelectLdbDialog = Page(335, kExpSelectLdbControls);
const DialogTemplate kMigRelWizExpSelectPartsDialog = Page(336, kExpSelectPartsControls);
const DialogTemplate kMigRelWizExpWhatDialog = Page(337, kExpWhatControls);
const DialogTemplate kMigRelWizExpPathDialog = Page(338, kExpPathControls);
const DialogTemplate kMigRelWizExpConfirmDialog = Page(339, kExpConfirmControls);
