// Finding a map's structures and fields in its loaded data format: a structure by its name in the index
// (marking it and every structure above it used), a field by its name among the records that are not
// structures, with the index of its structure, its position and length. Built once per data format, so
// each lookup is one hash probe.
#pragma once

#include "compile/generator/MapGenContext.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace csgen {

struct StructureRecordShort;

struct MapField {
    const StructureRecordShort* record;
    std::int16_t structureIndex;
    std::int32_t position;
    std::int32_t length;
};

class MapFieldLookup {
public:
    // `marksBlocks`: the map's own format, whose structure indexes the key-break blocks hold.
    void Build(const LoadedDataFormat& format, bool marksBlocks);

    // The index entry of the 16-character name, -1 when blank or not found. The entry and the entries
    // above it get the used bit; every open key-break block whose qualifier is one of them is marked as
    // using its structure.
    std::int16_t FindStructure(MapGenContext& context, const char* name);
    // False when the 16-character name is no field of the format.
    bool FindField(const char* name, MapField& field) const;

private:
    const LoadedDataFormat* m_format = nullptr;
    bool m_marksBlocks = false;
    std::unordered_map<std::string_view, std::int32_t> m_structures; // name -> index entry
    std::unordered_map<std::string_view, std::int32_t> m_fields;     // name -> record
    std::vector<std::int16_t> m_indexOfRecord;                       // record -> its structure's entry
};

} // namespace csgen
