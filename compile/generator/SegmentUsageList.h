// Reading a map's usage lists: how far a loop reaches, the loop ids of a list, an element's position in its
// segment, and the qualifications of a loop or repeating segment.
#pragma once

#include "compile/generator/MapUsageRecords.h"
#include "compile/generator/ServiceEnvironment.h"
#include "compile/generator/WorkBuf.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace csgen {

// The number of usages from `first` on (it included) that belong to the loop it starts. An id "&" + level
// + four characters of name ends at a blank or lower level or the same level under another name; any
// other id is a hierarchical number whose members start with its significant digits.
std::int32_t CountLoopMembers(const SegmentUsageRecord* first, std::int32_t count);
// The same over any usage records: `firstLoopId` the first record's loop id, `stride` the record length.
std::int32_t CountLoopMembersOf(const char* firstLoopId, std::size_t stride, std::int32_t count);

// With `reset`: the first usage's loop id blank and its repeat count 1; otherwise every loop id equal to
// the first usage's blanked.
void BlankRepeatedLoopIds(SegmentUsageRecord* usages, std::int32_t count, int reset);
// Every blank loop id becomes `loopId` (6 characters).
void FillBlankLoopIds(SegmentUsageRecord* usages, std::int32_t count, std::string_view loopId);

// Walks the usages up to the one with the mapping sequence: its element position and, inside a composite,
// its component position (0 otherwise). A composite header makes the usage after it a plain element.
void CountElementPosition(ElementUsageRecord* usages, std::int32_t count, std::int32_t mappingSequence,
                          std::int32_t* elementPosition, std::int32_t* componentPosition);

// The map's segment usages (the map request key `key`, 184 bytes) in standard order, each followed by the
// usages of its continuation chain (read one by one into `scratch`), with their continuation marks set.
// Given the standard's list (`standardCount` 104-byte entries), the usages are merged with it: a usage takes
// the place of the standard entry of its segment key, and an entry the map does not use is placed as a copy
// of its own, unselected and unmapped, without qualification data or chain. Answers an area from
// AllocWorkAreas that the caller frees, its usages in `count` and its byte length in `size`; null when a read
// fails (the environment keeps the failure) or, with reason code 32, when the area cannot be obtained.
SegmentUsageRecord* ReadSegmentUsageList(SegmentUsageRecord& scratch, ServiceEnvironment& environment,
                                         std::string_view key, const SegmentUsageRecord* standard,
                                         std::int32_t standardCount, std::int32_t* count, std::int32_t* size);

// The qualifications of the loop (`repeatingSegment` 0) or repeating segment (1) that the usage starts,
// appended to `entries` (a byte buffer of QualificationEntry) with their numbers from 1 as 4-byte records
// in `order` (a fixed-record buffer), the numbers of an HL loop ordered by the qualifying values. `key` is
// the map request key (184 bytes). Returns the number of entries, -1 when the first read fails.
std::int32_t ReadQualifications(ServiceEnvironment& environment, const SegmentUsageRecord& usage,
                                std::string_view key, int repeatingSegment, WorkBuf& entries, WorkBuf& order);

} // namespace csgen
