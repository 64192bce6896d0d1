// Dialog 268, "Specify Filter Values": the query's name and type, and the grid (control 1030) with one row
// per prompt of the running query.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// The controls of a modal prompt window are laid out here as constant data, which
// kQueryPromptDialog binds to a caption, a size and a font. The captions use -1 because nothing
// needs to address them, while the value fields and the grid area have ids of their own. IDCANCEL
// also answers Escape and the close box that WS_SYSMENU adds.
constexpr DialogControl kControls[] = {
    {ControlKind::Static, -1, "Query:", SS_LEFT, 7, 7, 40, 8},
    {ControlKind::Static, 1083, "", SS_LEFT, 50, 7, 195, 8},
    {ControlKind::Static, -1, "Query Type:", SS_LEFT, 7, 19, 40, 8},
    {ControlKind::Static, 1080, "", SS_LEFT, 50, 19, 195, 8},
    {ControlKind::Static, 1030, "", SS_LEFT | WS_BORDER | WS_TABSTOP, 7, 33, 238, 110},
    {ControlKind::Button, IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 253, 7, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 253, 25, 50, 14},
};
} // namespace

// The button column sets the width, 253 + 50 + 7 = 310, and the grid area sets the height, 33 +
// 110 + 7 = 150.
const DialogTemplate kQueryPromptDialog = {268,
                                           "Specify Filter Values",
                                           WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                           0,
                                           0,
                                           0,
                                           310,
                                           150,
                                           "MS Sans Serif",
                                           8,
                                           kControls};
