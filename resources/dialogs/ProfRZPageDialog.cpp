// Page 105, "General" of a message queue profile: its fields in two columns, each with its label, and the
// marker beside its key.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// Lays out page 105, which links a message queue profile to a full queue name and a queue manager
// and sets how messages are read. Styles, control table and template are constant data used in
// that order. The page has no lists, so names are typed in full.
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kMarker = BS_OWNERDRAW | WS_DISABLED;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

// Marker 1863 goes with Queue Profile ID at y 10 and marker 1865 with Full Queue Name at y 26.
// ES_AUTOHSCROLL in kField matters for such names, as typing can go on past the 80 units shown.
constexpr DialogControl kControls[] = {
    {ControlKind::Button, 1865, "BITBUT", kMarker, 4, 26, 6, 8},
    {ControlKind::Button, 1863, "BITBUT", kMarker, 4, 10, 6, 8},
    {ControlKind::Static, -1, "&Queue Profile ID", SS_LEFT, 12, 10, 80, 8},
    {ControlKind::Edit, 1864, "", kField, 96, 8, 80, 12},
    {ControlKind::Static, -1, "&Full Queue Name", SS_LEFT, 12, 26, 80, 8},
    {ControlKind::Edit, 1868, "", kField, 96, 24, 80, 12},
    {ControlKind::Static, -1, "Queue &Manager Name", SS_LEFT, 12, 42, 80, 8},
    {ControlKind::Edit, 1867, "", kField, 96, 40, 80, 12},
    {ControlKind::Button, 1870, "Destructive &Reads", kCheck, 12, 57, 160, 10},
    {ControlKind::Static, -1, "&Description", SS_LEFT, 192, 10, 80, 8},
    {ControlKind::Edit, 1805, "", kField, 276, 8, 80, 12},
    {ControlKind::Static, -1, "Maximum Message &Length", SS_LEFT, 192, 26, 80, 8},
    {ControlKind::Edit, 1880, "", kField, 276, 24, 80, 12},
    {ControlKind::Button, 1879, "&Syncpoint Control", kCheck, 192, 41, 160, 10},
};
} // namespace

// Four rows on the left give 4 * 16 + 16 = 80.
const DialogTemplate kProfRZPageDialog = {105, "General", WS_CHILD,        0, 0,        0,
                                          356, 80,        "MS Sans Serif", 8, kControls};
