/*
 * Keeps the installed maker in a function-local static and calls it only when it is not empty.
 */
#include "core/ObjectManager.h"

namespace {
ObjectManagerMaker& Maker() {
    static ObjectManagerMaker maker;
    return maker;
}
} // namespace

void SetObjectManagerMaker(ObjectManagerMaker maker) {
    Maker() = std::move(maker);
}

std::unique_ptr<IObjectManager> MakeObjectManager() {
    return Maker() ? Maker()() : nullptr;
}
