// Form 240: the object editor's view, one tab control that the pages are laid over.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DialogControl kControls[] = {
    {ControlKind::TabControl, 1033, "", WS_TABSTOP, 0, 0, 120, 60},
};
} // namespace

const DialogTemplate kEditTabViewDialog = {240, "", WS_CHILD,        0, 0,        0,
                                           120, 60, "MS Sans Serif", 8, kControls};
