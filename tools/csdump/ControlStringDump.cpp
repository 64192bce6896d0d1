/*
 * Loads the rows of a stored control string and prints its bytes as "name = value" lines.
 * ReadControlStringRows fetches the rows and sorts them by line number; DumpControlString checks
 * that they form one unbroken chain, joins their bytes and picks a decoder by content or by type
 * prefix. The decoders read host values through HostDecoder, append lines through Printer and
 * compare the header's offsets with the string's size before they walk its tables. When a decoder
 * fails, error holds the reason and text keeps the lines printed until then.
 */
#include "tools/csdump/ControlStringDump.h"
#include "tools/csdump/TransformImageDump.h"

#include "compile/generator/ADFControlStringLayout.h"
#include "compile/generator/AsciiToEbcdicTable.h"
#include "compile/generator/ControlStringRecord.h"
#include "compile/generator/HostConversion.h"
#include "compile/generator/StructureRecord.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "dataformat/ADFStoredRows.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

namespace {

// Pairs a table's name with the number ReadStoredRows takes for it; a name that is not here is
// refused before the database is read.
constexpr std::array<std::pair<const char*, int>, 4> kDetailTables{
    {{"EDIMAPCSTDET", 702}, {"EDIADFCSTDET", 703}, {"EDIENVCSTDET", 705}, {"EDICSTX", 706}}};

// Field positions within a stored row. Numbering jumps from 0 to 3 and then runs on, so kCsLinum
// is 4, kCsCont 5, kCsType 6 and kStrings 7; inserting a name in between would shift those after
// it.
enum Field { kMapId, kCsBytes = 3, kCsLinum, kCsCont, kCsType, kStrings };

// A field without a value reads as 0. For CSLINUM this cannot pass as a real number, because
// DumpControlString expects the count to start at 1.
LONG IntegerOf(const CEDIObRow& row, int field, int type) {
    LONG value = 0;
    if (const void* stored = row.GetValue(field))
        ConvertTypedValue(tcInteger, &value, type, stored);
    return value;
}

// Decodes host bytes back into the client's order and character set.
class HostDecoder {
public:
    explicit HostDecoder(const std::string& platform) : m_convert(csgen::SelectHostConversions(platform)) {
        // Inverts the client's translation table: the entry for 'A' is found at the host code of
        // 'A'. A host code that no client character maps to keeps 0, and if two characters shared
        // a code, the higher one would win.
        for (int k = 0; k < 256; ++k)
            m_ascii[csgen::kAsciiToEbcdic[k]] = static_cast<unsigned char>(k);
    }
    // Takes a byte address rather than an integer pointer, so fields can be read wherever they lie
    // in the string. The conversion chosen for the platform is applied in the opposite direction
    // here: a plain copy or a reversal of bytes is its own inverse.
    std::int32_t Int32(const std::byte* at) const {
        std::int32_t value;
        m_convert.int32(&value, at, sizeof value);
        return value;
    }
    std::int16_t Int16(const std::byte* at) const {
        std::int16_t value;
        m_convert.int16(&value, at, sizeof value);
        return value;
    }
    // Whether the host's 32-bit values are in the other byte order.
    bool Int32Swapped() const { return m_convert.int32 != csgen::CopyBytes; }
    // The reverse table is used just where the platform's text is translated to EBCDIC; otherwise
    // the byte is already the client's character.
    unsigned char Char(std::byte b) const {
        const auto c = static_cast<unsigned char>(b);
        return m_convert.text == csgen::TranslateToEbcdic ? m_ascii[c] : c;
    }
    // Quoted, trailing blanks and zero bytes left out, other bytes outside printable ASCII as \xNN.
    std::string Text(const std::byte* at, std::size_t width) const {
        // Converts before trimming, because a blank has another code on an EBCDIC host (0x40, not
        // 0x20) and would not be recognised in its stored form.
        std::string text;
        for (std::size_t k = 0; k < width; ++k)
            text += char(Char(at[k]));
        // The length 2 is needed to get the zero byte into the set, as a plain literal would end
        // before it. When nothing but blanks and zeros is left, the search gives npos, npos + 1
        // wraps to 0 and the whole text is erased. Zero bytes between other characters stay and
        // are shown as \x00.
        text.erase(text.find_last_not_of(std::string(" \0", 2)) + 1);
        std::string quoted = "\"";
        for (const char c : text) {
            // The quote and the backslash are escaped too, as \x22 and \x5C, so that a quote
            // inside the value cannot be taken for its end or a stored backslash for an escape.
            if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
                quoted += c;
            } else {
                char escaped[8];
                // The cast through unsigned char stops sign extension where char is signed: the
                // byte 0xE9 prints as \xE9, not as \xFFFFFFE9, which would not fit the buffer.
                std::snprintf(escaped, sizeof escaped, "\\x%02X", unsigned(static_cast<unsigned char>(c)));
                quoted += escaped;
            }
        }
        return quoted + "\"";
    }

private:
    csgen::HostConversions m_convert;
    std::array<unsigned char, 256> m_ascii{};
};

// Appends to a string owned by the caller, which must outlive the printer. Nothing is buffered, so
// what was printed before an error is kept.
class Printer {
public:
    explicit Printer(std::string& text) : m_text(text) {}
    void Line(const std::string& name, const std::string& value) { m_text += name + " = " + value + "\n"; }
    void Number(const std::string& name, long long value) { Line(name, std::to_string(value)); }
    // digits is a minimum width: a larger value is printed in full, so 16-bit callers cast to an
    // unsigned 16-bit type first.
    void Hex(const std::string& name, unsigned value, int digits) {
        char text[16];
        std::snprintf(text, sizeof text, "0x%0*X", digits, value);
        Line(name, text);
    }
    // Reports the bytes of the range that are not zero, as the layouts keep them zero.
    void Zero(const std::string& name, std::span<const std::byte> bytes, std::size_t base) {
        // base turns positions in the span into positions in the enclosing header or record. With
        // base 28, a nonzero third byte is reported as "not zero at 30".
        std::string nonZero;
        for (std::size_t k = 0; k < bytes.size(); ++k)
            if (bytes[k] != std::byte{0})
                nonZero += (nonZero.empty() ? "" : ",") + std::to_string(base + k);
        Line(name, nonZero.empty() ? "zero" : "not zero at " + nonZero);
    }

private:
    std::string& m_text;
};

// Reads one 8-byte special field: two 16-bit numbers, then a 32-bit position. Both data-format
// decoders use it and step through their lists by 8 bytes.
void DumpSpecialField(Printer& out, const HostDecoder& host, const std::string& name, const std::byte* at) {
    out.Number(name + ".structureIndex", host.Int16(at));
    out.Number(name + ".length", host.Int16(at + 2));
    out.Number(name + ".position", host.Int32(at + 4));
}

// Decodes the "DF" form. The header's offsets count from the start of the string and split it into
// the fixed part, the structure index and the structure table, which ends at endOffset. The header
// is printed before its offsets are judged, so a string refused for them still shows the values
// that were wrong.
bool DumpDataFormat(std::span<const std::byte> data, const HostDecoder& host, Printer& out,
                    std::string& error) {
    using csgen::ADFControlStringHeader;
    using csgen::ADFSpecialFieldBlock;
    using csgen::StructureIndexEntry;
    using csgen::StructureRecordLong;
    constexpr std::size_t kFixed = sizeof(ADFControlStringHeader) + sizeof(ADFSpecialFieldBlock);
    // Has to come before the first read: the header fields, the subspan calls and the special
    // field block below rely on these bytes being there.
    if (data.size() < kFixed) {
        error = "the string is shorter than its header and special field block";
        return false;
    }
    const std::byte* h = data.data();
    out.Line("header.version", std::to_string(unsigned(h[0])) + " " + std::to_string(unsigned(h[1])) + " " +
                                   std::to_string(unsigned(h[2])) + " " + std::to_string(unsigned(h[3])));
    const std::int32_t end = host.Int32(h + offsetof(ADFControlStringHeader, endOffset));
    const std::int32_t table = host.Int32(h + offsetof(ADFControlStringHeader, tableOffset));
    const std::int32_t index = host.Int32(h + offsetof(ADFControlStringHeader, indexOffset));
    out.Number("header.pageSize", host.Int32(h + offsetof(ADFControlStringHeader, pageSize)));
    out.Number("header.endOffset", end);
    out.Number("header.tableOffset", table);
    out.Number("header.indexOffset", index);
    out.Line("header.columnDelimiter", host.Text(h + offsetof(ADFControlStringHeader, columnDelimiter), 1));
    out.Line("header.recordDelimiter", host.Text(h + offsetof(ADFControlStringHeader, recordDelimiter), 2));
    out.Line("header.codePage", host.Text(h + offsetof(ADFControlStringHeader, codePage), 16));
    out.Zero("header.otherBytes", data.subspan(8, 8), 8);
    out.Zero("header.otherBytes", data.subspan(28, 54), 28);
    out.Zero("header.otherBytes", data.subspan(83, 1), 83);
    out.Zero("header.otherBytes", data.subspan(102, 154), 102);
    // The index must start right after the fixed part and the table must end with the data, so the
    // ordered offsets keep both loops inside the string. The remainder tests make the loops stop
    // exactly on a boundary. The order is tested first, so the differences are not negative when
    // sizeof turns them into unsigned values.
    if (index != std::int32_t(kFixed) || table < index || end < table || std::size_t(end) != data.size() ||
        (table - index) % sizeof(StructureIndexEntry) != 0 ||
        (end - table) % sizeof(StructureRecordLong) != 0) {
        error = "the header's offsets do not fit the string's " + std::to_string(data.size()) + " bytes";
        return false;
    }
    const std::byte* s = h + sizeof(ADFControlStringHeader);
    out.Number("special.beginStructure", host.Int16(s));
    out.Number("special.endStructure", host.Int16(s + 2));
    DumpSpecialField(out, host, "special.field[1]", s + 4);
    out.Number("special.recordIdPosition", host.Int32(s + 12));
    out.Number("special.recordIdLength", host.Int16(s + 16));
    out.Number("special.recordIdTypeClass", host.Int16(s + 18));
    // Field 1 stands before the record id values and the others after them, from byte 20 on. Hence
    // k = 0 prints field[2] and k = 1 prints field[3] from byte 28.
    for (int k = 0; k < csgen::kSpecialFieldCount - 1; ++k)
        DumpSpecialField(out, host, "special.field[" + std::to_string(k + 2) + "]", s + 20 + 8 * k);
    for (std::int32_t at = index, k = 0; at < table; at += sizeof(StructureIndexEntry), ++k) {
        const std::byte* e = h + at;
        const std::string name = "index[" + std::to_string(k) + "]";
        out.Line(name + ".name", host.Text(e, 30));
        out.Line(name + ".shortName", host.Text(e + 30, 16));
        out.Number(name + ".length", host.Int32(e + 48));
        out.Number(name + ".position", host.Int32(e + 52));
        out.Number(name + ".occurrences", host.Int32(e + 56));
        out.Number(name + ".level", host.Int16(e + 60));
        // Without the unsigned 16-bit cast, flags with the top bit set would be sign-extended:
        // 0x8000 would print as 0xFFFF8000.
        out.Hex(name + ".flags", std::uint16_t(host.Int16(e + 62)), 4);
    }
    for (std::int32_t at = table, k = 0; at < end; at += sizeof(StructureRecordLong), ++k) {
        const std::byte* r = h + at;
        // The number after '@' is the record's distance from the table's start, not from the
        // string's start, so it stays the same when the index before the table grows.
        const std::string name = "table[" + std::to_string(k) + "] @" + std::to_string(at - table);
        out.Line(name + ".name", host.Text(r, 30));
        out.Line(name + ".secondName", host.Text(r + 30, 30));
        out.Line(name + ".shortName", host.Text(r + 60, 16));
        out.Number(name + ".parent", host.Int32(r + 76));
        out.Number(name + ".position", host.Int32(r + 80));
        out.Number(name + ".length", host.Int32(r + 84));
        // A first byte of 0xFF means that the second byte is a character and is converted as text.
        // Any other first byte belongs to a 16-bit number that needs the host's byte order.
        // Testing the raw byte before converting keeps the test independent of that order.
        if (static_cast<unsigned char>(r[88]) == 0xFF)
            out.Line(name + ".type", "0xFF " + host.Text(r + 89, 1));
        else
            out.Hex(name + ".type", std::uint16_t(host.Int16(r + 88)), 4);
        out.Number(name + ".repeating", host.Int16(r + 90));
        out.Number(name + ".occurrences", host.Int32(r + 92));
        out.Number(name + ".level", host.Int16(r + 96));
        out.Number(name + ".repeatingContent", host.Int16(r + 98));
        out.Number(name + ".nextStructure", host.Int32(r + 100));
        out.Number(name + ".nextMember", host.Int32(r + 104));
        out.Zero(name + ".otherBytes", std::span(r + 108, 44), 108);
    }
    return true;
}

// The standard string: header, segment entries with their next and loop links, element entries.
bool DumpStandard(std::span<const std::byte> data, const HostDecoder& host, Printer& out,
                  std::string& error) {
    constexpr std::size_t kSegment = 40;
    constexpr std::size_t kElement = 72;
    // The smallest string has no segments or elements but still both end entries: 64 + 40 + 72 =
    // 176 bytes.
    if (data.size() < 64 + kSegment + kElement) {
        error = "the string is shorter than its header and end entries";
        return false;
    }
    const std::byte* h = data.data();
    out.Line("header.version", std::to_string(unsigned(h[0])) + " " + std::to_string(unsigned(h[1])) + " " +
                                   std::to_string(unsigned(h[2])));
    out.Number("header.pageSize", host.Int32(h + 4));
    const std::int32_t end = host.Int32(h + 16);
    const std::int32_t segments = host.Int32(h + 56);
    const std::int32_t elements = host.Int32(h + 60);
    out.Number("header.endOffset", end);
    out.Line("header.envelopeType", host.Text(h + 36, 1));
    out.Line("header.version", host.Text(h + 44, 2));
    out.Line("header.release", host.Text(h + 46, 2));
    out.Line("header.functionalGroup", host.Text(h + 48, 8));
    out.Number("header.segmentTable", segments);
    out.Number("header.elementTable", elements);
    out.Zero("header.otherBytes", data.subspan(3, 1), 3);
    out.Zero("header.otherBytes", data.subspan(8, 8), 8);
    out.Zero("header.otherBytes", data.subspan(20, 16), 20);
    out.Zero("header.otherBytes", data.subspan(37, 7), 37);
    // The segment table follows the 64-byte header, and each table closes with one extra entry.
    // With two segments and three elements, the element table starts at 64 + 2 * 40 + 40 = 184 and
    // the string ends at 184 + 3 * 72 + 72 = 472; the remainders are then taken of 80 and 216, and
    // both are 0.
    if (segments != 64 || elements < segments + std::int32_t(kSegment) || std::size_t(end) != data.size() ||
        (elements - segments - kSegment) % kSegment != 0 || (end - elements - kElement) % kElement != 0) {
        error = "the header's offsets do not fit the string's " + std::to_string(data.size()) + " bytes";
        return false;
    }
    // Stops one entry before the element table, because the last segment entry is the end entry.
    // It is checked for zeros after the loop instead of being printed as a segment.
    for (std::int32_t at = segments, k = 0; at < elements - std::int32_t(kSegment); at += kSegment, ++k) {
        const std::byte* e = h + at;
        const std::string name = "segment[" + std::to_string(k) + "] @" + std::to_string(at - segments);
        out.Line(name + ".id", host.Text(e, 8));
        out.Line(name + ".letter", host.Text(e + 8, 1));
        out.Number(name + ".position", host.Int32(e + 12));
        out.Line(name + ".loop", host.Text(e + 16, 6));
        out.Number(name + ".loopStart", host.Int32(e + 24));
        out.Number(name + ".maximumUse", host.Int32(e + 28));
        out.Number(name + ".next", host.Int32(e + 32));
        out.Number(name + ".afterLoop", host.Int32(e + 36));
    }
    // Base 0 makes the reported positions count from the start of the end entry.
    out.Zero("segment.end", data.subspan(std::size_t(elements) - kSegment, kSegment), 0);
    for (std::int32_t at = elements, k = 0; at < end - std::int32_t(kElement); at += kElement, ++k) {
        const std::byte* e = h + at;
        const std::string name = "element[" + std::to_string(k) + "]";
        out.Line(name + ".segment", host.Text(e, 8));
        out.Number(name + ".position", host.Int32(e + 8));
        out.Number(name + ".component", host.Int32(e + 12));
        out.Line(name + ".requirement", host.Text(e + 16, 1));
        out.Line(name + ".name", host.Text(e + 17, 16));
        out.Line(name + ".mark", host.Text(e + 33, 1));
        std::string relations;
        // Five 32-bit numbers at bytes 36, 40, 44, 48 and 52 go on one line, separated by blanks;
        // the next field starts at 56.
        for (int r = 0; r < 5; ++r)
            relations += (r == 0 ? "" : " ") + std::to_string(host.Int32(e + 36 + 4 * r));
        out.Line(name + ".relations", relations);
        out.Hex(name + ".class", std::uint16_t(host.Int16(e + 56)), 4);
        out.Number(name + ".minimum", host.Int32(e + 60));
        out.Number(name + ".maximum", host.Int32(e + 64));
        out.Number(name + ".maximumUse", host.Int32(e + 68));
    }
    // The closing element entry, which the loop above leaves out, occupies the string's last 72
    // bytes.
    out.Zero("element.end", data.subspan(std::size_t(end) - kElement, kElement), 0);
    return true;
}

// The envelope string: header, section table, the entries by section, the standard record.
bool DumpEnvelope(std::span<const std::byte> data, const HostDecoder& host, Printer& out,
                  std::string& error) {
    // The 256-byte header and the section table of seven 32-bit offsets, 256 + 7 * 4 = 284.
    // Section offsets count from here, while the offset of the standard record counts from the
    // start of the string.
    constexpr std::size_t kEntries = 284;
    constexpr std::size_t kEntry = 28;
    constexpr std::size_t kStandard = 126;
    if (data.size() < kEntries + kStandard) {
        error = "the string is shorter than its header, section table and standard record";
        return false;
    }
    const std::byte* h = data.data();
    out.Line("header.version", std::to_string(unsigned(h[0])) + " " + std::to_string(unsigned(h[1])) + " " +
                                   std::to_string(unsigned(h[2])) + " " + host.Text(h + 3, 1));
    const std::int32_t standard = host.Int32(h + 20);
    out.Number("header.standardRecord", standard);
    out.Number("header.sectionTable", host.Int32(h + 24));
    out.Zero("header.otherBytes", data.subspan(4, 16), 4);
    out.Zero("header.otherBytes", data.subspan(28, 228), 28);
    // Six section starts and, as the seventh value, the end of the last section. A section runs
    // from its own start to the next value, so two equal neighbours describe an empty section and
    // no count is stored.
    std::array<std::int32_t, 7> sections{};
    for (std::size_t k = 0; k < sections.size(); ++k) {
        sections[k] = host.Int32(h + 256 + 4 * k);
        out.Number(k < 6 ? "section[" + std::to_string(k + 1) + "]" : std::string("section.end"),
                   sections[k]);
    }
    // Ties both ends together: the entries must reach exactly to the standard record and that
    // record exactly to the end of the data. With two entries, sections[6] is 56, the record
    // starts at 284 + 56 = 340 and the string has 340 + 126 = 466 bytes.
    if (std::size_t(standard) + kStandard != data.size() ||
        std::size_t(sections[6]) + kEntries != std::size_t(standard)) {
        error = "the header's offsets do not fit the string's " + std::to_string(data.size()) + " bytes";
        return false;
    }
    for (std::size_t k = 0; k < 6; ++k) {
        // A start has to be a multiple of the 28-byte entry. The sections before the refused one
        // have been printed by then and stay in the output.
        if (sections[k] < 0 || sections[k] > sections[k + 1] || sections[k] % kEntry != 0) {
            error = "section " + std::to_string(k + 1) + " does not fit the entries";
            return false;
        }
        for (std::int32_t at = sections[k], n = 0; at < sections[k + 1]; at += kEntry, ++n) {
            // Moves from the section table's counting to the string's: entry offset 28 is byte 284
            // + 28 = 312.
            const std::byte* e = h + kEntries + at;
            const std::string name =
                "section[" + std::to_string(k + 1) + "].entry[" + std::to_string(n) + "]";
            out.Line(name + ".requirement", host.Text(e, 1));
            out.Line(name + ".name", host.Text(e + 1, 8));
            out.Line(name + ".segment", host.Text(e + 9, 8));
            out.Line(name + ".position", host.Text(e + 17, 4));
            out.Line(name + ".mark", host.Text(e + 21, 1));
            out.Line(name + ".type", host.Text(e + 22, 2));
            out.Number(name + ".minimum", host.Int16(e + 24));
            out.Number(name + ".maximum", host.Int16(e + 26));
        }
    }
    // The standard record is packed without gaps, so its offsets follow no alignment; the
    // delimiters between bytes 64 and 69 surround the decimal notation at 67.
    const std::byte* r = h + standard;
    out.Line("standard.dictionary", host.Text(r, 8));
    out.Line("standard.version", host.Text(r + 8, 2));
    out.Line("standard.release", host.Text(r + 10, 2));
    out.Line("standard.envelopeType", host.Text(r + 12, 1));
    out.Line("standard.description", host.Text(r + 13, 50));
    out.Line("standard.groupOptional", host.Text(r + 63, 1));
    // The delimiters go to the host as they are stored.
    for (const auto& [field, offset] : {std::pair{"elementDelimiter", 64},
                                        {"subElementDelimiter", 65},
                                        {"segmentTerminator", 66},
                                        {"releaseCharacter", 68},
                                        {"segmentIdDelimiter", 69}})
        out.Hex(std::string("standard.") + field, std::to_integer<unsigned>(r[offset]), 2);
    out.Line("standard.decimalNotation", host.Text(r + 67, 1));
    out.Line("standard.delimiterSegment", host.Text(r + 70, 8));
    const char* segments[] = {"interchangeHeader",  "groupHeader",  "transactionHeader",
                              "transactionTrailer", "groupTrailer", "interchangeTrailer"};
    // The names are in the order of the stored fields, 8 bytes each from byte 78. The sixth starts
    // at 118 and ends at 126, the record's full length.
    for (int k = 0; k < 6; ++k)
        out.Line(std::string("standard.") + segments[k], host.Text(r + 78 + 8 * k, 8));
    return true;
}

// The send/receive map string and the data-format part share their header layout, index and table.
constexpr std::size_t kMapHeader = 256;
// Equals what DumpMapIndexAndTable reads of an entry: 48 bytes of fields and 8 bytes expected to
// be zero. A field added there has to fit this size, which the offset checks also use.
constexpr std::size_t kMapIndexEntry = 56;
// Made up of 64 bytes of fields, 8 zero bytes, the 4 bytes of marks and 32 more zero bytes.
constexpr std::size_t kMapTableRecord = 108;
// Holds 20 bytes up to the second special field and seven fields of 8 bytes after that, 20 + 7 * 8
// = 76.
constexpr std::size_t kSpecialBlock = 76;

// Expects at least kMapHeader bytes and checks nothing itself; both callers test the size first.
// It judges no offsets either: the callers read the ones they need again and compare them with the
// size after this has printed them.
void DumpMapHeaderCommon(std::span<const std::byte> data, const HostDecoder& host, Printer& out) {
    const std::byte* h = data.data();
    out.Line("header.version", std::to_string(unsigned(h[0])) + " " + std::to_string(unsigned(h[1])) + " " +
                                   std::to_string(unsigned(h[2])) + " " + std::to_string(unsigned(h[3])));
    out.Number("header.pageSize", host.Int32(h + 4));
    out.Number("header.segmentCount", host.Int32(h + 8));
    out.Number("header.literalOffset", host.Int32(h + 12));
    out.Number("header.firstStructureLength", host.Int32(h + 16));
    out.Number("header.tableOffset", host.Int32(h + 20));
    out.Number("header.indexOffset", host.Int32(h + 24));
    out.Hex("header.options", std::to_integer<unsigned>(h[28]), 2);
    out.Line("header.standardKind", host.Text(h + 36, 1));
    out.Line("header.dictionaryCode", host.Text(h + 40, 2));
    out.Line("header.dictionaryVersion", host.Text(h + 42, 2));
    out.Line("header.transactionCode", host.Text(h + 44, 8));
    out.Line("header.formatCode", host.Text(h + 52, 8));
    out.Line("header.formatVersion", host.Text(h + 60, 2));
    out.Line("header.specialFields", host.Text(h + 62, 1));
    out.Line("header.secondFormat", host.Text(h + 64, 16));
    // These four ranges are the gaps between the printed fields, up to byte 255. A field newly
    // printed from one of them has to be taken out of its range, or its value would also be
    // reported as not zero.
    out.Zero("header.otherBytes", data.subspan(29, 7), 29);
    out.Zero("header.otherBytes", data.subspan(37, 3), 37);
    out.Zero("header.otherBytes", data.subspan(63, 1), 63);
    out.Zero("header.otherBytes", data.subspan(80, 176), 80);
}

// Relies on the caller having checked that index <= table <= size and that both areas hold whole
// records. The index is walked up to the table's offset, the table up to the end of the data,
// since this header is not read for an end offset.
void DumpMapIndexAndTable(std::span<const std::byte> data, const HostDecoder& host, Printer& out,
                          std::int32_t index, std::int32_t table) {
    const std::byte* h = data.data();
    for (std::int32_t at = index, k = 0; at < table; at += kMapIndexEntry, ++k) {
        const std::byte* e = h + at;
        const std::string name = "index[" + std::to_string(k) + "]";
        out.Line(name + ".name", host.Text(e, 16));
        out.Line(name + ".secondName", host.Text(e + 16, 16));
        out.Number(name + ".length", host.Int32(e + 32));
        out.Number(name + ".position", host.Int32(e + 36));
        out.Number(name + ".occurrences", host.Int32(e + 40));
        out.Number(name + ".level", host.Int16(e + 44));
        out.Hex(name + ".flags", std::uint16_t(host.Int16(e + 46)), 4);
        // The span is cut from the whole string, so the entry's own offset is added; base 48 makes
        // the reported positions relative to the entry again.
        out.Zero(name + ".otherBytes", data.subspan(std::size_t(at) + 48, 8), 48);
    }
    // Counts in std::size_t to compare with the data's size without mixing signs, and requires a
    // complete record before reading one.
    for (std::size_t at = std::size_t(table), k = 0; at + kMapTableRecord <= data.size();
         at += kMapTableRecord, ++k) {
        const std::byte* r = h + at;
        const std::string name = "table[" + std::to_string(k) + "] @" + std::to_string(at - std::size_t(table));
        out.Line(name + ".name", host.Text(r, 16));
        out.Line(name + ".secondName", host.Text(r + 16, 16));
        out.Number(name + ".parent", host.Int32(r + 32));
        out.Number(name + ".position", host.Int32(r + 36));
        out.Number(name + ".length", host.Int32(r + 40));
        // Follows the same rule as the type in DumpDataFormat, at another offset: 0xFF announces a
        // character in the next byte, anything else is a 16-bit number.
        if (static_cast<unsigned char>(r[44]) == 0xFF)
            out.Line(name + ".type", "0xFF " + host.Text(r + 45, 1));
        else
            out.Hex(name + ".type", std::uint16_t(host.Int16(r + 44)), 4);
        out.Number(name + ".repeating", host.Int16(r + 46));
        out.Number(name + ".occurrences", host.Int32(r + 48));
        out.Number(name + ".level", host.Int16(r + 52));
        out.Number(name + ".repeatingContent", host.Int16(r + 54));
        out.Number(name + ".nextStructure", host.Int32(r + 56));
        out.Number(name + ".nextMember", host.Int32(r + 60));
        // Shown in hexadecimal through an unsigned 32-bit type, as single bits matter in marks and
        // a decimal number would hide them.
        out.Hex(name + ".marks", std::uint32_t(host.Int32(r + 72)), 8);
        out.Zero(name + ".otherBytes", data.subspan(at + 64, 8), 64);
        out.Zero(name + ".otherBytes", data.subspan(at + 76, 32), 76);
    }
}

// The fields of an instruction record after its head, by type and length (and, for 'H', by whether its
// flags are set): name, offset, width (2 or 4 for integers, a negative width for text).
struct InstructionField {
    const char* name;
    // Counted from the start of the record, including its 4-byte head, so the first possible field
    // is at 4.
    int offset;
    int width;
};
// One row of the decoding table. A record matches when its type letter, its length and, where
// flagsSet is not -1, its flags fit.
struct InstructionLayout {
    // A set of letters, not a name: "PQTUVX" gives six record types the same fields.
    const char* types;
    int length;
    int flagsSet; // -1 any, 1 set, 0 clear
    std::vector<InstructionField> fields;
};

// Builds the tables on the first call and returns the same ones afterwards, so the layout pointers
// handed out by FindInstructionLayout stay valid.
const std::vector<InstructionLayout>& InstructionLayouts() {
    static const std::vector<InstructionField> element = {
        {"elementFlags", 4, 2}, {"sourceClass", 6, 2},     {"minimum", 8, 2},        {"maximum", 10, 2},
        {"substringPosition", 12, 2}, {"substringLength", 14, 2}, {"secondFlags", 16, 2}, {"targetClass", 18, 2},
        {"structure", 20, 2},   {"fieldLength", 22, 2},    {"controlPosition", 24, 2}, {"controlLength", 26, 2},
        {"fieldPosition", 28, 4}};
    // The 56-byte record starts with the same 32 bytes as the short one, so its list is a copy
    // with the fields from byte 32 on added. A change to the short list therefore reaches both.
    static std::vector<InstructionField> longElement = [] {
        std::vector<InstructionField> fields = element;
        fields.insert(fields.end(), {{"command", 32, 4}, {"valueClass", 36, 2}, {"name", 40, 4},
                                     {"accumulator[0]", 44, 2}, {"accumulator[1]", 46, 2},
                                     {"accumulator[2]", 48, 2}, {"accumulator[3]", 50, 2},
                                     {"accumulator[4]", 52, 2}, {"accumulator[5]", 54, 2}});
        return fields;
    }();
    // A letter may occur more than once if length or flags tell the rows apart: 'S' has 6 or 10
    // bytes, and 'H' has two rows of 28 bytes that differ by flagsSet. No field reaches beyond its
    // row's length, which a new row has to respect, because DumpMapString checks the length of the
    // record and not the single fields.
    static const std::vector<InstructionLayout> layouts = {
        {"A", 8, -1, {{"relations", 4, 4}}},
        {"BIZbg", 4, -1, {}},
        {"C", 16, -1, {{"next", 4, 4}, {"key", 8, 4}, {"lastElement", 12, 2}}},
        {"D", 28, -1, {{"next", 4, 4}, {"value8", 8, 4}, {"value12", 12, 2}, {"afterEnd", 16, 4},
                       {"nextStart", 20, 4}, {"loopSegment", 24, 4}}},
        {"E", 16, -1, {{"next", 4, 4}, {"value8", 8, 4}, {"value12", 12, 2}}},
        {"F", 16, -1, {{"next", 4, 4}, {"position8", 8, 2}, {"position10", 10, 2}, {"literal", 12, 4}}},
        {"H", 28, 1, {{"value4", 4, 2}, {"value6", 6, 2}, {"elementId", 8, -2}, {"occurrence", 10, -2},
                      {"value12", 12, 2}, {"next", 16, 4}, {"children", 24, 4}}},
        {"H", 28, 0, {{"value4", 4, 2}, {"value6", 6, 2}, {"value8", 8, 4}, {"value12", 12, 4},
                      {"next", 16, 4}, {"value20", 20, 2}, {"value24", 24, 4}}},
        {"K", 6, -1, {{"count", 4, 2}}},
        {"L", 40, -1, {{"afterClose", 4, 4}, {"key", 8, 4}, {"value12", 12, 2}, {"loopId", 16, -6},
                       {"qualifierStructure", 22, 2}, {"maximum", 24, 4}, {"qualifierOccurrences", 28, 4},
                       {"qualifierList", 32, 4}, {"blockQualifiers", 36, 4}}},
        {"Mm", 24, -1, {{"value4", 4, 2}, {"value6", 6, 2}, {"elementId", 8, -2}, {"occurrence", 10, -2},
                        {"structure", 12, 2}, {"next", 16, 4}, {"structureList", 20, 4}}},
        {"PQTUVX", 32, -1, element},
        {"PQTUVX", 56, -1, longElement},
        {"R", 8, -1, {{"open", 4, 4}}},
        {"S", 6, -1, {{"kind", 4, 2}}},
        {"S", 10, -1, {{"kind", 4, 2}, {"previousLength", 6, 2}, {"previousClass", 8, 2}}},
        {"ac", 12, -1, {{"condition", 4, 4}, {"continueAt", 8, 4}}},
        {"e", 8, -1, {{"text", 4, 4}}},
        {"k", 8, -1, {{"gap", 4, 4}}},
        {"x", 12, -1, {{"literal", 4, 4}, {"position", 8, 2}, {"length", 10, 2}}},
    };
    return layouts;
}

// Returns null when no row fits, which the caller reports as an error. An 'H' of 28 bytes with
// flags 0x0001 gets the row with elementId and occurrence; with flags 0 it gets the row with
// value8.
const InstructionLayout* FindInstructionLayout(char type, int length, bool flagsSet) {
    for (const InstructionLayout& layout : InstructionLayouts())
        if (std::strchr(layout.types, type) != nullptr && layout.length == length &&
            (layout.flagsSet < 0 || layout.flagsSet == (flagsSet ? 1 : 0)))
            return &layout;
    return nullptr;
}

// How a literal is printed. The sign of its stored length separates text from numbers; which kind
// of numbers it holds follows from the instruction that refers to it.
enum class LiteralForm { Text, Relations, Int16List, Int32List };

// The map string: header, instruction records, literal table (each entry by the record that refers to
// it), structure index and table.
bool DumpMapString(std::span<const std::byte> data, const HostDecoder& host, Printer& out, std::string& error) {
    // Guards DumpMapHeaderCommon, which reads the whole 256-byte header without a test of its own.
    if (data.size() < kMapHeader) {
        error = "the string is shorter than its header";
        return false;
    }
    const std::byte* h = data.data();
    DumpMapHeaderCommon(data, host, out);
    const std::int32_t literals = host.Int32(h + 12);
    const std::int32_t table = host.Int32(h + 20);
    const std::int32_t index = host.Int32(h + 24);
    // Requires the order header, instructions and literals, index, table, end of data. Since the
    // order is tested before the remainders, the subtractions there cannot be negative. The table
    // has to fill the rest of the string with whole records.
    if (literals < std::int32_t(kMapHeader) || index < literals || table < index ||
        std::size_t(table) > data.size() || (table - index) % kMapIndexEntry != 0 ||
        (data.size() - std::size_t(table)) % kMapTableRecord != 0) {
        error = "the header's offsets do not fit the string's " + std::to_string(data.size()) + " bytes";
        return false;
    }
    // Gathered while the instructions are walked and used when the literals are printed, which is
    // why the instructions must be decoded first. The offsets count from the start of the literal
    // table.
    std::vector<std::pair<std::int32_t, LiteralForm>> forms;
    std::int32_t at = std::int32_t(kMapHeader);
    for (int k = 0; at < literals; ++k) {
        const char type = char(host.Char(h[at]));
        // The length byte covers the entire record, head included. It is a plain byte, so no host
        // conversion applies, unlike the type letter before it and the flags after it.
        const int length = std::to_integer<int>(h[at + 1]);
        const std::uint16_t flags = std::uint16_t(host.Int16(h + at + 2));
        const InstructionLayout* layout = FindInstructionLayout(type, length, flags != 0);
        // Besides rejecting unknown records, this makes the walk end: the shortest layout has 4
        // bytes, so an accepted record moves the position forward. The second test keeps a record
        // from running into the literals.
        if (layout == nullptr || at + length > literals) {
            error = "no record layout for '" + std::string(1, type) + "' of " + std::to_string(length) +
                    " bytes at " + std::to_string(at - std::int32_t(kMapHeader));
            return false;
        }
        const std::string name = "instruction[" + std::to_string(k) + "] @" + std::to_string(at - kMapHeader);
        out.Line(name, "'" + std::string(1, type) + "' " + std::to_string(length));
        out.Hex(name + ".flags", flags, 4);
        // The sign of the width selects text, and its amount is then the number of characters:
        // loopId with -6 is six characters of text. Widths 2 and 4 are host integers.
        for (const InstructionField& field : layout->fields) {
            const std::byte* f = h + at + field.offset;
            if (field.width < 0)
                out.Line(name + "." + field.name, host.Text(f, std::size_t(-field.width)));
            else if (field.width == 2)
                out.Number(name + "." + field.name, host.Int16(f));
            else
                out.Number(name + "." + field.name, host.Int32(f));
        }
        // The literal offset of an 'A' is recorded even when it is 0, since 0 is the valid place
        // of the first literal. For the three cases below, 0 is taken as no list.
        if (type == 'A')
            forms.emplace_back(host.Int32(h + at + 4), LiteralForm::Relations);
        if (type == 'L' && host.Int32(h + at + 36) != 0)
            forms.emplace_back(host.Int32(h + at + 36), LiteralForm::Int32List);
        if ((type == 'M' || type == 'm') && host.Int32(h + at + 20) != 0)
            forms.emplace_back(host.Int32(h + at + 20), LiteralForm::Int32List);
        if (type == 'H' && host.Int32(h + at + 24) != 0)
            forms.emplace_back(host.Int32(h + at + 24), LiteralForm::Int32List);
        at += length;
        // 'Z' closes the instructions even if bytes are left before the literals; those bytes are
        // treated as padding. Without a 'Z', the loop runs until the literals begin.
        if (type == 'Z')
            break;
    }
    // Not a negative length, because no record was accepted beyond the literals' offset. Positions
    // are reported from the first byte after the last record.
    out.Zero("instructions.padding", data.subspan(std::size_t(at), std::size_t(literals - at)), 0);
    // The table ends in a 2-byte zero mark; an empty text entry has the same two bytes, so the entries run
    // up to the mark's place, not to the first zero length.
    const std::int32_t endMark = index - 2;
    // Counts from the start of the literal table, the same way the instructions refer to it, so it
    // can be compared with forms and serves as the printed label.
    std::int32_t offset = 0;
    while (literals + offset < endMark) {
        const std::byte* e = h + literals + offset;
        const std::int16_t length = host.Int16(e);
        const std::string name = "literal @" + std::to_string(offset);
        // A negative length marks a list of numbers and its amount is the size in bytes: -6 is
        // three 16-bit values. The negation is done in int, so -32768 gives 32768 without
        // overflow.
        const std::int32_t bytes = length < 0 ? -length : length;
        // The entry must end before the two bytes of the end mark. The test precedes the reads of
        // the content, which depend on it.
        if (literals + offset + 2 + bytes > endMark) {
            error = "the literal at " + std::to_string(offset) + " passes the table's end";
            return false;
        }
        if (length >= 0) {
            out.Line(name, host.Text(e + 2, std::size_t(bytes)));
        } else {
            // A list that no instruction refers to is printed as 16-bit numbers. If several
            // instructions name the same offset, the last one recorded decides.
            LiteralForm form = LiteralForm::Int16List;
            for (const auto& [referenced, kind] : forms)
                if (referenced == offset)
                    form = kind;
            std::string values;
            if (form == LiteralForm::Relations) {
                // The list is a sequence of groups: a letter, a count byte and that many 16-bit
                // numbers. Six bytes holding 'P', 2, 3 and 4 print as "P 2: 3 4"; further groups
                // follow after a semicolon.
                for (std::int32_t p = 0; p + 2 <= bytes;) {
                    const int count = std::to_integer<int>(e[2 + p + 1]);
                    values += (values.empty() ? "" : "; ") + std::string(1, char(e[2 + p])) + " " +
                              std::to_string(count) + ":";
                    p += 2;
                    // Stops at the entry's end even when the count promises more numbers, so a
                    // wrong count cannot lead into the next literal.
                    for (int n = 0; n < count && p + 2 <= bytes; ++n, p += 2)
                        values += " " + std::to_string(host.Int16(e + 2 + p));
                }
            } else if (form == LiteralForm::Int32List) {
                // Each value's halves were swapped before the 16-bit conversion: read back high half first
                // where the host's order differs.
                for (std::int32_t p = 0; p + 4 <= bytes; p += 4) {
                    const std::uint16_t first = std::uint16_t(host.Int16(e + 2 + p));
                    const std::uint16_t second = std::uint16_t(host.Int16(e + 2 + p + 2));
                    const bool swapped = host.Int32Swapped();
                    // With the halves 0x0001 and 0x0002 in this order, a host of the other byte
                    // order gives 0x00010002 = 65538, and a host of the same order gives
                    // 0x00020001 = 131073. The halves are widened as unsigned values, so that a
                    // half with its top bit set does not spill into the other.
                    const std::uint32_t value =
                        swapped ? (std::uint32_t(first) << 16 | second) : (std::uint32_t(second) << 16 | first);
                    values += (p == 0 ? "" : " ") + std::to_string(std::int32_t(value));
                }
            } else {
                for (std::int32_t p = 0; p + 2 <= bytes; p += 2)
                    values += (p == 0 ? "" : " ") + std::to_string(host.Int16(e + 2 + p));
            }
            out.Line(name, "[" + values + "]");
        }
        // Entries begin at even distances, so odd content is followed by one filler byte: five
        // characters take 2 + 5 + 1 = 8 bytes, six characters also 8.
        offset += 2 + bytes + (bytes & 1);
    }
    // The walk can overshoot through the filler byte: with 5 bytes left before the mark, a
    // 3-character text passes the range test but advances by 6. The comparison also fails when the
    // literal table is empty, as the mark would then lie before its start.
    if (literals + offset != endMark) {
        error = "the literal table has no room for its end mark";
        return false;
    }
    // The base is the offset reached, so a nonzero mark is reported in the same counting as the
    // literals.
    out.Zero("literals.endMark", data.subspan(std::size_t(endMark), 2), std::size_t(offset));
    DumpMapIndexAndTable(data, host, out, index, table);
    return true;
}

// The data-format part: header, special field block, structure index and table.
bool DumpDataFormatPart(std::span<const std::byte> data, const HostDecoder& host, Printer& out,
                        std::string& error) {
    // Needs 256 + 76 = 332 bytes, which covers the header and the fixed reads of the special field
    // block below.
    if (data.size() < kMapHeader + kSpecialBlock) {
        error = "the string is shorter than its header and special field block";
        return false;
    }
    const std::byte* h = data.data();
    DumpMapHeaderCommon(data, host, out);
    const std::int32_t table = host.Int32(h + 20);
    const std::int32_t index = host.Int32(h + 24);
    // No instructions or literals lie between here, so the index has to start at 332 exactly. The
    // rest matches the test in DumpMapString and is what DumpMapIndexAndTable relies on; the
    // literal offset is printed but not used.
    if (index != std::int32_t(kMapHeader + kSpecialBlock) || table < index || std::size_t(table) > data.size() ||
        (table - index) % kMapIndexEntry != 0 || (data.size() - std::size_t(table)) % kMapTableRecord != 0) {
        error = "the header's offsets do not fit the string's " + std::to_string(data.size()) + " bytes";
        return false;
    }
    const std::byte* s = h + kMapHeader;
    out.Number("special.beginStructure", host.Int16(s));
    out.Number("special.endStructure", host.Int16(s + 2));
    DumpSpecialField(out, host, "special.field[1]", s + 4);
    out.Number("special.recordIdPosition", host.Int32(s + 12));
    out.Number("special.specialFieldCount", host.Int16(s + 16));
    out.Number("special.recordIdTypeClass", host.Int16(s + 18));
    // Seven more fields follow the first one, from byte 20 to byte 76, where the index begins.
    for (int k = 0; k < 7; ++k)
        DumpSpecialField(out, host, "special.field[" + std::to_string(k + 2) + "]", s + 20 + 8 * k);
    DumpMapIndexAndTable(data, host, out, index, table);
    return true;
}

} // namespace

bool ReadControlStringRows(CEDILogicalDB& system, const std::string& table, const std::string& mapId,
                           const std::string& csType, std::vector<StoredControlStringRow>& rows,
                           std::string& error) {
    // The name has to match exactly, including upper case.
    const auto found = std::find_if(kDetailTables.begin(), kDetailTables.end(),
                                    [&table](const auto& entry) { return table == entry.first; });
    if (found == kDetailTables.end()) {
        error = "\"" + table + "\" is not a control-string detail table";
        return false;
    }
    // The type is brought to four characters, because it is compared with the stored key: "DF" is
    // looked up as "DF" and two blanks. A longer type would be cut to four.
    std::string type = csType;
    type.resize(4, ' ');
    EDIObjectContext context{nullptr, &system};
    rows.clear();
    // Selects the rows whose map id and type equal the two values; the callback copies a row's
    // fields into an owned record, so nothing in rows points back into the database row.
    const bool read = ReadStoredRows(
        &context, found->second, {kMapId, kCsType}, {mapId, type}, {}, [&rows](const CEDIObRow& row) {
            StoredControlStringRow stored;
            stored.csLinum = IntegerOf(row, kCsLinum, tcSmallInt);
            stored.csBytes = IntegerOf(row, kCsBytes, tcInteger);
            // A missing value leaves the member as it was constructed. DumpControlString judges
            // the result, so no row is refused here.
            if (const auto* cont = static_cast<const std::string*>(row.GetValue(kCsCont)))
                stored.csCont = *cont;
            if (const auto* bytes = static_cast<const TypedBytes*>(row.GetValue(kStrings)))
                for (const BYTE b : *bytes)
                    stored.strings.push_back(std::byte(b));
            rows.push_back(std::move(stored));
        });
    if (!read) {
        error = "the rows of " + table + " cannot be read";
        return false;
    }
    // The rows are put in line order here, since DumpControlString takes them by position and
    // would refuse a chain in another order.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.csLinum < b.csLinum; });
    return true;
}

// Appends to text without clearing it and writes nothing until the rows have passed their checks.
// The rows must already be sorted by line number. The platform decides how numbers and characters
// are read, so a wrong one shows as offsets that do not fit or as unreadable text.
bool DumpControlString(const std::string& csType, const std::vector<StoredControlStringRow>& rows,
                       const std::string& platform, std::string& text, std::string& error) {
    if (rows.empty()) {
        error = "no rows";
        return false;
    }
    std::vector<std::byte> data;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const StoredControlStringRow& row = rows[k];
        const bool last = k + 1 == rows.size();
        const std::string line = "row " + std::to_string(k + 1);
        // Finds gaps, duplicates and a missing first row alike: the numbers must be 1, 2, 3 and so
        // on without a break.
        if (row.csLinum != std::int32_t(k + 1)) {
            error = line + " has CSLINUM " + std::to_string(row.csLinum);
            return false;
        }
        // A row says with "1" that another follows and with "0" that it is the last, so three rows
        // must have "1", "1" and "0". This reveals a string whose final rows are missing, which
        // the line numbers alone would not show.
        if (row.csCont != (last ? "0" : "1")) {
            error = line + " has CSCONT \"" + row.csCont + "\"";
            return false;
        }
        // CSBYTES counts the row's bytes and a header of kControlStringHeaderLength that is not
        // part of them, hence the addition.
        if (row.csBytes != std::int32_t(row.strings.size()) + csgen::kControlStringHeaderLength) {
            error = line + " has CSBYTES " + std::to_string(row.csBytes) + " for " +
                    std::to_string(row.strings.size()) + " bytes";
            return false;
        }
        // The decoders see one continuous string, so a record may begin in one row and end in the
        // next.
        data.insert(data.end(), row.strings.begin(), row.strings.end());
    }
    Printer out(text);
    out.Line("type", "\"" + csType + "\"");
    out.Number("rows", std::int64_t(rows.size()));
    out.Number("bytes", std::int64_t(data.size()));
    const HostDecoder host(platform);
    // Tested before the transform image, so a "DF" string goes to its own decoder whatever its
    // bytes look like.
    if (csType.starts_with("DF"))
        return DumpDataFormat(data, host, out, error);
    // Recognised by its content and not by its type, so this must stay ahead of the prefix tests
    // below; an image stored under one of those types would otherwise be read with the wrong
    // layout. Its decoder gets no HostDecoder and writes to text directly.
    if (IsTransformImage(data))
        return DumpTransformImage(data, text, error);
    if (csType.starts_with("STD"))
        return DumpStandard(data, host, out, error);
    if (csType.starts_with("MP"))
        return DumpMapString(data, host, out, error);
    if (csType.starts_with("AD"))
        return DumpDataFormatPart(data, host, out, error);
    if (csType.starts_with("EV"))
        return DumpEnvelope(data, host, out, error);
    // By now the type, row count and byte count are already in text, so even an unknown type
    // leaves a short summary.
    error = "no decoder for the type \"" + csType + "\"";
    return false;
}
