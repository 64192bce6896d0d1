// The records the standard loader answers to the generator modules (DATABASE record group 16): the request
// key and the six record layouts of a standard. Texts are blank padded and never terminated; integers are
// little-endian, the client's own order (the generators convert what reaches the host).
#pragma once

#include <cstddef>
#include <cstdint>

namespace stdrec {

#pragma pack(push, 1)

struct RequestKey {
    char dictionary[8];
    char transaction[8];
    char segment[8];
    char element[8]; // data element or composite
    char unused[8];
};

// Function 1. Bytes 63-125 only for an envelope dictionary.
struct StandardRecord {
    char dictionary[8];
    char version[2];
    char release[2];
    char envelopeType;
    char description[50];
    char groupOptional;
    char elementDelimiter;
    char subElementDelimiter;
    char segmentTerminator;
    char decimalNotation;
    char releaseCharacter;
    char segmentIdDelimiter;
    char delimiterSegment[8];
    char interchangeHeader[8];
    char groupHeader[8];
    char transactionHeader[8];
    char transactionTrailer[8];
    char groupTrailer[8];
    char interchangeTrailer[8];
};

// Function 2.
struct TransactionRecord {
    char dictionary[8];
    char transaction[8];
    char functionalGroup[8];
    char description[50];
    char blank;
};

// Function 3.
struct SegmentRecord {
    char dictionary[8];
    char segment[8];
    char description[50];
};

// Function 4.
struct ElementRecord {
    char dictionary[8];
    char element[8];
    char description[50];
    char dataType[2];
    std::int16_t minimumLength;
    std::int16_t maximumLength;
    char codeList[8];
    char blanks[10];
};

// Function 5: one per segment of the transaction tree, in pre-order.
struct SegmentUsageRecord {
    char dictionary[8];
    char transaction[8];
    char segment[8];
    char sequence[3];
    char requirement;
    char blanks[2];
    std::int16_t maximumUse;
    char loopKey[8];
    std::int32_t loopRepeat;
};

// Functions 7 and 17: one per member of a segment or composite, in position order.
struct MemberUsageRecord {
    char dictionary[8];
    char owner[8];
    char element[8];
    std::int16_t position;
    char requirement;
    char relationCode;
    std::int16_t relatedPositions[5];
    std::int16_t maximumUse;
};

#pragma pack(pop)

inline constexpr std::int16_t kUnlimitedMaximumUse = 9999;
inline constexpr std::int32_t kUnlimitedLoopRepeat = 999999;

static_assert(sizeof(RequestKey) == 40 && offsetof(RequestKey, element) == 24);
static_assert(sizeof(StandardRecord) == 126 && offsetof(StandardRecord, envelopeType) == 12 &&
              offsetof(StandardRecord, groupOptional) == 63 &&
              offsetof(StandardRecord, delimiterSegment) == 70 &&
              offsetof(StandardRecord, interchangeHeader) == 78 &&
              offsetof(StandardRecord, interchangeTrailer) == 118);
static_assert(sizeof(TransactionRecord) == 75 && offsetof(TransactionRecord, description) == 24);
static_assert(sizeof(SegmentRecord) == 66);
static_assert(sizeof(ElementRecord) == 90 && offsetof(ElementRecord, dataType) == 66 &&
              offsetof(ElementRecord, codeList) == 72);
static_assert(sizeof(SegmentUsageRecord) == 44 && offsetof(SegmentUsageRecord, sequence) == 24 &&
              offsetof(SegmentUsageRecord, maximumUse) == 30 && offsetof(SegmentUsageRecord, loopKey) == 32 &&
              offsetof(SegmentUsageRecord, loopRepeat) == 40);
static_assert(sizeof(MemberUsageRecord) == 40 && offsetof(MemberUsageRecord, position) == 24 &&
              offsetof(MemberUsageRecord, relationCode) == 27 &&
              offsetof(MemberUsageRecord, relatedPositions) == 28 &&
              offsetof(MemberUsageRecord, maximumUse) == 38);

} // namespace stdrec
