// Accelerator table 6, the object editors'.
#include "resources/menus/ClientMenus.h"

#include "platform/ui/KeyState.h"

namespace {
// FVIRTKEY makes a letter the code of its key, so Ctrl+C matches whatever the Caps Lock state. F6
// stands twice: alone it sends 57680, with Shift 57681.
constexpr ACCEL kKeys[] = {
    {FVIRTKEY | FCONTROL, 'C', 57634}, {FVIRTKEY | FCONTROL, 'P', 32786}, {FVIRTKEY | FCONTROL, 'S', 32811},
    {FVIRTKEY | FCONTROL, 'V', 57637}, {FVIRTKEY | FCONTROL, 'X', 57635}, {FVIRTKEY, VK_F1, 57670},
    {FVIRTKEY, VK_F6, 57680},          {FVIRTKEY | FSHIFT, VK_F6, 57681},
};
} // namespace

const AcceleratorTemplate kEditorAccelerators = {6, kKeys};
