/*
 * Keeps a table of bitmaps by name and finds icons by resource id. The table stores only pointers,
 * so installed bitmaps must outlive their use.
 */
#include "platform/ui/ImageResource.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

namespace {
std::unordered_map<std::string, const NamedBitmapResource*>& NamedTable() {
    static std::unordered_map<std::string, const NamedBitmapResource*> table;
    return table;
}
} // namespace

void NamedBitmaps::Install(std::span<const NamedBitmapResource* const> bitmaps) {
    for (const NamedBitmapResource* bitmap : bitmaps) {
        auto [it, added] = NamedTable().emplace(bitmap->name, bitmap);
        // Installing the same object again is accepted; a different one under a known name throws,
        // with the bitmaps before it already added.
        if (!added && it->second != bitmap)
            throw std::logic_error(std::string("bitmap ") + bitmap->name + " defined twice");
    }
}

const NamedBitmapResource* NamedBitmaps::Find(std::string_view name) {
    const auto found = NamedTable().find(std::string(name));
    return found == NamedTable().end() ? nullptr : found->second;
}

HICON LoadIcon(UINT resourceId) {
    return IconResources::Find(resourceId);
}
