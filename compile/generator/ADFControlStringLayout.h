// The byte layout of the data-format control string ("DF  "): a 256-byte header, the 76-byte special field
// block, the structure index (72-byte entries) and the structure table (StructureRecord.h), in that order.
// Built in the client's byte order, then converted field by field for the host.
#pragma once

#include <cstddef>
#include <cstdint>

namespace csgen {

#pragma pack(push, 1)

struct ADFControlStringHeader {
    std::uint8_t version[4]; // 4, 1, 0, 0
    std::int32_t pageSize;   // 4096
    char zero1[8];
    std::int32_t endOffset;   // of the whole string
    std::int32_t tableOffset; // of the structure table
    std::int32_t indexOffset; // of the structure index
    char zero2[54];
    char columnDelimiter;
    char zero3;
    char recordDelimiter[2];
    char codePage[16];
    char zero4[154];
};

struct ADFSpecialField {
    std::int16_t structureIndex; // -1: none
    std::int16_t length;
    std::int32_t position;
};

inline constexpr int kSpecialFieldCount = 8;

struct ADFSpecialFieldBlock {
    std::int16_t beginStructure;
    std::int16_t endStructure;
    ADFSpecialField first;
    std::int32_t recordIdPosition;
    std::int16_t recordIdLength;
    std::int16_t recordIdTypeClass;
    ADFSpecialField others[kSpecialFieldCount - 1];
};

struct StructureIndexEntry {
    char name[30];
    char shortName[16];
    char zero[2];
    std::int32_t length;
    std::int32_t position;
    std::int32_t occurrences;
    std::int16_t level;
    std::uint16_t flags;
    char filler[8];
};

#pragma pack(pop)

inline constexpr std::uint16_t kIndexRepeating = 0x8000;
inline constexpr std::uint16_t kIndexFirstOrUsed = 0x4000;
inline constexpr std::uint16_t kIndexLast = 0x0001;

static_assert(sizeof(ADFControlStringHeader) == 256 && offsetof(ADFControlStringHeader, pageSize) == 4 &&
              offsetof(ADFControlStringHeader, endOffset) == 16 &&
              offsetof(ADFControlStringHeader, tableOffset) == 20 &&
              offsetof(ADFControlStringHeader, indexOffset) == 24 &&
              offsetof(ADFControlStringHeader, columnDelimiter) == 82 &&
              offsetof(ADFControlStringHeader, recordDelimiter) == 84 &&
              offsetof(ADFControlStringHeader, codePage) == 86);
static_assert(sizeof(ADFSpecialFieldBlock) == 76 && offsetof(ADFSpecialFieldBlock, first) == 4 &&
              offsetof(ADFSpecialFieldBlock, recordIdPosition) == 12 &&
              offsetof(ADFSpecialFieldBlock, recordIdLength) == 16 &&
              offsetof(ADFSpecialFieldBlock, recordIdTypeClass) == 18 &&
              offsetof(ADFSpecialFieldBlock, others) == 20);
static_assert(sizeof(StructureIndexEntry) == 72 && offsetof(StructureIndexEntry, shortName) == 30 &&
              offsetof(StructureIndexEntry, length) == 48 && offsetof(StructureIndexEntry, position) == 52 &&
              offsetof(StructureIndexEntry, occurrences) == 56 &&
              offsetof(StructureIndexEntry, level) == 60 && offsetof(StructureIndexEntry, flags) == 62);

// Offsets in the header record of the long data-format loader that the control string reads.
namespace adfheader {
inline constexpr std::size_t kRecordIdPosition = 120;  // int16
inline constexpr std::size_t kSpecialFieldCount = 122; // int16, the record ID's length
inline constexpr std::size_t kRecordIdType = 124;
inline constexpr std::size_t kBeginStructure = 156;
inline constexpr std::size_t kEndStructure = 186;
inline constexpr std::size_t kSpecialFieldNames[kSpecialFieldCount] = {126, 217, 272, 302,
                                                                       332, 362, 392, 422};
inline constexpr std::size_t kColumnDelimiter = 454;
inline constexpr std::size_t kNameWidth = 30;
} // namespace adfheader

} // namespace csgen
