// Dialog 267, "Report List Window": functional area, report type and the stored reports of that type, with
// the commands on them. It has no close box: Close is its way out, and Escape does nothing.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DWORD kList = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;

constexpr DialogControl kControls[] = {
    {ControlKind::Static, -1, "&Functional Area", SS_LEFT, 7, 7, 130, 8},
    {ControlKind::ComboBox, 2191, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 7, 17, 130, 120},
    {ControlKind::Static, -1, "Report &Type", SS_LEFT, 7, 36, 130, 8},
    {ControlKind::ListBox, 1093, "", kList, 7, 46, 130, 111},
    {ControlKind::Static, -1, "Report &List", SS_LEFT, 145, 7, 150, 8},
    {ControlKind::ListBox, 1096, "", kList | LBS_SORT, 145, 17, 150, 140},
    {ControlKind::Button, 1090, "&Print", kButton, 303, 17, 50, 14},
    {ControlKind::Button, 1027, "Pre&view", kButton, 303, 35, 50, 14},
    {ControlKind::Button, 1075, "&New", kButton, 303, 59, 50, 14},
    {ControlKind::Button, 1077, "&Edit", kButton, 303, 77, 50, 14},
    {ControlKind::Button, 1082, "&Delete", kButton, 303, 95, 50, 14},
    {ControlKind::Button, 1023, "&Close", BS_DEFPUSHBUTTON | WS_TABSTOP, 303, 143, 50, 14},
};
} // namespace

const DialogTemplate kReportListDialog = {267,
                                          "Report List Window",
                                          WS_POPUP | WS_CAPTION | DS_MODALFRAME,
                                          0,
                                          0,
                                          0,
                                          360,
                                          164,
                                          "MS Sans Serif",
                                          8,
                                          kControls};
