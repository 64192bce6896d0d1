// The registry of one kind of resource table (menus, tool bars, accelerator tables): the tables of
// resources/ install themselves by id at start, and the layer finds them by the id a program loads.
#pragma once

#include "platform/base/Types.h"

#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>

template <class Resource> class ResourceRegistry {
public:
    // Adds resources; an id defined twice by different tables throws std::logic_error.
    static void Install(std::span<const Resource* const> resources) {
        for (const Resource* resource : resources) {
            auto [it, added] = Table().emplace(resource->id, resource);
            if (!added && it->second != resource)
                throw std::logic_error("resource " + std::to_string(resource->id) + " defined twice");
        }
    }
    // The resource of an id, or nullptr.
    static const Resource* Find(UINT id) {
        auto it = Table().find(id);
        return it == Table().end() ? nullptr : it->second;
    }

private:
    static std::unordered_map<UINT, const Resource*>& Table() {
        static std::unordered_map<UINT, const Resource*> table;
        return table;
    }
};
