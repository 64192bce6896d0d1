// Prints map host records field by field ("NAME=value", one a line), so that a failed comparison names the
// field: texts in brackets with 0x00 shown as \0, integers in decimal.
#pragma once

#include "compile/maploader/MapHostRecords.h"

#include <cstdint>
#include <cstring>
#include <span>
#include <string>

namespace maploader {

// Chooses how PrintField reads a field's bytes; the integers are read in the machine's own byte
// order.
enum class Width { text, int16, int32 };

// Offset and width are in bytes from the start of the record. PrintField uses the width only for
// texts; for int16 and int32 it reads 2 or 4 bytes whatever the width says, so the two should
// agree.
struct PrintedField {
    const char* name;
    int offset;
    int width;
    Width kind;
};

// The entries run without a gap, each offset being the previous offset plus its width, up to 104
// bytes. The reserved byte is listed too, so a stray value in it also shows in a comparison. The
// other tables keep the same rule, and a changed record layout needs its table changed with it.
inline constexpr PrintedField kSegmentUsageFields[] = {
    {"TPTID", 0, 16, Width::text},     {"CURSGSEQ", 16, 4, Width::int32}, {"NXTLPOCC", 20, 4, Width::int32},
    {"NXTSGOCC", 24, 4, Width::int32}, {"FLTSGSEQ", 28, 4, Width::int32}, {"SELECTED", 32, 1, Width::text},
    {"LASTSEG", 33, 1, Width::text},   {"STDID", 34, 8, Width::text},     {"SEGID", 42, 8, Width::text},
    {"SEQNO", 50, 3, Width::text},     {"SEGREQ", 53, 1, Width::text},    {"MAXUSE", 54, 2, Width::int16},
    {"LOOPID", 56, 8, Width::text},    {"LOOPNDX", 64, 4, Width::int32},  {"LPQUATYP", 68, 1, Width::text},
    {"LOOPQUAL", 69, 16, Width::text}, {"SGQUATYP", 85, 1, Width::text},  {"SEGQUAL", 86, 16, Width::text},
    {"GENFLAG", 102, 1, Width::text},  {"reserved", 103, 1, Width::text}};

// 112 bytes. The three reserved bytes at 101 bring QUADEOCC to offset 104, a multiple of four.
inline constexpr PrintedField kElementUsageFields[] = {
    {"TPTID", 0, 16, Width::text},      {"CURSGSEQ", 16, 4, Width::int32}, {"CURDESEQ", 20, 4, Width::int32},
    {"NXTDEOCC", 24, 4, Width::int32},  {"STDID", 28, 8, Width::text},     {"DEID", 36, 8, Width::text},
    {"SEQNO", 44, 2, Width::int16},     {"DEREQ", 46, 1, Width::text},     {"DEREL", 47, 1, Width::text},
    {"DERNO1", 48, 2, Width::int16},    {"DERNO2", 50, 2, Width::int16},   {"DERNO3", 52, 2, Width::int16},
    {"DERNO4", 54, 2, Width::int16},    {"DERNO5", 56, 2, Width::int16},   {"DETYPE", 58, 2, Width::text},
    {"DEMIN", 60, 2, Width::int16},     {"DEMAX", 62, 2, Width::int16},    {"DEREP", 64, 2, Width::int16},
    {"SELECTED", 66, 1, Width::text},   {"STRID", 67, 16, Width::text},    {"FLDSTRN", 83, 16, Width::text},
    {"RULES", 99, 1, Width::text},      {"LASTDE", 100, 1, Width::text},   {"reserved", 101, 3, Width::text},
    {"QUADEOCC", 104, 4, Width::int32}, {"QUADESEQ", 108, 4, Width::int32}};

// 200 bytes. The texts CNSTV and QUALTEXT each follow directly on their length field, CNSTL at 54
// and QUALLEN at 136.
inline constexpr PrintedField kRuleFields[] = {
    {"TPTID", 0, 16, Width::text},      {"CURSGSEQ", 16, 4, Width::int32}, {"CURDESEQ", 20, 4, Width::int32},
    {"TRNSLN", 24, 8, Width::text},     {"USREXTR", 32, 8, Width::text},   {"VALTBLN", 40, 8, Width::text},
    {"DTEETD", 48, 2, Width::int16},    {"SUBSTOFF", 50, 2, Width::int16}, {"SUBSTLEN", 52, 2, Width::int16},
    {"CNSTL", 54, 2, Width::int16},     {"CNSTV", 56, 80, Width::text},    {"QUALLEN", 136, 2, Width::int16},
    {"QUALTEXT", 138, 45, Width::text}, {"ACCUMS", 183, 16, Width::text},  {"reserved", 199, 1, Width::text}};

// Also 200 bytes, laid over the rule record: the zero fields sit where kRuleFields has CURDESEQ,
// the four numbers from 48 and QUALLEN, and the node and HL texts with blanks2 fill the 80 bytes
// of CNSTV, from 56 to 135. The fixed zeros and blanks are listed so that a comparison covers them
// as well.
inline constexpr PrintedField kHLFields[] = {{"map", 0, 16, Width::text},
                                             {"CURSGSEQ", 16, 4, Width::int32},
                                             {"zero", 20, 4, Width::int32},
                                             {"blanks1", 24, 24, Width::text},
                                             {"zero1", 48, 2, Width::int16},
                                             {"zero2", 50, 2, Width::int16},
                                             {"zero3", 52, 2, Width::int16},
                                             {"zero4", 54, 2, Width::int16},
                                             {"parentNode", 56, 5, Width::text},
                                             {"node", 61, 5, Width::text},
                                             {"hl03", 66, 2, Width::text},
                                             {"parentHl03", 68, 2, Width::text},
                                             {"hl03Field", 70, 16, Width::text},
                                             {"hlFieldHl03", 86, 16, Width::text},
                                             {"hlFieldParentHl03", 102, 16, Width::text},
                                             {"blanks2", 118, 18, Width::text},
                                             {"zeroLength", 136, 2, Width::int16},
                                             {"blanks3", 138, 62, Width::text}};

// 264 bytes. The eight pairs of entry and length take 18 bytes each from offset 96, so pair n
// starts at 96 + 18 * (n - 1): the third at 132, the eighth at 222.
inline constexpr PrintedField kMapHeaderFields[] = {
    {"map", 0, 16, Width::text},       {"STDID", 16, 8, Width::text},     {"TRNID", 24, 8, Width::text},
    {"ADFID", 32, 16, Width::text},    {"MAPTYPE", 48, 1, Width::text},   {"COMPREQD", 49, 1, Width::text},
    {"DESCRIPT", 50, 46, Width::text}, {"entry1", 96, 16, Width::text},   {"length1", 112, 2, Width::int16},
    {"entry2", 114, 16, Width::text},  {"length2", 130, 2, Width::int16}, {"entry3", 132, 16, Width::text},
    {"length3", 148, 2, Width::int16}, {"entry4", 150, 16, Width::text},  {"length4", 166, 2, Width::int16},
    {"entry5", 168, 16, Width::text},  {"length5", 184, 2, Width::int16}, {"entry6", 186, 16, Width::text},
    {"length6", 202, 2, Width::int16}, {"entry7", 204, 16, Width::text},  {"length7", 220, 2, Width::int16},
    {"entry8", 222, 16, Width::text},  {"length8", 238, 2, Width::int16}, {"CMPCHK", 240, 1, Width::text},
    {"blanks", 241, 23, Width::text}};

// Bytes must hold at least offset plus width bytes.
inline std::string PrintField(const char* bytes, const PrintedField& field) {
    const char* at = bytes + field.offset;
    switch (field.kind) {
    case Width::int16: {
        std::int16_t value;
        // The value is copied out rather than read through a cast pointer, since the bytes given
        // need not be aligned for an integer.
        std::memcpy(&value, at, sizeof value);
        return std::to_string(value);
    }
    case Width::int32: {
        std::int32_t value;
        std::memcpy(&value, at, sizeof value);
        return std::to_string(value);
    }
    case Width::text:
        break;
    }
    // The brackets make trailing blanks visible: N1 in a field of eight prints as N1 and six
    // blanks between them. A zero byte becomes a backslash and a 0, so it can't be taken for a
    // blank or cut the output short.
    std::string text = "[";
    for (int i = 0; i < field.width; ++i)
        text += at[i] == '\0' ? std::string("\\0") : std::string(1, at[i]);
    return text + "]";
}

// The table is not checked against the record, so the caller must pass the one that belongs to it.
// Fields come out in table order, which keeps two printed records in step line by line.
inline std::string Print(const void* record, std::span<const PrintedField> fields) {
    std::string text;
    for (const PrintedField& field : fields)
        text += std::string(field.name) + "=" + PrintField(static_cast<const char*>(record), field) + "\n";
    return text;
}

// The overloads from here on tie each record type to its table, so a test can't pair them wrongly;
// a new record type needs a table and an overload.
inline std::string Print(const maprec::SegmentUsageRecord& r) {
    return Print(&r, kSegmentUsageFields);
}
inline std::string Print(const maprec::ElementUsageRecord& r) {
    return Print(&r, kElementUsageFields);
}
inline std::string Print(const maprec::RuleRecord& r) {
    return Print(&r, kRuleFields);
}
inline std::string Print(const maprec::HLRecord& r) {
    return Print(&r, kHLFields);
}
inline std::string Print(const maprec::MapHeaderRecord& r) {
    return Print(&r, kMapHeaderFields);
}

// The printed value of one named field.
template <class Record>
std::string FieldOf(const Record& record, std::span<const PrintedField> fields, const std::string& name) {
    // Names are compared exactly, including case, and the first match wins. An unknown name gives
    // a text without brackets, which can't equal a printed text or number, so a misspelt name
    // fails the comparison and shows itself in the message.
    for (const PrintedField& field : fields)
        if (name == field.name)
            return PrintField(reinterpret_cast<const char*>(&record), field);
    return "(no field " + name + ")";
}

} // namespace maploader
