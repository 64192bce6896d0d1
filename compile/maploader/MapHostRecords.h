// The records a send or receive map's loader answers to the generator modules (DATABASE record group 48):
// the map header with its application control entries, segment usages, element usages, rules and the HL
// record, and the request key. The generators address fields by offset, so the layouts are packed and
// checked here. Texts are blank padded and never terminated; integers are little-endian, the client's own
// order (the generators convert what reaches the host).
#pragma once

#include <cstddef>
#include <cstdint>

namespace maprec {

#pragma pack(push, 1)

// The unused members hold the later fields at their offsets: 16 + 16 bytes put segment at 32, and
// 32 + 8 + 80 put segmentSequence at 120. Dropping or resizing one would make the loader take a
// sequence from the wrong bytes of a request.
struct RequestKey {
    char map[16];
    char unused1[16];
    char segment[8];
    char unused2[80];
    std::int32_t segmentSequence;
    std::int32_t elementSequence;
    char unused3[56];
};

// Packed to 18 bytes, so the eight entries of the map header take 144 bytes and run from offset 96
// to 240, where fullCheck begins.
struct ApplControlEntry {
    char field[16];
    std::int16_t length;
};

inline constexpr int kApplControlEntries = 8;

// Function 3.
struct MapHeaderRecord {
    char map[16];
    char standard[8];
    char transaction[8];
    char dataFormat[16];
    // One byte holding the first character of its column; 0x00, not a blank, stands for an empty
    // column. compileRequired and fullCheck follow the same rule.
    char mapType;
    char compileRequired;
    char description[46];
    // An entry without a row keeps a blank field and a length of 0.
    ApplControlEntry entries[kApplControlEntries];
    char fullCheck;
    char blanks[23];
};

// Functions 5 and 7.
struct SegmentUsageRecord {
    char TPTID[16];
    // The usage's own number and also its index in the loader's list. Numbers up to the standard's
    // segment count follow the segment tree; higher ones belong to further occurrences and to the
    // segments inside them.
    std::int32_t CURSGSEQ;
    // CURSGSEQ of the next occurrence of the same loop below the same parent occurrence, 0 at the
    // last one. NXTSGOCC does the same for a segment that starts no loop, so a usage has at most
    // one of the two links set.
    std::int32_t NXTLPOCC;
    std::int32_t NXTSGOCC;
    std::int32_t FLTSGSEQ;
    // 'Y' when the map has a row for this occurrence, 'N' for a segment that is merely part of the
    // standard's tree.
    char SELECTED;
    // 'L' ends a run of usages: the list answer stops after the record that carries it.
    char LASTSEG;
    char STDID[8];
    char SEGID[8];
    char SEQNO[3];
    char SEGREQ;
    std::int16_t MAXUSE;
    char LOOPID[8];
    // 0 marks a segment that starts no loop. The field needs 32 bits because the unlimited repeat,
    // 999999, is past the 32767 that a 16-bit field such as MAXUSE can hold.
    std::int32_t LOOPNDX;
    // Kind of qualifier: 'N' occurrence number, 'D' element value, 'H' HL record, 'M' application
    // field, blank for none. A loop uses this pair of fields, any other segment SGQUATYP and
    // SEGQUAL.
    char LPQUATYP;
    char LOOPQUAL[16];
    char SGQUATYP;
    char SEGQUAL[16];
    // 'Y' when the map holds element rows for this occurrence, otherwise 'N'.
    char GENFLAG;
    char reserved;
};

// Functions 6 and 9.
struct ElementUsageRecord {
    char TPTID[16];
    std::int32_t CURSGSEQ;
    std::int32_t CURDESEQ;
    std::int32_t NXTDEOCC;
    char STDID[8];
    char DEID[8];
    std::int16_t SEQNO;
    char DEREQ;
    char DEREL;
    std::int16_t DERNO[5];
    char DETYPE[2];
    std::int16_t DEMIN;
    std::int16_t DEMAX;
    std::int16_t DEREP;
    char SELECTED;
    char STRID[16];
    char FLDSTRN[16];
    char RULES;
    char LASTDE;
    // Bytes 101 to 103, which bring QUADEOCC to offset 104.
    char reserved[3];
    std::int32_t QUADEOCC;
    std::int32_t QUADESEQ;
};

// Function 29 with an element sequence.
struct RuleRecord {
    char TPTID[16];
    std::int32_t CURSGSEQ;
    std::int32_t CURDESEQ;
    char TRNSLN[8];
    char USREXTR[8];
    char VALTBLN[8];
    std::int16_t DTEETD;
    std::int16_t SUBSTOFF;
    std::int16_t SUBSTLEN;
    std::int16_t CNSTL;
    char CNSTV[80];
    // Length of QUALTEXT, at most 45. It is needed because the text is blank padded without a
    // terminator, so a trailing blank that belongs to the value could not be told from padding.
    std::int16_t QUALLEN;
    char QUALTEXT[45];
    char ACCUM1[2];
    char ACTION1[2];
    char ACCUM2[2];
    char ACTION2[2];
    char ACCUM3[2];
    char ACTION3[2];
    char ACCUM4[2];
    char ACTION4[2];
    char reserved;
};

// Function 29 with element sequence 0: shares offsets 0-23 and 136 with the rule record.
struct HLRecord {
    char map[16];
    std::int32_t segmentSequence;
    // Lies on CURDESEQ of the rule record, where 0 matches the element sequence this record is
    // requested with.
    std::int32_t zero;
    char blanks1[24];
    // Offsets 48 to 55, the place of DTEETD, SUBSTOFF, SUBSTLEN and CNSTL in the rule record.
    std::int16_t zeros[4];
    char parentNode[5];
    char node[5];
    char hl03[2];
    char parentHl03[2];
    char hl03Field[16];
    char hlFieldHl03[16];
    char hlFieldParentHl03[16];
    char blanks2[18];
    // Lies on QUALLEN of the rule record.
    std::int16_t zeroLength;
    char blanks3[62];
};

#pragma pack(pop)

inline constexpr std::int16_t kUnlimitedMaxUse = 9999;
inline constexpr std::int32_t kUnlimitedLoopRepeat = 999999;
// The largest number the fixed-width texts of a "D" qualifier's sequences hold.
inline constexpr long kLargestQualifierSequence = 9999;

// A new field has to take its bytes from an unused or reserved member: one inserted between others
// shifts those behind it and stops the build at these checks.
static_assert(sizeof(RequestKey) == 184 && offsetof(RequestKey, segment) == 32 &&
              offsetof(RequestKey, segmentSequence) == 120 && offsetof(RequestKey, elementSequence) == 124);
static_assert(sizeof(ApplControlEntry) == 18);
static_assert(sizeof(MapHeaderRecord) == 264 && offsetof(MapHeaderRecord, standard) == 16 &&
              offsetof(MapHeaderRecord, transaction) == 24 && offsetof(MapHeaderRecord, dataFormat) == 32 &&
              offsetof(MapHeaderRecord, mapType) == 48 && offsetof(MapHeaderRecord, compileRequired) == 49 &&
              offsetof(MapHeaderRecord, description) == 50 && offsetof(MapHeaderRecord, entries) == 96 &&
              offsetof(MapHeaderRecord, fullCheck) == 240);
static_assert(sizeof(SegmentUsageRecord) == 104 && offsetof(SegmentUsageRecord, CURSGSEQ) == 16 &&
              offsetof(SegmentUsageRecord, NXTLPOCC) == 20 && offsetof(SegmentUsageRecord, NXTSGOCC) == 24 &&
              offsetof(SegmentUsageRecord, FLTSGSEQ) == 28 && offsetof(SegmentUsageRecord, SELECTED) == 32 &&
              offsetof(SegmentUsageRecord, LASTSEG) == 33 && offsetof(SegmentUsageRecord, STDID) == 34 &&
              offsetof(SegmentUsageRecord, SEGID) == 42 && offsetof(SegmentUsageRecord, SEQNO) == 50 &&
              offsetof(SegmentUsageRecord, SEGREQ) == 53 && offsetof(SegmentUsageRecord, MAXUSE) == 54 &&
              offsetof(SegmentUsageRecord, LOOPID) == 56 && offsetof(SegmentUsageRecord, LOOPNDX) == 64 &&
              offsetof(SegmentUsageRecord, LPQUATYP) == 68 && offsetof(SegmentUsageRecord, LOOPQUAL) == 69 &&
              offsetof(SegmentUsageRecord, SGQUATYP) == 85 && offsetof(SegmentUsageRecord, SEGQUAL) == 86 &&
              offsetof(SegmentUsageRecord, GENFLAG) == 102);
static_assert(sizeof(ElementUsageRecord) == 112 && offsetof(ElementUsageRecord, CURDESEQ) == 20 &&
              offsetof(ElementUsageRecord, NXTDEOCC) == 24 && offsetof(ElementUsageRecord, STDID) == 28 &&
              offsetof(ElementUsageRecord, DEID) == 36 && offsetof(ElementUsageRecord, SEQNO) == 44 &&
              offsetof(ElementUsageRecord, DEREQ) == 46 && offsetof(ElementUsageRecord, DEREL) == 47 &&
              offsetof(ElementUsageRecord, DERNO) == 48 && offsetof(ElementUsageRecord, DETYPE) == 58 &&
              offsetof(ElementUsageRecord, DEMIN) == 60 && offsetof(ElementUsageRecord, DEMAX) == 62 &&
              offsetof(ElementUsageRecord, DEREP) == 64 && offsetof(ElementUsageRecord, SELECTED) == 66 &&
              offsetof(ElementUsageRecord, STRID) == 67 && offsetof(ElementUsageRecord, FLDSTRN) == 83 &&
              offsetof(ElementUsageRecord, RULES) == 99 && offsetof(ElementUsageRecord, LASTDE) == 100 &&
              offsetof(ElementUsageRecord, QUADEOCC) == 104 && offsetof(ElementUsageRecord, QUADESEQ) == 108);
static_assert(sizeof(RuleRecord) == 200 && offsetof(RuleRecord, TRNSLN) == 24 &&
              offsetof(RuleRecord, USREXTR) == 32 && offsetof(RuleRecord, VALTBLN) == 40 &&
              offsetof(RuleRecord, DTEETD) == 48 && offsetof(RuleRecord, SUBSTOFF) == 50 &&
              offsetof(RuleRecord, SUBSTLEN) == 52 && offsetof(RuleRecord, CNSTL) == 54 &&
              offsetof(RuleRecord, CNSTV) == 56 && offsetof(RuleRecord, QUALLEN) == 136 &&
              offsetof(RuleRecord, QUALTEXT) == 138 && offsetof(RuleRecord, ACCUM1) == 183 &&
              offsetof(RuleRecord, ACTION4) == 197);
static_assert(sizeof(HLRecord) == 200 && offsetof(HLRecord, zeros) == 48 &&
              offsetof(HLRecord, parentNode) == 56 && offsetof(HLRecord, node) == 61 &&
              offsetof(HLRecord, hl03) == 66 && offsetof(HLRecord, parentHl03) == 68 &&
              offsetof(HLRecord, hl03Field) == 70 && offsetof(HLRecord, hlFieldHl03) == 86 &&
              offsetof(HLRecord, hlFieldParentHl03) == 102 && offsetof(HLRecord, blanks2) == 118 &&
              offsetof(HLRecord, zeroLength) == 136);

} // namespace maprec
