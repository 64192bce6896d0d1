// The work context of one send/receive map compile: the service environment, the seven work areas, the
// current ends of the instruction area and the literal table, the status and the names its messages use.
// It lives in one zero-filled area from ENVSERV, so every member is plain data.
#pragma once

#include "compile/generator/HostConversion.h"
#include "compile/generator/MapControlStringLayout.h"
#include "compile/generator/ServiceBlocks.h"
#include "compile/generator/ServiceEnvironment.h"

#include <cstdint>

namespace csgen {

struct StructureRecordShort;

#pragma pack(push, 1)
// An entry of the map string's structure index, one per structure of the data format.
struct MapStructureIndexEntry {
    char name[16];
    char secondName[16];
    std::int32_t length;
    std::int32_t position;
    std::int32_t occurrences;
    std::int16_t level;
    std::uint16_t flags;
    char filler[8];
};
#pragma pack(pop)
static_assert(sizeof(MapStructureIndexEntry) == 56);

// The hash index of the literal table (open addressing, an entry's offset + 1 per slot, 0 empty) and the
// offsets of the entries made of 32-bit integers, whose halves the host conversion must swap. Both are
// bounded by the literal table itself: an entry takes at least 4 bytes.
inline constexpr std::int32_t kLiteralIndexSlots = 65536;
inline constexpr std::int32_t kMaxLiteralEntries = 122880 / 4;
struct LiteralIndex {
    std::int32_t slots[kLiteralIndexSlots];
    std::int32_t wordArrays[kMaxLiteralEntries];
};

// A data format's structure table (its records and a zeroed end record) and index (its entries and a
// zeroed end entry), each in an area of its own.
struct LoadedDataFormat {
    StructureRecordShort* table;
    std::int32_t tableBytes;
    std::int32_t recordCount;
    MapStructureIndexEntry* index;
    std::int32_t indexBytes;
    std::int32_t indexCount;
};

// One open key-break block of a loop or repeating segment with qualified mappings.
struct KeyBreakBlock {
    std::int32_t openOffset; // of its 'L' record
    char loopId[6];
    std::int16_t maximum;
    char firstTemporary[10]; // VLTEMP and four digits
    char secondTemporary[10];
    bool saveUsed;
    std::int16_t qualifierStructure;
    std::int32_t qualifierListOffset;
    // Offset + 1 of the block's by-structure 'H' record whose structure the next mapped field supplies, 0
    // when none waits.
    std::int32_t waitingQualification;
};

// The offsets, in emission order, of the 'H' records of element-value qualifications whose flags word is
// set (unmapped in compliance checking): their value at 12 stays 32-bit, which the flagged layout of an
// 'H' record does not tell. Bounded by the number of 'H' records the instruction area holds.
inline constexpr std::int32_t kMaxQualificationRecords = kMapWorkAreaSizes[kInstructionArea] / 28;
struct WideQualificationRecords {
    std::int32_t count;
    std::int32_t offsets[kMaxQualificationRecords];
};

inline constexpr int kMaxOpenLoops = 32;
inline constexpr int kMaxKeyBreakBlocks = 18;

struct MapGenContext {
    ServiceEnvironment* environment;
    CSGCB* control;
    unsigned char* areas[kMapWorkAreaCount];
    LiteralIndex* literalIndex;
    WideQualificationRecords* wideQualifications;
    LoadedDataFormat format;
    LoadedDataFormat secondFormat;
    std::int32_t instructionEnd; // byte offset in the instruction area
    std::int32_t literalEnd;     // byte offset of the literal table's end mark
    int status;
    int direction; // 1 send, 0 receive
    bool usesApplicationControl;
    bool elementMappingGenerated;
    bool warning;
    bool literalWasInterned; // the last InternLiteral found its entry already there
    std::int32_t wordArrayCount;
    std::int32_t temporaryCounter;
    std::int32_t openLoops[kMaxOpenLoops]; // offsets of the open loop-start records
    int openLoopCount;
    KeyBreakBlock keyBreaks[kMaxKeyBreakBlocks];
    int keyBreakDepth;
    std::int32_t qualifierCount; // 16-bit structure indexes in the qualifier index area
    std::int32_t chainHead;      // offset + 1 of the last 'C', 'D' or 'E' record, 0 before the first
    std::int32_t segmentCount;   // usages whose segment key was new
    std::uint8_t options;        // the header's option bits
    bool complianceChecking;     // receive maps that generate every segment and element
    bool standardKindL;
    int secondFormatMode; // 0 none, 1 the standard names one, 2 it is loaded
    bool boundaryArmed;   // &BOUNDARY met: 'b' records around outermost key-break blocks
    HostConversions convert;
    bool reversesByteOrder; // the host's integers are in the other byte order
    char mapName[16];
    char dataFormatName[16];
    char segmentId[8];
    char loopId[6];
    char elementId[8];
    char structureName[16];
    char fieldName[16];
    char mappingNumber[4];
    char standardId[8];
    char transactionId[8];
    char secondFormatName[16];
};

// Obtains the context and its areas and picks the host conversions by the control block's platform name.
// Returns null when storage could not be obtained (the compile then ends with status 17).
MapGenContext* OpenMapGenContext(ServiceEnvironment& environment, CSGCB& control);
// Frees the areas and the context; false when storage could not be freed.
bool CloseMapGenContext(MapGenContext* context);

} // namespace csgen
