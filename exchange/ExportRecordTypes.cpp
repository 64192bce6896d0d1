/*
 * Translates record codes into object types, and profile types back into their codes. Record ids
 * are looked up in a map built from the object registry, profile ids by walking a fixed table,
 * where the earlier of two equal entries wins.
 */
#include "exchange/ExportRecordTypes.h"

#include "core/ObjectRegistry.h"
#include "exchange/ProfileIdTable.h"

#include <unordered_map>

namespace {
int Key(char second, char third) {
    // The casts keep characters above 127 from turning negative and spoiling the other byte. 'C'
    // and '2' give 0x4332.
    return (static_cast<unsigned char>(second) << 8) | static_cast<unsigned char>(third);
}

// Characters 2-3 of every export record id -> the first registry entry that has them; built once.
const std::unordered_map<int, int>& RecordIdTypes() {
    // Built on the first call and never refreshed, so the registry must be complete by then.
    static const auto types = [] {
        std::unordered_map<int, int> map;
        for (const ObjectRegistryEntry& entry : ObjectRegistry()) {
            const char* id = entry.desc->exportRecordId;
            // Testing in this order stops at the terminator of a short id, before anything behind
            // it is read.
            if (id && id[0] && id[1] && id[2])
                map.try_emplace(Key(id[1], id[2]), entry.objectType);
        }
        return map;
    }();
    return types;
}
} // namespace

int TypeOfRecordId(std::string_view characters23) {
    if (characters23.size() != 2)
        return -1;
    const auto& types = RecordIdTypes();
    const auto found = types.find(Key(characters23[0], characters23[1]));
    return found == types.end() ? -1 : found->second;
}

int TypeOfProfileId(std::string_view profileId) {
    for (const ProfileIdEntry& entry : kProfileIds)
        if (entry.profileId == profileId)
            return entry.objectType;
    return -1;
}

std::string_view ProfileIdOfType(int objectType) {
    for (const ProfileIdEntry& entry : kProfileIds)
        if (entry.objectType == objectType)
            return entry.profileId;
    return {};
}
