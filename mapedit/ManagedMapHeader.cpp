/*
 * Finds the header row through the object's manager, and through its root only when there is no
 * manager; a manager holding something else gives nullptr without trying the root.
 */
#include "mapedit/ManagedMapHeader.h"

#include "core/EDIObject.h"
#include "core/ObjectManager.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTableFields.h"

namespace {
constexpr int kMapHeaderKind = 500;
}

CEDIObRow* ManagedMapHeaderRow(const CEDIObject& object) {
    const IObjectManager* manager = object.GetManager();
    const CEDIObject* managed = manager != nullptr ? manager->GetObject() : object.GetRoot();
    // An object is never its own header.
    if (managed == nullptr || managed == &object || managed->GetObjectType() != kMapHeaderKind)
        return nullptr;
    return managed->GetCurrentRow();
}

int ManagedMapType(const CEDIObject& object) {
    return int(RowInteger(ManagedMapHeaderRow(object), mapfield::headMapType));
}
