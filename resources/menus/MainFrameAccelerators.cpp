// Accelerator table 2, the main frame's: F1 asks for help on the active window.
#include "resources/menus/ClientMenus.h"

#include "platform/ui/KeyState.h"

namespace {
constexpr ACCEL kKeys[] = {
    {FVIRTKEY, VK_F1, 57670},
};
} // namespace

const AcceleratorTemplate kMainFrameAccelerators = {2, kKeys};
