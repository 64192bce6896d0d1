// Dialog 205, "Import Usages Options": how imported usages or map rules that collide with existing active
// ones are settled, with the chosen option's explanation below. No system menu: the dialog has no help.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DWORD kRadio = BS_AUTORADIOBUTTON;

constexpr DialogControl kControls[] = {
    {ControlKind::GroupBox, 1668, "O&ptions", 0, 7, 7, 246, 52},
    {ControlKind::Button, 1669, "Do not replace the existing active usages", kRadio | WS_GROUP | WS_TABSTOP,
     17, 20, 226, 10},
    {ControlKind::Button, 1666, "Replace the existing usage with active imported usage", kRadio, 17, 32, 226,
     10},
    {ControlKind::Button, 1667, "Force all imported usages to be active", kRadio, 17, 44, 226, 10},
    {ControlKind::Static, 1701, "", SS_LEFT, 7, 66, 246, 40},
    {ControlKind::Button, IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 147, 112, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 203, 112, 50, 14},
};
} // namespace

const DialogTemplate kImportUsagesOptionsDialog = {205,
                                                   "Import Usages Options",
                                                   WS_POPUP | WS_CAPTION | DS_MODALFRAME,
                                                   0,
                                                   0,
                                                   0,
                                                   260,
                                                   133,
                                                   "MS Sans Serif",
                                                   8,
                                                   kControls};
