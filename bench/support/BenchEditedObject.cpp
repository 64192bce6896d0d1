#include "bench/support/BenchEditedObject.h"

#include "core/EDIObject.h"
#include "objmgr/EDIObManager.h"

#include <cstdio>

std::unique_ptr<CEDIObManager> OpenForEditing(CEDILogicalDB& system, int kind,
                                              const std::vector<std::string>& key) {
    auto manager = std::make_unique<CEDIObManager>();
    manager->m_bAutoDelete = FALSE;
    std::vector<const void*> values;
    values.reserve(key.size());
    for (const std::string& text : key)
        values.push_back(&text);
    if (!manager->Init(&system, kind, nullptr) || !manager->InitSelectionKeys(nullptr, nullptr, FALSE) ||
        !manager->AddSelection(values) || !manager->LoadFirst(FALSE) ||
        !manager->GetObject()->OpenForEdit()) {
        std::fprintf(stderr, "object %d %s cannot be opened\n", kind, key.empty() ? "" : key.back().c_str());
        return nullptr;
    }
    return manager;
}
