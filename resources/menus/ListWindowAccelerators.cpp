// Accelerator table 4, the list windows'.
// F5 reads the window's list again (Refresh), as a desktop's view refresh does.
#include "resources/menus/ClientMenus.h"

#include "platform/ui/KeyState.h"

namespace {
constexpr ACCEL kKeys[] = {
    {FVIRTKEY | FCONTROL, 'N', 32781}, {FVIRTKEY | FCONTROL, 'O', 32782}, {FVIRTKEY | FCONTROL, 'P', 32786},
    {FVIRTKEY, VK_DELETE, 32785},      {FVIRTKEY, VK_F1, 57670},          {FVIRTKEY, VK_F6, 57680},
    {FVIRTKEY | FSHIFT, VK_F6, 57681}, {FVIRTKEY, VK_F5, 32824},
};
} // namespace

const AcceleratorTemplate kListWindowAccelerators = {4, kKeys};
