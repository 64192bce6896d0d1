/*
 * Holds one process-wide map from id to text, built on first use, which Install fills and the
 * lookups read.
 */
#include "platform/base/StringTable.h"

#include <stdexcept>
#include <unordered_map>

namespace {
std::unordered_map<UINT, std::string>& Table() {
    static std::unordered_map<UINT, std::string> table;
    return table;
}
} // namespace

void StringTable::Install(std::span<const StringEntry> entries) {
    auto& table = Table();
    table.reserve(table.size() + entries.size());
    for (const StringEntry& e : entries) {
        // Texts are copied, so the entries need not outlive the call. A duplicate throws at once,
        // and entries added before it stay.
        if (!table.emplace(e.id, std::string(e.text)).second)
            throw std::logic_error("string id " + std::to_string(e.id) + " is defined twice");
    }
}

const std::string* StringTable::Find(UINT id) {
    auto& table = Table();
    auto it = table.find(id);
    return it == table.end() ? nullptr : &it->second;
}

void StringTable::Clear() { Table().clear(); }

std::string LoadString(UINT id) {
    const std::string* text = StringTable::Find(id);
    return text ? *text : std::string();
}
