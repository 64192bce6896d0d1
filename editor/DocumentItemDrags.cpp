/*
 * Keeps one process-wide table from id to item: Add files and encodes, Find decodes and looks up.
 * The table does not own the items, so Remove must run before an item is destroyed.
 */
#include "editor/DocumentItemDrags.h"

#include "platform/ui/OleDataObject.h"

#include <cstdint>
#include <map>

namespace {
constexpr std::size_t kBlockSize = 4;

std::map<std::uint32_t, CDocumentItem*>& Items() {
    static std::map<std::uint32_t, CDocumentItem*> items;
    return items;
}
} // namespace

namespace DocumentItemDrags {
std::vector<BYTE> Add(CDocumentItem* item) {
    static std::uint32_t last = 0;
    // Id 0 is never given out, so a zeroed block names nothing.
    if (++last == 0)
        ++last;
    Items()[last] = item;
    std::vector<BYTE> block(kBlockSize);
    // Lowest byte first, as Find reads it: id 258 becomes 2, 1, 0, 0.
    for (std::size_t i = 0; i < kBlockSize; ++i)
        block[i] = BYTE(last >> (8 * i));
    return block;
}

void Remove(const CDocumentItem* item) {
    // Searches by address and drops every id of the item; erase returns the next valid position.
    for (auto it = Items().begin(); it != Items().end();)
        it = it->second == item ? Items().erase(it) : std::next(it);
}

CDocumentItem* Find(const COleDataObject* data, UINT format) {
    std::vector<BYTE> block;
    if (!data || format == 0 || !data->GetGlobalData(format, block) || block.size() != kBlockSize)
        return nullptr;
    std::uint32_t id = 0;
    for (std::size_t i = 0; i < kBlockSize; ++i)
        id |= std::uint32_t(block[i]) << (8 * i);
    const auto it = Items().find(id);
    return it == Items().end() ? nullptr : it->second;
}
} // namespace DocumentItemDrags
