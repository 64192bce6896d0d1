/*
 * Keeps the one installed services pointer, without owning it.
 */
#include "objmgr/QueryServices.h"

namespace {
IQueryServices* g_services = nullptr;
} // namespace

void SetQueryServices(IQueryServices* services) {
    g_services = services;
}

IQueryServices* GetQueryServices() {
    return g_services;
}
