// Page 129, "Columns" of the Query Editor Window: the query's name, and the table's columns moved between
// the available and the selected list.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// A constant table of controls becomes one child page: kControls lists the controls, and
// kQueryColumnsPageDialog joins them to the page's number, title, size and font. Without LBS_SORT
// both lists keep the order in which columns are inserted, and LBS_NOTIFY reports selections and
// double clicks to the page.
constexpr DWORD kColumnList = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP;

// Each label comes directly before the control it names, because its mnemonic moves the focus to
// the next control that can take it.
constexpr DialogControl kControls[] = {
    {ControlKind::Static, -1, "Query &Name", SS_LEFT, 7, 9, 50, 8},
    {ControlKind::Edit, 1083, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 60, 7, 193, 12},
    {ControlKind::Static, -1, "&Available Columns", SS_LEFT, 7, 27, 100, 8},
    {ControlKind::ListBox, 1002, "", kColumnList, 7, 37, 100, 120},
    {ControlKind::Button, 1061, ">", BS_PUSHBUTTON | WS_TABSTOP, 115, 55, 30, 14},
    {ControlKind::Button, 1066, ">>", BS_PUSHBUTTON | WS_TABSTOP, 115, 73, 30, 14},
    {ControlKind::Button, 1062, "<", BS_PUSHBUTTON | WS_TABSTOP, 115, 97, 30, 14},
    {ControlKind::Button, 1067, "<<", BS_PUSHBUTTON | WS_TABSTOP, 115, 115, 30, 14},
    {ControlKind::Static, -1, "&Selected Columns", SS_LEFT, 153, 27, 100, 8},
    {ControlKind::ListBox, 1070, "", kColumnList, 153, 37, 100, 120},
};
} // namespace

// The size follows from the right list: 153 + 100 + 7 margin = 260, and 37 + 120 + 7 = 164.
const DialogTemplate kQueryColumnsPageDialog = {129, "Columns", WS_CHILD,        0, 0,        0,
                                                260, 164,       "MS Sans Serif", 8, kControls};
