/*
 * Resolves 16-character names to structures and fields of one loaded data format through hash
 * tables. Build fills the tables and must run before a lookup can succeed; the keys and m_format
 * point into the caller's format, which has to stay in place while lookups run. FindField just
 * reads, whereas FindStructure also sets flag bits in the format's index and in records of the
 * instruction area.
 */
#include "compile/generator/MapFieldLookup.h"

#include "compile/generator/MapInstructions.h"
#include "compile/generator/StructureRecord.h"

#include <cstring>

namespace csgen {
namespace {

constexpr std::size_t kNameWidth = 16;
constexpr std::uint16_t kIndexUsed = 0x4000;
constexpr std::uint16_t kBlockUsesItsStructure = 0x0400;

bool IsStructure(const StructureRecordShort& record) {
    return std::memcmp(record.type, "ST", 2) == 0;
}

bool IsBlank(const char* name) {
    for (std::size_t k = 0; k < kNameWidth; ++k)
        if (name[k] != ' ' && name[k] != '\0')
            return false;
    return true;
}

} // namespace

void MapFieldLookup::Build(const LoadedDataFormat& format, bool marksBlocks) {
    m_format = &format;
    m_marksBlocks = marksBlocks;
    m_structures.clear();
    m_fields.clear();
    // Record k uses slot k + 1, so a parent number counted from 1 is a direct subscript; slot 0
    // stays -1.
    m_indexOfRecord.assign(std::size_t(format.recordCount) + 1, -1);
    for (std::int32_t k = 0; k < format.indexCount; ++k)
        m_structures.emplace(std::string_view(format.index[k].name, kNameWidth), k);
    // Counts structure records, which gives the right entry as long as the index lists structures
    // in table order. Records ST, field, field, ST fill slots 1 to 4 with 0, 0, 0, 1.
    std::int16_t entry = -1;
    for (std::int32_t k = 0; k < format.recordCount; ++k) {
        const StructureRecordShort& record = format.table[k];
        if (IsStructure(record))
            ++entry;
        else
            m_fields.emplace(std::string_view(record.name, kNameWidth), k);
        m_indexOfRecord[std::size_t(k) + 1] = entry;
    }
}

std::int16_t MapFieldLookup::FindStructure(MapGenContext& context, const char* name) {
    if (m_format == nullptr || IsBlank(name))
        return -1;
    const auto found = m_structures.find(std::string_view(name, kNameWidth));
    if (found == m_structures.end())
        return -1;
    MapStructureIndexEntry* index = m_format->index;
    // One more than the found level lets the first pass take the entry itself; later passes take
    // smaller levels, so siblings are skipped. With levels 1, 2, 2, 3 and entry 3 found, entries
    // 3, 2 and 0 are marked.
    std::int16_t level = std::int16_t(index[found->second].level + 1);
    for (std::int32_t k = found->second; k >= 0 && level > 0; --k) {
        if (index[k].level >= level)
            continue;
        level = index[k].level;
        index[k].flags |= kIndexUsed;
        for (int b = 0; m_marksBlocks && b < context.keyBreakDepth; ++b)
            if (context.keyBreaks[b].qualifierStructure == k) {
                unsigned char* open = context.areas[kInstructionArea] + context.keyBreaks[b].openOffset;
                std::uint16_t flags;
                std::memcpy(&flags, open + 2, 2);
                flags |= kBlockUsesItsStructure;
                std::memcpy(open + 2, &flags, 2);
            }
    }
    return std::int16_t(found->second);
}

bool MapFieldLookup::FindField(const char* name, MapField& field) const {
    if (m_format == nullptr || IsBlank(name))
        return false;
    const auto found = m_fields.find(std::string_view(name, kNameWidth));
    if (found == m_fields.end())
        return false;
    const StructureRecordShort& record = m_format->table[found->second];
    const std::int32_t parent = record.parent;
    field.record = &record;
    // Without a usable parent number the field goes to the last structure record before it, or
    // gets -1 if none came.
    field.structureIndex = parent > 0 && std::size_t(parent) < m_indexOfRecord.size()
                               ? m_indexOfRecord[std::size_t(parent)]
                               : m_indexOfRecord[std::size_t(found->second) + 1];
    field.position = record.position;
    field.length = record.length;
    return true;
}

} // namespace csgen
