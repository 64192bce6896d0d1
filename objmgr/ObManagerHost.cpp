#include "objmgr/ObManagerHost.h"

namespace {
IObManagerHost* g_host = nullptr;
} // namespace

IObManagerHost* GetObManagerHost() {
    return g_host;
}

void SetObManagerHost(IObManagerHost* host) {
    g_host = host;
}
