// Page 102: one event log entry: its identification at the top, the message data below.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// Lays out the entry page as constant data: single-line fields in up to two columns, then a
// multi-line edit over the full width, and the template that gives the page its size.
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

// The second column, the associated entry and the message box all end at x 321, as in 205 + 116,
// 80 + 241 and 7 + 314. The message edit has no ES_AUTOHSCROLL, so long lines wrap.
constexpr DialogControl kControls[] = {
    {ControlKind::Static, -1, "Application ID", SS_LEFT, 7, 9, 70, 8},
    {ControlKind::Edit, 1812, "", kField, 80, 7, 60, 12},
    {ControlKind::Static, -1, "Date", SS_LEFT, 7, 25, 70, 8},
    {ControlKind::Edit, 1818, "", kField, 80, 23, 60, 12},
    {ControlKind::Static, -1, "Time", SS_LEFT, 160, 25, 40, 8},
    {ControlKind::Edit, 2, "", kField, 205, 23, 50, 12},
    {ControlKind::Static, -1, "User ID", SS_LEFT, 7, 41, 70, 8},
    {ControlKind::Edit, 1819, "", kField, 80, 39, 60, 12},
    {ControlKind::Static, -1, "Format ID", SS_LEFT, 160, 41, 40, 8},
    {ControlKind::Edit, 1348, "", kField, 205, 39, 116, 12},
    {ControlKind::Static, -1, "Associated Entry ID", SS_LEFT, 7, 57, 70, 8},
    {ControlKind::Edit, 1345, "", kField, 80, 55, 241, 12},
    {ControlKind::Edit, 1351, "", ES_MULTILINE | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 7, 73, 314, 70},
};
} // namespace

// The size leaves 7 units beyond the right edge at 321 and the bottom edge at 143.
const DialogTemplate kEventLogPageDialog = {102, "General", WS_CHILD,        0, 0,        0,
                                            328, 150,       "MS Sans Serif", 8, kControls};
