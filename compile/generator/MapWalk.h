// The walk over a send/receive map that fills the instruction area and the literal table: segments in
// standard order, loops and repeating segments, element separators and skips, and each element's mappings
// with the special literals of their texts. One MapWalk serves one compile.
#pragma once

#include "compile/generator/MapFieldLookup.h"
#include "compile/generator/MapGenContext.h"
#include "compile/generator/MapUsageRecords.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace csgen {

// An application control field of the map header: its name, position in the application control area and
// length.
struct ApplicationControlField {
    char name[16];
    std::int16_t position;
    std::int16_t length;
};

struct MapWalk {
    explicit MapWalk(MapGenContext& walked) : context(walked) {}

    MapGenContext& context;
    MapFieldLookup fields;
    MapFieldLookup secondFields; // the standard's second data format, when loaded
    std::unordered_map<std::string, std::int32_t> segmentKeys; // literal offsets by usage identity
    std::string mapKey; // the 184-byte request key naming the map
    std::array<ApplicationControlField, 8> applicationControl{};
    int applicationControlCount = 0;
    std::int32_t lastRecord = -1; // offset of the last record emitted
    bool insideComposite = false;
    // Set when an element's own records begin (after its separator, gap or skips); the next record emitted
    // carries 0x0001 and clears it.
    bool elementStarted = false;

    bool Failed() const { return context.status != 0; }
    bool Send() const { return context.direction == 1; }
};

// A zeroed record at the end of the instruction area with its flags (0x0004 added inside a composite,
// 0x0001 on the first record after an element started), or null when the area is full (the status is then
// set).
unsigned char* EmitRecord(MapWalk& walk, char type, std::uint8_t length, std::uint16_t flags);
void PutInt16(unsigned char* record, std::size_t offset, std::int32_t value);
void PutInt32(unsigned char* record, std::size_t offset, std::int32_t value);
void AddFlags(unsigned char* record, std::uint16_t flags);
unsigned char* RecordAt(MapWalk& walk, std::int32_t offset);

// The map request key with the segment id and the mapping number (and element sequence) filled.
std::string MapRequestKey(const MapWalk& walk, const char* segmentId, std::int32_t mappingNumber,
                          std::int32_t elementSequence = 0);

// The 8 application control entries of the map header (offset 96, 18 bytes each) up to the first blank
// one: 'x' records for literals and variables, the others looked up as fields (status 303).
void ResolveApplicationControlFields(MapWalk& walk, const char* mapHeader);

// Interns the segment key of every usage and counts the new ones into the context.
void InternSegmentKeys(MapWalk& walk, const SegmentUsageRecord* usages, std::int32_t count);

// Walks the usages in order until a status is set.
void GenerateSegments(MapWalk& walk, SegmentUsageRecord* usages, std::int32_t count);
// One segment usage, mapped or not, with its elements.
void GenerateSegment(MapWalk& walk, SegmentUsageRecord& usage, bool mapped);
// A loop (`count` usages from the first) or a repeating segment, with its qualified mappings.
void GenerateLoopGroup(MapWalk& walk, SegmentUsageRecord* usages, std::int32_t count, bool repeatingSegment);

// A mapped field's structure completes the by-structure qualifications that wait for one: their 'H'
// records and their blocks' 'L' records take it, with a one-entry list of it for each block.
void CompleteWaitingQualifications(MapWalk& walk, std::int16_t structureIndex);

// Whether the usage is generated as mapped: its flag, compliance checking, or a send map of kind 'L'.
bool UsageMapped(const MapWalk& walk, const SegmentUsageRecord& usage);
std::int32_t InternSegmentKey(MapWalk& walk, const SegmentUsageRecord& usage);
// The current mapping number as four digits, for messages.
std::string FourDigits(std::int32_t number);
std::string_view UpToBlank(const char* text, std::size_t width);

// What the element records of a segment share with the segment walk.
struct SegmentWalkState {
    std::int32_t segmentRecord = -1;  // offset of the segment's 'C'
    std::int16_t firstStructure = -2; // receive: the structure of the first mapped element
    bool component = false;           // the element in hand is a component of a composite
    const char* segmentId = nullptr;
    std::int32_t segmentMapping = 0;
    std::span<const ElementUsageRecord> elements; // the segment's element usages up to the last generated
};

// The records of one mapped element: each mapping of its chain; an element mapped "&SAMEAS" and a mapping
// sequence takes the mappings of that element of the segment.
void GenerateElementMappings(MapWalk& walk, SegmentWalkState& segment, const ElementUsageRecord& usage);

} // namespace csgen
