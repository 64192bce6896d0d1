#include "core/TableRegistry.h"

#include "core/TableRegistryTables.h"

#include <unordered_map>

namespace {

// Object type -> descriptor, built once; the first entry of a type wins, as a scan in order would find.
const std::unordered_map<int, const TableDesc*>& TableIndex() {
    static const auto index = [] {
        std::unordered_map<int, const TableDesc*> map;
        map.reserve(kTableRegistrySize);
        for (const TableRegistryEntry& entry : kTableRegistryEntries)
            map.try_emplace(entry.objectType, entry.desc);
        return map;
    }();
    return index;
}

} // namespace

std::span<const TableRegistryEntry> TableRegistry() {
    return kTableRegistryEntries;
}

const TableDesc* FindTableDesc(int objectType) {
    const auto& index = TableIndex();
    const auto found = index.find(objectType);
    return found == index.end() ? nullptr : found->second;
}

int GetTableKind(int objectType) {
    const TableDesc* desc = FindTableDesc(objectType);
    return desc ? desc->kind : 0;
}
