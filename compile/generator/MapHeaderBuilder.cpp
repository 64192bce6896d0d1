/*
 * Fills control string headers in two phases: the fields are set in this machine's byte order and
 * character set, then converted in place for the host. Offsets build on one another, so they have
 * to be computed before the conversion. BuildMapHeader and BuildDataFormatPartHeader both begin
 * with StartHeader, which zeroes whatever they leave unset.
 */
#include "compile/generator/MapHeaderBuilder.h"

#include <cstring>

namespace csgen {
namespace {

constexpr std::int32_t kHeaderLength = sizeof(MapControlStringHeader);
constexpr std::int32_t kPageSize = 4096;
constexpr std::int32_t kSpecialFieldBlockLength = 76;

// The destination array sets the number of bytes copied, and no null is added, so the record must
// hold N bytes from the offset on.
template <std::size_t N> void CopyText(char (&to)[N], const char* record, std::size_t offset) {
    std::memcpy(to, record + offset, N);
}

MapControlStringHeader StartHeader(int direction) {
    MapControlStringHeader header{};
    header.version[0] = 4;
    header.version[1] = 1;
    header.version[3] = std::uint8_t(direction);
    header.pageSize = kPageSize;
    return header;
}

} // namespace

MapControlStringHeader BuildMapHeader(const MapHeaderSource& source, const HostConversions& convert) {
    MapControlStringHeader header = StartHeader(source.direction);
    header.segmentCount = source.segmentCount;
    // The parts follow one another as header, instructions, literals, index and table. With a
    // 256-byte header, 800 bytes of instructions, 120 of literals and 112 of index, the offsets
    // are 1056, 1176 and 1288.
    header.literalOffset = kHeaderLength + source.instructionLength;
    header.indexOffset = header.literalOffset + source.literalLength;
    header.tableOffset = header.indexOffset + source.indexLength;
    header.firstStructureLength = source.firstStructureLength;
    header.options = source.options;
    header.standardKind = source.dictionaryRecord[mapheader::kDictionaryKind];
    CopyText(header.dictionaryCode, source.dictionaryRecord, mapheader::kDictionaryCode);
    CopyText(header.dictionaryVersion, source.dictionaryRecord, mapheader::kDictionaryVersion);
    CopyText(header.transactionCode, source.transactionRecord, mapheader::kTransactionCode);
    CopyText(header.formatCode, source.formatHeader, mapheader::kFormatCode);
    CopyText(header.formatVersion, source.formatHeader, mapheader::kFormatVersion);
    std::int16_t specialFields;
    // Copied bytewise because the record is a plain char buffer, which promises no alignment for a
    // 16-bit read.
    std::memcpy(&specialFields, source.formatHeader + mapheader::kFormatSpecialFieldCount,
                sizeof specialFields);
    header.countsSpecialFields = specialFields > 0 ? 'Y' : 'N';
    if (source.secondFormatLoaded)
        CopyText(header.secondFormat, source.dictionaryRecord, mapheader::kDictionarySecondFormat);

    // From here on the integers may be in the host's byte order and are no longer fit for
    // arithmetic. Each one is listed once, since a second byte swap would undo the first.
    for (std::int32_t* value : {&header.pageSize, &header.segmentCount, &header.literalOffset,
                                &header.firstStructureLength, &header.tableOffset, &header.indexOffset})
        ToHostInt(convert, *value);
    convert.text(&header.standardKind, &header.standardKind, 1);
    ToHostText(convert, header.dictionaryCode);
    ToHostText(convert, header.dictionaryVersion);
    ToHostText(convert, header.transactionCode);
    ToHostText(convert, header.formatCode);
    ToHostText(convert, header.formatVersion);
    convert.text(&header.countsSpecialFields, &header.countsSpecialFields, 1);
    ToHostText(convert, header.secondFormat);
    return header;
}

MapControlStringHeader BuildDataFormatPartHeader(int direction, std::int32_t firstStructureLength,
                                                 std::int32_t indexLength, const HostConversions& convert) {
    MapControlStringHeader header = StartHeader(direction);
    header.firstStructureLength = firstStructureLength;
    // With the 256-byte header the index starts at 256 + 76 = 332; an index of 112 bytes puts the
    // table at 444.
    header.indexOffset = kHeaderLength + kSpecialFieldBlockLength;
    header.tableOffset = header.indexOffset + indexLength;
    // The segment count and literal offset are missing here because they are still 0, which reads
    // the same in either byte order.
    for (std::int32_t* value :
         {&header.pageSize, &header.firstStructureLength, &header.tableOffset, &header.indexOffset})
        ToHostInt(convert, *value);
    return header;
}

} // namespace csgen
