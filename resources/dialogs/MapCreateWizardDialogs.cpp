// The Create a Map wizard's pages (the map's name, its type, the syntax of either document definition, the
// compliance checking of a receive map, the summary, and the dictionary and document lists of each syntax),
// the list of existing map names (238) and the question asked when the new name is taken (360).
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/ListCtrl.h"
#include "platform/ui/WindowStyles.h"

#include <array>

namespace {
// A page is a child window without a frame or caption of its own; it lives inside the window that
// hosts it.
constexpr DWORD kPageStyle = WS_CHILD;
// The pages share one size, so controls are laid out against it: with margins of 7 the usable
// width is 317 - 14 = 303, which the questions and lists take in full.
constexpr short kPageWidth = 317;
constexpr short kPageHeight = 143;
constexpr const char* kFont = "MS Sans Serif";
// Automatic radio buttons clear the others of their group, and a group runs from one WS_GROUP to
// the next. Only the first answer may carry the style; on a later one it would split the answers
// into two independent choices.
constexpr DWORD kFirstRadio = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP;
constexpr DWORD kNextRadio = BS_AUTORADIOBUTTON;
constexpr DWORD kEditStyle = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// The edit turns letters into capitals as they are typed. Map names use it; the description keeps
// its case.
constexpr DWORD kNameEditStyle = kEditStyle | ES_UPPERCASE;
// LVS_SHOWSELALWAYS keeps the chosen row marked when the focus leaves the list, for instance for
// the Next button. LVS_SINGLESEL allows one row at a time.
constexpr DWORD kListStyle = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;
constexpr const char* kShowNames = "&Show Existing Map Names";

// The id -1 marks a text that no code needs to address. Its 24 units hold three lines and end at
// 31, above the first answer at 36 and the lists at 34.
constexpr DialogControl Question(const char* text) {
    return {ControlKind::Static, -1, text, SS_LEFT, 7, 7, 303, 24};
}
// The index sets both the row and the group: 0, 1 and 2 give the tops 36, 52 and 68, and index 0
// starts the radio group, so it must come first in its array. The cast is needed because the sum
// is an int, which braces would refuse to narrow to short.
constexpr DialogControl Answer(int id, const char* text, short index) {
    return {ControlKind::Button,    id,  text, index == 0 ? kFirstRadio : kNextRadio, 20,
            short(36 + 16 * index), 280, 10};
}
// The controls are passed as a view, not copied, so the array behind them must outlive the
// template. The callers here pass arrays with static storage.
constexpr DialogTemplate Page(UINT id, const char* title, std::span<const DialogControl> controls) {
    return {id, title, kPageStyle, 0, 0, 0, kPageWidth, kPageHeight, kFont, 8, controls};
}

constexpr DialogControl kMapNameControls[] = {
    Question("Enter the name of the new map and its description."),
    {ControlKind::Static, 2173, "&Map Name", SS_LEFT, 7, 38, 60, 8},
    {ControlKind::Edit, 2169, "", kNameEditStyle, 70, 36, 100, 12},
    {ControlKind::Static, 2174, "&Description", SS_LEFT, 7, 58, 60, 8},
    {ControlKind::Edit, 1810, "", kEditStyle, 70, 56, 240, 12},
    {ControlKind::Button, 1830, kShowNames, BS_PUSHBUTTON | WS_TABSTOP, 70, 80, 110, 14},
};

// The ids fall from 2166 to 2164 while the rows go down, so an answer's row cannot be had by
// subtracting the first id.
constexpr DialogControl kMapTypeControls[] = {
    Question("Indicate which one of the three types of maps you want to create:"),
    Answer(2166, "&Data Transformation Map", 0),
    Answer(2165, "&Receive Map", 1),
    Answer(2164, "&Send Map", 2),
};

constexpr DialogControl kSourceSyntaxControls[] = {
    Question("Indicate the syntax type of your source document definition:"),
    Answer(2231, "Data Format", 0),
    Answer(2232, "EDI Standard", 1),
    Answer(2233, "XML", 2),
};

// These are the same ids as on the source page. They do not clash, since each page is a window of
// its own, but a handler must know which page it serves.
constexpr DialogControl kTargetSyntaxControls[] = {
    Question("Indicate the syntax type of your target document definition:"),
    Answer(2231, "Data Format", 0),
    Answer(2232, "EDI Standard", 1),
    Answer(2233, "XML", 2),
};

constexpr DialogControl kComplianceControls[] = {
    Question("What type of EDI standard compliance checking should be performed?"),
    Answer(2162, "Only Check Mapped EDI Standard Data for Compliance to the EDI Standard", 0),
    Answer(2163, "Check All EDI Standard Data for Compliance to the EDI Standard", 1),
};

// The summary is filled in at run time. Being read-only rather than disabled, the edit can still
// be scrolled and its text selected.
constexpr DialogControl kConfirmControls[] = {
    Question(
        "Confirm the following selections.  If correct, press Finish to save the information and open the "
        "Mapping editor."),
    {ControlKind::Edit, 2230, "", ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 7, 34,
     303, 102},
};

// A selection page: what to pick, and the list to pick it from.
struct Selection {
    // The first id must not be 0: the page count takes it for granted, while the loop that builds
    // the pages skips any 0.
    UINT ids[2]; // the send/receive page and the data transformation page; 0 when there is one
    const char* title;
    std::array<DialogControl, 2> controls;
};
// Every selection page gets its list under the same id, 2159, whatever the list holds. The list
// ends at 34 + 102 = 136, leaving the margin of 7 in a page height of 143.
constexpr Selection Select(UINT first, UINT second, const char* title, const char* text) {
    return {{first, second},
            title,
            {{{ControlKind::Static, -1, text, SS_LEFT, 7, 7, 303, 24},
              {ControlKind::ListView, 2159, "", kListStyle, 7, 34, 303, 102}}}};
}

// Eight entries serve two pages each and the four XML entries serve one, which makes 20 pages. An
// entry's wording goes to both of its pages, so a change of text reaches both.
constexpr Selection kSelections[] = {
    Select(
        227, 332, "Create a Map - Source Dictionary",
        "You need to identify the data format that will be used as the source document definition in your "
        "map.  Start by selecting the data format dictionary that contains the data format, then press the "
        "Next button."),
    Select(
        228, 356, "Create a Map - Target Dictionary",
        "You need to identify the data format that will be used as the target document definition in your "
        "map.  Start by selecting the data format dictionary that contains the data format, then press the "
        "Next button."),
    Select(229, 341, "Create a Map - Source Data Format",
           "Identify the data format that will be used as the source document definition in your map, then "
           "press the Next button."),
    Select(230, 342, "Create a Map - Target Data Format",
           "Identify the data format that will be used as the target document definition in your map, then "
           "press the Next button."),
    Select(231, 344, "Create a Map - Source Dictionary",
           "You need to identify the EDI standard transaction that will be used as the source document "
           "definition in your map.  Start by selecting the EDI standard dictionary that contains the "
           "transaction, then press the Next button."),
    Select(232, 345, "Create a Map - Target Dictionary",
           "You need to identify the EDI standard transaction that will be used as the target document "
           "definition in your map.  Start by selecting the EDI standard dictionary that contains the "
           "transaction, then press the Next button."),
    Select(
        233, 357, "Create a Map - Source EDI Standard Transaction",
        "Identify the EDI standard transaction that will be used as the source document definition in your "
        "map, then press the Next button."),
    Select(
        234, 358, "Create a Map - Target EDI Standard Transaction",
        "Identify the EDI standard transaction that will be used as the target document definition in your "
        "map, then press the Next button."),
    Select(
        317, 0, "Create a Map - Source Dictionary",
        "You need to identify the XML DTD that will be used as the source document definition in your map.  "
        "Start by selecting the XML dictionary that contains the DTD, then press the Next button."),
    Select(
        304, 0, "Create a Map - Target Dictionary",
        "You need to identify the XML DTD that will be used as the target document definition in your map.  "
        "Start by selecting the XML dictionary that contains the DTD, then press the Next button."),
    Select(322, 0, "Create a Map - Source XML DTD",
           "Identify the XML DTD that will be used as the source document definition in your map, then press "
           "the Next button."),
    Select(320, 0, "Create a Map - Target XML DTD",
           "Identify the XML DTD that will be used as the target document definition in your map, then press "
           "the Next button."),
};

// An array's size must be known at compile time, so the pages are counted in a pass of their own
// before they are built: 8 x 2 + 4 x 1 = 20.
constexpr std::size_t SelectionPageCount() {
    std::size_t count = 0;
    for (const Selection& selection : kSelections)
        count += selection.ids[1] != 0 ? 2 : 1;
    return count;
}

// Each nonzero id becomes a page, in table order: the first entry puts 227 at index 0 and 332 at
// index 1, both viewing that entry's controls. Should the count come out too small, the write past
// the end would stop the compilation, as this runs in a constant expression.
constexpr auto SelectionPages() {
    std::array<DialogTemplate, SelectionPageCount()> pages{};
    std::size_t at = 0;
    for (const Selection& selection : kSelections)
        for (UINT id : selection.ids)
            if (id != 0)
                pages[at++] = Page(id, selection.title, selection.controls);
    return pages;
}
// The pages need a named object with static storage because the pointer table below holds their
// addresses.
constexpr auto kSelectionPages = SelectionPages();

constexpr DialogTemplate kFixedPages[] = {
    Page(223, "Create a Map - Map Name", kMapNameControls),
    Page(222, "Create a Map - Map Type", kMapTypeControls),
    Page(302, "Create a Map - Source Syntax Type", kSourceSyntaxControls),
    Page(303, "Create a Map - Target Syntax Type", kTargetSyntaxControls),
    Page(225, "Create a Map - Compliance Checking", kComplianceControls),
    Page(226, "Create a Map - Confirmation", kConfirmControls),
};

// The list fills the window from edge to edge and there are no buttons; the window is closed from
// its caption.
constexpr DialogControl kListNamesControls[] = {
    {ControlKind::ListView, 2158, "", kListStyle, 0, 0, 232, 117},
};

// The new name is typed into edit 1359, not the 2169 of the wizard's name page, though the label
// and the button for existing names keep their ids. The icon control starts without an image.
constexpr DialogControl kDupNameControls[] = {
    {ControlKind::Static, 2242, "", SS_ICON | SS_CENTERIMAGE, 7, 7, 20, 20},
    {ControlKind::Static, -1,
     "The map name already exists in the database.  Do you want to specify a different map name?", SS_LEFT,
     34, 7, 186, 24},
    {ControlKind::Static, 2173, "&Map Name", SS_LEFT, 34, 40, 40, 8},
    {ControlKind::Edit, 1359, "", kNameEditStyle, 78, 38, 100, 12},
    {ControlKind::Button, 1830, kShowNames, BS_PUSHBUTTON | WS_TABSTOP, 78, 56, 110, 14},
    {ControlKind::Button, IDOK, "&OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 116, 80, 50, 14},
    {ControlKind::Button, IDCANCEL, "&Cancel", BS_PUSHBUTTON | WS_TABSTOP, 170, 80, 50, 14},
};

constexpr DWORD kPopupStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DialogTemplate kPopups[] = {
    {238, "Existing Map Names", kPopupStyle, 0, 0, 0, 232, 117, kFont, 8, kListNamesControls},
    {360, "Create a Map - Map Name Already Exists", kPopupStyle | DS_MODALFRAME, 0, 0, 0, 227, 101, kFont, 8,
     kDupNameControls},
};

// The size is summed from the three tables, 6 + 20 + 2 = 28, so a template added to one of them is
// picked up without an edit here. A new table needs both a term in the sum and a loop.
constexpr auto Pointers() {
    std::array<const DialogTemplate*, std::size(kFixedPages) + kSelectionPages.size() + std::size(kPopups)>
        pointers{};
    std::size_t at = 0;
    // The reference matters in these loops: a copy would make each pointer address a loop variable
    // that is gone after the step.
    for (const DialogTemplate& page : kFixedPages)
        pointers[at++] = &page;
    for (const DialogTemplate& page : kSelectionPages)
        pointers[at++] = &page;
    for (const DialogTemplate& popup : kPopups)
        pointers[at++] = &popup;
    return pointers;
}
constexpr auto kPointers = Pointers();
} // namespace

// The span owns nothing; it views the static pointer table, which stays valid for the life of the
// program.
const std::span<const DialogTemplate* const> kMapCreateWizardDialogs = kPointers;
