// The 256-byte header of the send/receive map control string, laid out from the map's counts, the lengths
// of its parts and the standard's and data format's records, and converted for the host.
#pragma once

#include "compile/generator/HostConversion.h"
#include "compile/generator/MapControlStringLayout.h"

#include <cstdint>

namespace csgen {

struct MapHeaderSource {
    int direction; // 1 send, 0 receive
    std::int32_t segmentCount;
    std::int32_t instructionLength; // rounded up to a multiple of 8
    std::int32_t literalLength;     // with its end mark, even
    std::int32_t indexLength;
    std::int32_t firstStructureLength;
    std::uint8_t options;
    const char* dictionaryRecord;  // the standard's dictionary record
    const char* transactionRecord; // the standard's transaction record
    const char* formatHeader;      // the data format's header record
    bool secondFormatLoaded;
};

// Offsets in the records the header copies from.
namespace mapheader {
inline constexpr std::size_t kDictionaryKind = 12;
inline constexpr std::size_t kDictionaryCode = 8;
inline constexpr std::size_t kDictionaryVersion = 10;
inline constexpr std::size_t kDictionarySecondFormat = 13;
inline constexpr std::size_t kTransactionCode = 16;
inline constexpr std::size_t kFormatCode = 82;
inline constexpr std::size_t kFormatVersion = 90;
inline constexpr std::size_t kFormatSpecialFieldCount = 108; // int16
} // namespace mapheader

MapControlStringHeader BuildMapHeader(const MapHeaderSource& source, const HostConversions& convert);

// The header of a data-format part ("AD  "): the same layout, with only the version bytes, the direction,
// the page size, the first structure's length and the offsets of the index (after the header and the
// 76-byte special field block) and of the table.
MapControlStringHeader BuildDataFormatPartHeader(int direction, std::int32_t firstStructureLength,
                                                 std::int32_t indexLength, const HostConversions& convert);

} // namespace csgen
