// The byte layout of the send/receive map control string ("MP  "): the 256-byte header, the fixed sizes of
// the generator's work areas and the common head of every instruction record. Built in the client's byte
// order, then converted field by field for the host.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace csgen {

#pragma pack(push, 1)

struct MapControlStringHeader {
    std::uint8_t version[4]; // 4, 1, 0, direction (1 send, 0 receive)
    std::int32_t pageSize;   // 4096
    std::int32_t segmentCount;
    std::int32_t literalOffset;
    std::int32_t firstStructureLength;
    std::int32_t tableOffset;
    std::int32_t indexOffset;
    std::uint8_t options;
    char zero1[7];
    char standardKind;
    char zero2[3];
    char dictionaryCode[2];
    char dictionaryVersion[2];
    char transactionCode[8];
    char formatCode[8];
    char formatVersion[2];
    char countsSpecialFields; // 'Y' or 'N'
    char zero3;
    char secondFormat[16];
    char zero4[176];
};

struct InstructionHead {
    char type;
    std::uint8_t length;
    std::uint16_t flags;
};

#pragma pack(pop)

static_assert(sizeof(MapControlStringHeader) == 256 && offsetof(MapControlStringHeader, pageSize) == 4 &&
              offsetof(MapControlStringHeader, segmentCount) == 8 &&
              offsetof(MapControlStringHeader, literalOffset) == 12 &&
              offsetof(MapControlStringHeader, firstStructureLength) == 16 &&
              offsetof(MapControlStringHeader, tableOffset) == 20 &&
              offsetof(MapControlStringHeader, indexOffset) == 24 &&
              offsetof(MapControlStringHeader, options) == 28 &&
              offsetof(MapControlStringHeader, standardKind) == 36 &&
              offsetof(MapControlStringHeader, dictionaryCode) == 40 &&
              offsetof(MapControlStringHeader, dictionaryVersion) == 42 &&
              offsetof(MapControlStringHeader, transactionCode) == 44 &&
              offsetof(MapControlStringHeader, formatCode) == 52 &&
              offsetof(MapControlStringHeader, formatVersion) == 60 &&
              offsetof(MapControlStringHeader, countsSpecialFields) == 62 &&
              offsetof(MapControlStringHeader, secondFormat) == 64);
static_assert(sizeof(InstructionHead) == 4);

inline constexpr std::uint8_t kMapOptionTransactionControlNumber = 0x80;

// The seven work areas, obtained in one request, in this order.
enum MapWorkArea {
    kSegmentUsageArea,
    kInstructionArea,
    kLiteralArea,
    kElementUsageArea,
    kQualifierIndexArea,
    kFirstScratchArea,
    kSecondScratchArea,
    kMapWorkAreaCount
};
inline constexpr std::array<std::int32_t, kMapWorkAreaCount> kMapWorkAreaSizes{41600, 552960, 122880, 179200,
                                                                               4096,  64000,  64000};

// Statuses of the send/receive map generator that the container raises itself.
inline constexpr int kMapGenNoStorage = 17;
inline constexpr int kMapGenAreaFull = 315;
inline constexpr int kMapGenLiteralTableFull = 317;
// A stored number its field of the string cannot hold, reported with the message of that number.
inline constexpr int kMapGenNumberTooWide = 15884;

} // namespace csgen
