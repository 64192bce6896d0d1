// Dialog 266, "Report Editor Window": the report's name, its query (a stored query of its type, or one
// chosen each time it runs) and its layout (a pre-defined layout name of the type, or a layout file). Each
// pair of radio buttons follows each other so that they form one group; each list stands beside the
// button that shows it.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DWORD kRadioFirst = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON;
constexpr DWORD kList = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP | WS_GROUP;

constexpr DialogControl kControls[] = {
    {ControlKind::Static, -1, "Report &Name", SS_LEFT, 7, 9, 50, 8},
    {ControlKind::Edit, 1042, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 60, 7, 180, 12},
    {ControlKind::GroupBox, -1, "Query", 0, 7, 26, 233, 44},
    {ControlKind::Button, 1276, "&Query Name", kRadioFirst, 14, 39, 60, 10},
    {ControlKind::Button, 1277, "&Associate During Report Generation", kRadio, 14, 55, 150, 10},
    {ControlKind::ComboBox, 2205, "", kList, 80, 37, 153, 100},
    {ControlKind::GroupBox, -1, "Layout", 0, 7, 76, 233, 44},
    {ControlKind::Button, 1039, "Use &Pre-defined Layout", kRadioFirst, 14, 89, 92, 10},
    {ControlKind::Button, 1040, "Use &Custom Layout", kRadio, 14, 105, 92, 10},
    {ControlKind::ComboBox, 2207, "", kList, 110, 87, 123, 100},
    {ControlKind::ComboBox, 1278, "", kList, 110, 103, 123, 100},
    {ControlKind::Button, IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 248, 7, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 248, 25, 50, 14},
};
} // namespace

const DialogTemplate kReportEditDialog = {266,
                                          "Report Editor Window",
                                          WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                          0,
                                          0,
                                          0,
                                          305,
                                          127,
                                          "MS Sans Serif",
                                          8,
                                          kControls};
