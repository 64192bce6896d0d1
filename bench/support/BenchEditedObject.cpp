/*
 * Chains the test support's object load with the object's own opening for editing; if either step
 * fails, the same stderr line is printed and nullptr returned.
 */
#include "bench/support/BenchEditedObject.h"

#include "core/EDIObject.h"
#include "objmgr/EDIObManager.h"
#include "tests/support/LoadedObject.h"

#include <cstdio>

std::unique_ptr<CEDIObManager> OpenForEditing(CEDILogicalDB& system, int kind,
                                              const std::vector<std::string>& key) {
    auto manager = LoadFirstObject(system, kind, key);
    if (!manager || !manager->GetObject()->OpenForEdit()) {
        std::fprintf(stderr, "object %d %s cannot be opened\n", kind, key.empty() ? "" : key.back().c_str());
        return nullptr;
    }
    return manager;
}
