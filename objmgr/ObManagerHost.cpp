/*
 * Keeps one host pointer for the whole program without owning it; nothing here deletes it.
 */
#include "objmgr/ObManagerHost.h"

namespace {
IObManagerHost* g_host = nullptr;
} // namespace

CEDILogicalDB* IObManagerHost::ChooseTargetSystem(CEDILogicalDB&) {
    return nullptr;
}

IObManagerHost* GetObManagerHost() {
    return g_host;
}

void SetObManagerHost(IObManagerHost* host) {
    g_host = host;
}
