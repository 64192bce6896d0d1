// Segment ids an element may not take as they are: the envelope segments of the EDIFACT syntax.
#pragma once

inline constexpr const char* kReservedSegmentIds[] = {"UNA", "UNB", "UNH", "UNT", "UNZ"};
