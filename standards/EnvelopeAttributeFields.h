// The field numbers of an envelope standard's attribute row (kind 5307, EDISTDENV), and the header fields
// that tie a header to its envelope standard.
#pragma once

namespace envfield {

inline constexpr int kAttributeKind = 5307;
inline constexpr int kControlStringKind = 705;

enum Attribute : int {
    kStdId = 0,
    kGroupOptional = 1,
    kElementDelimiter = 2,
    kSubelementDelimiter = 3,
    kSegmentTerminator = 4,
    kDecimalNotation = 5,
    kReleaseCharacter = 6,
    kSegmentIdSeparator = 7,
    kRepetitionSeparator = 8,
    kDelimiterSegment = 9,
    kInterchangeHeader = 10,
    kGroupHeader = 11,
    kTransactionHeader = 12,
    kTransactionTrailer = 13,
    kGroupTrailer = 14,
    kInterchangeTrailer = 15
};

// Header fields (EDISTDSTH): the envelope type a header names and whether it is a dictionary ("D") or an
// envelope standard ("E").
inline constexpr int kHeaderEnvelopeType = 5;
inline constexpr int kHeaderKindFlag = 6;

} // namespace envfield
