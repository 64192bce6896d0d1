/*
 * Answers lookups by object type from two indexes, each built at its first use and only read
 * afterwards: type to descriptor, and type to key fields. The second joins each object descriptor
 * with the table description of the same type, so both must number the table's columns alike.
 */
#include "core/ObjectRegistry.h"

#include "core/ObjectRegistryTables.h"
#include "core/TableRegistry.h"
#include "platform/base/StringTable.h"

#include <unordered_map>
#include <vector>

namespace {

// Object type -> descriptor, built once; the first entry of a type wins, as a scan in order would find.
const std::unordered_map<int, const ObjDesc*>& ObjectIndex() {
    static const auto index = [] {
        std::unordered_map<int, const ObjDesc*> map;
        map.reserve(kObjectRegistrySize);
        for (const ObjectRegistryEntry& entry : kObjectRegistryEntries)
            map.try_emplace(entry.objectType, entry.desc);
        return map;
    }();
    return index;
}

// The key fields of one object type, in the order of its table's key columns.
std::vector<int> CollectKeyFields(const ObjDesc& object, const TableDesc& table) {
    // Columns are walked outside and fields inside, which gives column order: key columns 0 and 2,
    // held by fields 5 and 1, give {5, 1}. A key column that no field holds is left out, so the
    // result can be shorter than the table's key.
    std::vector<int> keys;
    for (int column = 0; column < static_cast<int>(table.columns.size()); ++column) {
        if (!(table.columns[column].flags & COLUMN_KEY))
            continue;
        for (int field = 0; field < static_cast<int>(object.fields.size()); ++field) {
            if (object.fields[field].column == column) {
                keys.push_back(field);
                // When several fields name the same column, only the first counts.
                break;
            }
        }
    }
    return keys;
}

const std::unordered_map<int, std::vector<int>>& KeyFieldIndex() {
    static const auto index = [] {
        std::unordered_map<int, std::vector<int>> map;
        for (const ObjectRegistryEntry& entry : kObjectRegistryEntries) {
            // A type without a table description gets no entry, so GetKeyFields answers an empty
            // span for it.
            if (const TableDesc* table = FindTableDesc(entry.objectType))
                map.try_emplace(entry.objectType, CollectKeyFields(*entry.desc, *table));
        }
        return map;
    }();
    return index;
}

} // namespace

std::span<const ObjectRegistryEntry> ObjectRegistry() {
    return kObjectRegistryEntries;
}

const ObjDesc* FindObjDesc(int objectType) {
    const auto& index = ObjectIndex();
    const auto found = index.find(objectType);
    return found == index.end() ? nullptr : found->second;
}

std::string GetObjectDisplayName(int objectType) {
    const ObjDesc* desc = FindObjDesc(objectType);
    // An unknown type and a display name id of 0 both give an empty string.
    return desc && desc->displayNameId ? LoadString(desc->displayNameId) : std::string();
}

std::span<const int> GetKeyFields(int objectType) {
    const auto& index = KeyFieldIndex();
    const auto found = index.find(objectType);
    if (found == index.end())
        return {};
    // The span views the vector inside the static index, which does not change once built, so
    // callers may keep it.
    return found->second;
}
