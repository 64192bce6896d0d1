// Dialog 260, "Filter Condition": the column and operator of one condition, and either its fixed value
// (From and To for "Between") or its prompt. The two radio buttons follow each other so that they form one
// group; they stand beside the controls they switch.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DWORD kList = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

constexpr DialogControl kControls[] = {
    {ControlKind::Static, -1, "&Filter Column", SS_LEFT, 7, 7, 120, 8},
    {ControlKind::ListBox, 1087, "", kList, 7, 17, 120, 98},
    {ControlKind::Static, -1, "&Relation Operator", SS_LEFT, 135, 7, 110, 8},
    {ControlKind::ListBox, 1003, "", kList, 135, 17, 110, 98},
    {ControlKind::Button, 1273, "Fixed Value", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 7, 122, 60, 10},
    {ControlKind::Button, 1038, "Prompt", BS_AUTORADIOBUTTON, 7, 172, 60, 10},
    {ControlKind::Static, 1274, "From", SS_LEFT, 19, 138, 24, 8},
    {ControlKind::Edit, 1271, "", kField | WS_GROUP, 45, 136, 200, 12},
    {ControlKind::Static, 1275, "To", SS_LEFT, 19, 154, 24, 8},
    {ControlKind::Edit, 1272, "", kField, 45, 152, 200, 12},
    {ControlKind::Edit, 1332, "", kField, 19, 186, 226, 12},
    {ControlKind::Button, IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 253, 7, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 253, 25, 50, 14},
};
} // namespace

const DialogTemplate kQueryFilterDialog = {260,
                                           "Filter Condition",
                                           WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                           0,
                                           0,
                                           0,
                                           310,
                                           206,
                                           "MS Sans Serif",
                                           8,
                                           kControls};
