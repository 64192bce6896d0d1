// Page 258, "Sorting" of the Query Editor Window: the shown columns and the sort columns in their order,
// each ascending or descending. The ">>" and "<<" buttons exist for the list mover and stay hidden.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DWORD kColumnList = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP;

constexpr DialogControl kControls[] = {
    {ControlKind::Static, -1, "&Columns Available For Sorting", SS_LEFT, 7, 7, 100, 8},
    {ControlKind::ListBox, 1002, "", kColumnList, 7, 17, 100, 120},
    {ControlKind::Button, 1061, ">", BS_PUSHBUTTON | WS_TABSTOP, 115, 50, 30, 14},
    {ControlKind::Button, 1062, "<", BS_PUSHBUTTON | WS_TABSTOP, 115, 70, 30, 14},
    {ControlKind::Button, 1066, ">>", BS_PUSHBUTTON | WS_TABSTOP, 115, 90, 30, 14},
    {ControlKind::Button, 1067, "<<", BS_PUSHBUTTON | WS_TABSTOP, 115, 110, 30, 14},
    {ControlKind::Static, -1, "Columns &Selected For Sorting", SS_LEFT, 153, 7, 100, 8},
    {ControlKind::ListBox, 1070, "", kColumnList, 153, 17, 100, 120},
    {ControlKind::Button, 1074, "Ascending", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 153, 143, 50, 10},
    {ControlKind::Button, 1076, "Descending", BS_AUTORADIOBUTTON, 205, 143, 50, 10},
};
} // namespace

const DialogTemplate kQuerySortPageDialog = {258, "Sorting", WS_CHILD,        0, 0,        0,
                                             260, 164,       "MS Sans Serif", 8, kControls};
