/*
 * Holds one unowned pointer, null until set, so callers must test what they get.
 */
#include "services/ObjectStateRegistry.h"

namespace {
IObjectStateRegistry* g_registry = nullptr;
} // namespace

IObjectStateRegistry* GetObjectStateRegistry() {
    return g_registry;
}

void SetObjectStateRegistry(IObjectStateRegistry* registry) {
    g_registry = registry;
}
