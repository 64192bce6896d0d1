// The records of a map's segment and element usages as the map loader answers them (104 and 112 bytes),
// with the fields the generators read, and the 92-byte qualification entry the qualification reader builds.
#pragma once

#include <cstddef>
#include <cstdint>

namespace csgen {

#pragma pack(push, 1)

struct SegmentUsageRecord {
    char head[16];
    std::int32_t mappingNumber;
    std::int32_t loopQualificationLink;    // next mapping of the loop's qualifications
    std::int32_t segmentQualificationLink; // next mapping of the repeating segment's qualifications
    std::int32_t chainLink;                // next usage of a continuation chain
    char selected;                         // 'Y'
    char filler1;
    char standardKey[8];
    char segmentId[8];
    char keyCharacters[3];
    char requirement;
    std::int16_t repeatCount;
    char loopId[6];
    char filler2[2];
    std::int16_t maximum;
    char filler3[2];
    char loopQualifier;
    char loopValue[16];
    char segmentQualifier;
    char segmentValue[16];
    char mapped;
    char continuation; // 'Y': a usage of a continuation chain, or a standard entry that continues another
};

struct ElementUsageRecord {
    char head[20];
    std::int32_t mappingSequence;
    std::int32_t nextMapping; // the next mapping of the element's chain, 0 none
    char descriptionKey[8];
    char elementId[8];
    std::int16_t position; // in the segment
    char requirement;      // 'M' mandatory
    char compositeMark;    // 'S': a component; another letter: a relation between elements
    std::int16_t relationPositions[5]; // zero ends them
    char elementType[2];               // "CD": a composite header
    std::int16_t minimumLength;
    std::int16_t maximumLength;
    std::int16_t positionMark; // -1: inside a composite
    char mapped;               // 'Y'
    char structureName[16];
    char fieldName[16];
    char rules; // 'Y': a rule (literal, handling names, accumulators) goes with the mapping
    char lastMark; // 'L'
    char filler1[3];
    std::int32_t qualifyingOccurrence;
    std::int32_t qualifyingSequence;
};

// The rule of an element mapping (request row 9): its handling names, substring, literal text and
// accumulator entries.
struct ElementRuleRecord {
    char head[24];
    char handlingNames[3][8];
    std::int16_t dateEdit;
    std::int16_t substringPosition;
    std::int16_t substringLength;
    std::int16_t literalLength;
    char literal[80];
    std::int16_t qualifierLength;
    char qualifierText[45];
    char accumulators[4][4]; // number (2 characters), then two action characters
    char filler1;
};

// One qualification of a loop or repeating segment. The first 62 bytes are the qualifying values (an HL
// loop's come whole from its qualification record).
struct QualificationEntry {
    char firstPosition[5];
    char secondPosition[5];
    char elementId[2];
    char occurrence[2];
    char structureName[16];
    char fieldName[16];
    char secondFieldName[16];
    char filler1[2];
    std::int32_t mappingNumber;
    char rest[24];
};

#pragma pack(pop)

inline constexpr std::size_t kQualifyingValuesLength = 62;
// The mapping number of a map request key.
inline constexpr std::size_t kMapKeyLength = 184;
inline constexpr std::size_t kMapKeyMappingNumber = 120;

static_assert(sizeof(SegmentUsageRecord) == 104 && offsetof(SegmentUsageRecord, selected) == 32 &&
              offsetof(SegmentUsageRecord, segmentId) == 42 &&
              offsetof(SegmentUsageRecord, repeatCount) == 54 && offsetof(SegmentUsageRecord, loopId) == 56 &&
              offsetof(SegmentUsageRecord, maximum) == 64 &&
              offsetof(SegmentUsageRecord, loopQualifier) == 68 &&
              offsetof(SegmentUsageRecord, segmentQualifier) == 85 &&
              offsetof(SegmentUsageRecord, mapped) == 102);
static_assert(sizeof(ElementUsageRecord) == 112 && offsetof(ElementUsageRecord, mappingSequence) == 20 &&
              offsetof(ElementUsageRecord, compositeMark) == 47 &&
              offsetof(ElementUsageRecord, elementType) == 58 &&
              offsetof(ElementUsageRecord, positionMark) == 64 &&
              offsetof(ElementUsageRecord, elementId) == 36 && offsetof(ElementUsageRecord, mapped) == 66 &&
              offsetof(ElementUsageRecord, fieldName) == 83 && offsetof(ElementUsageRecord, rules) == 99 &&
              offsetof(ElementUsageRecord, qualifyingSequence) == 108);
static_assert(sizeof(ElementRuleRecord) == 200 && offsetof(ElementRuleRecord, handlingNames) == 24 &&
              offsetof(ElementRuleRecord, substringPosition) == 50 &&
              offsetof(ElementRuleRecord, literal) == 56 && offsetof(ElementRuleRecord, accumulators) == 183);
static_assert(sizeof(QualificationEntry) == 92 && offsetof(QualificationEntry, structureName) == 14 &&
              offsetof(QualificationEntry, fieldName) == 30 &&
              offsetof(QualificationEntry, secondFieldName) == 46 &&
              offsetof(QualificationEntry, mappingNumber) == 64);

} // namespace csgen
