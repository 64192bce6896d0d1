// The flattened structure table of a data format as the generators read it: one fixed record per base
// structure, structure and field, in the order of the format. Links name records by number from 1 (0: none)
// while the table is loaded; the data-format generator turns them into byte offsets when it writes the
// table. Integers are in the client's byte order until then.
#pragma once

#include <cstddef>
#include <cstdint>

namespace csgen {

#pragma pack(push, 1)

// The long form (names whole).
struct StructureRecordLong {
    char name[30];
    char secondName[30];
    char shortName[16];
    std::int32_t parent;
    std::int32_t position; // offset in the enclosing structure
    std::int32_t length;   // a field's length; one instance of a structure
    char type[2];          // "ST" for a structure, else the field's data type
    std::int16_t repeating;
    std::int32_t occurrences; // 0 for a field; a structure with 0 is incomplete
    std::int16_t level;
    std::int16_t repeatingContent;
    std::int32_t nextStructure;
    std::int32_t nextMember;
    std::int32_t reserved[3];
    char filler[32];
};

// The short form (names cut to 16).
struct StructureRecordShort {
    char name[16];
    char secondName[16];
    std::int32_t parent;
    std::int32_t position;
    std::int32_t length;
    char type[2];
    std::int16_t repeating;
    std::int32_t occurrences;
    std::int16_t level;
    std::int16_t repeatingContent;
    std::int32_t nextStructure;
    std::int32_t nextMember;
    char filler[44];
};

#pragma pack(pop)

static_assert(sizeof(StructureRecordLong) == 152);
static_assert(offsetof(StructureRecordLong, parent) == 76 && offsetof(StructureRecordLong, position) == 80 &&
              offsetof(StructureRecordLong, length) == 84 && offsetof(StructureRecordLong, type) == 88 &&
              offsetof(StructureRecordLong, repeating) == 90 &&
              offsetof(StructureRecordLong, occurrences) == 92 &&
              offsetof(StructureRecordLong, level) == 96 &&
              offsetof(StructureRecordLong, repeatingContent) == 98 &&
              offsetof(StructureRecordLong, nextStructure) == 100 &&
              offsetof(StructureRecordLong, nextMember) == 104 &&
              offsetof(StructureRecordLong, reserved) == 108);
static_assert(sizeof(StructureRecordShort) == 108);
static_assert(offsetof(StructureRecordShort, position) == 36 &&
              offsetof(StructureRecordShort, length) == 40 && offsetof(StructureRecordShort, type) == 44 &&
              offsetof(StructureRecordShort, repeating) == 46 &&
              offsetof(StructureRecordShort, occurrences) == 48 &&
              offsetof(StructureRecordShort, level) == 52 &&
              offsetof(StructureRecordShort, repeatingContent) == 54 &&
              offsetof(StructureRecordShort, nextStructure) == 56 &&
              offsetof(StructureRecordShort, nextMember) == 60);

// A size that overflowed a 32-bit value.
inline constexpr std::int32_t kSizeOverflow = INT32_MIN;

} // namespace csgen
