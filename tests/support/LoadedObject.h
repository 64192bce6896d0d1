// A stored object read as an editor or a list window reads it: a manager of the kind over the system whose
// selection is the one key, its first object loaded. Tests and benchmarks then open it for editing or read
// its rows.
#pragma once

#include "objmgr/EDIObManager.h"

#include <memory>
#include <string>
#include <vector>

class CEDILogicalDB;

// The manager (not deleting itself), or nullptr when the object cannot be loaded.
inline std::unique_ptr<CEDIObManager> LoadFirstObject(CEDILogicalDB& system, int kind,
                                                      const std::vector<std::string>& key) {
    auto manager = std::make_unique<CEDIObManager>();
    manager->m_bAutoDelete = FALSE;
    std::vector<const void*> values;
    values.reserve(key.size());
    for (const std::string& text : key)
        values.push_back(&text);
    if (!manager->Init(&system, kind, nullptr) || !manager->InitSelectionKeys(nullptr, nullptr, FALSE) ||
        !manager->AddSelection(values) || !manager->LoadFirst(FALSE))
        return nullptr;
    return manager;
}
