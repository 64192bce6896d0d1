/*
 * Checks the parts of a map control string and the state kept while one is built: the fixed
 * header, the instruction records, the literal table, the bounded lists and the status. Most tests
 * open a context for a platform, fill its work areas through the builder functions in the client's
 * byte order, convert them in place and compare the bytes with a field list. Offsets in those
 * lists count from the start of the part or record. The first status that stops a compile stays in
 * the context, so tests open a new context after provoking one. Host errors are followed to the
 * message service in a separate test.
 */
#include "compile/generator/HostMsgLog.h"
#include "compile/generator/MapGenContext.h"
#include "compile/generator/MapGenStatus.h"
#include "compile/generator/MapHeaderBuilder.h"
#include "compile/generator/MapHostError.h"
#include "compile/generator/MapInstructions.h"
#include "compile/generator/MapLiteralTable.h"
#include "compile/generator/MapWalkBounds.h"
#include "tests/compile/HostFieldTable.h"
#include "tests/compile/generator/GeneratorTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace csgen::test {
namespace {

// The span only refers to the data, so the object passed in must outlive its use.
std::span<const std::byte> Bytes(const void* data, std::size_t size) {
    return {static_cast<const std::byte*>(data), size};
}

class MapControlStringTest : public ::testing::Test {
protected:
    // Closes the context of an earlier call first, so a reference returned before is invalid
    // afterwards. The control block is cleared before the name is copied without its terminator,
    // which leaves zeros behind the name. The text area is blanked so that values of an earlier
    // status can't be taken for new ones.
    MapGenContext& Open(const char* platform) {
        Close();
        control = CSGCB{};
        std::memcpy(control.platform, platform, std::strlen(platform));
        std::memset(textArea, ' ', sizeof textArea);
        control.textArea = textArea;
        context = OpenMapGenContext(e.env, control);
        EXPECT_NE(context, nullptr);
        return *context;
    }
    // Resetting the pointer lets this run again without a second close, as happens when a test
    // ends after Open has already closed one context.
    void Close() {
        if (context) {
            EXPECT_TRUE(CloseMapGenContext(context));
        }
        context = nullptr;
    }
    // The context is closed in the destructor's body, while the environment and control block it
    // was opened with still exist.
    ~MapControlStringTest() override { Close(); }

    Environment e;
    CSGCB control{};
    char textArea[CSGCB::kTextAreaLength];
    // Null while no context is open.
    MapGenContext* context = nullptr;
};

// A send map's header with a second data format: 3 segment usages, a 64-byte instruction area, a 20-byte
// literal table, two index entries of 56 bytes, the transaction control number option.
TEST_F(MapControlStringTest, HeaderFieldsByTheLayout) {
    // One string supplies four header fields: bytes 8-9 are X1, 10-11 are 24, byte 12 is F and the
    // name starts at 13. The header keeps them in another order, with the F at 36 before the X1 at
    // 40.
    char dictionary[126] = {};
    std::memcpy(dictionary + 8, "X124FINVOICE-OUT     ", 21);
    char transaction[75] = {};
    std::memcpy(transaction + 16, "850     ", 8);
    char formatHeader[300] = {};
    std::memcpy(formatHeader + 82, "ORDFMT  V1", 10);
    // Only whether this count is zero reaches the header: 2 gives Y at offset 62, and zero gives
    // N.
    const std::int16_t specialFields = 2;
    std::memcpy(formatHeader + 108, &specialFields, 2);
    // The lengths 64, 20 and 112 produce the three offsets as running sums after the 256-byte
    // header: the literal table at 320, the structure index at 340 and the structures at 452.
    const MapHeaderSource source{
        1,          3,           64,           20,  112, 70, kMapOptionTransactionControlNumber,
        dictionary, transaction, formatHeader, true};
    // The entries cover all 256 bytes without a gap. Bytes without a meaning are listed as zero,
    // so that a value stored in the wrong place shows up as well.
    const std::vector<Field> fields = {
        {0, 1, Kind::byte, 4, "", "0 byte 4"},
        {1, 1, Kind::byte, 1, "", "1 byte 1"},
        {2, 1, Kind::byte, 0, "", "2 byte 0"},
        {3, 1, Kind::byte, 1, "", "3 direction: send"},
        {4, 4, Kind::integer, 4096, "", "4 int32 4096"},
        {8, 4, Kind::integer, 3, "", "8 segment usages"},
        {12, 4, Kind::integer, 320, "", "12 literal table: 256 + 64"},
        {16, 4, Kind::integer, 70, "", "16 first structure length"},
        {20, 4, Kind::integer, 452, "", "20 structure table: 340 + 112"},
        {24, 4, Kind::integer, 340, "", "24 structure index: 320 + 20"},
        {28, 1, Kind::byte, 0x80, "", "28 option bits"},
        {29, 7, Kind::zero, 0, "", "not listed"},
        {36, 1, Kind::text, 0, "F", "36 dictionary byte 12"},
        {37, 3, Kind::zero, 0, "", "not listed"},
        {40, 2, Kind::text, 0, "X1", "40 dictionary bytes 8-9"},
        {42, 2, Kind::text, 0, "24", "42 dictionary bytes 10-11"},
        {44, 8, Kind::text, 0, "850", "44 transaction bytes 16-23"},
        {52, 8, Kind::text, 0, "ORDFMT", "52 format header bytes 82-89"},
        {60, 2, Kind::text, 0, "V1", "60 format header bytes 90-91"},
        {62, 1, Kind::text, 0, "Y", "62 special fields counted"},
        {63, 1, Kind::zero, 0, "", "not listed"},
        {64, 16, Kind::text, 0, "INVOICE-OUT", "64 dictionary bytes 13-28"},
        {80, 176, Kind::zero, 0, "", "not listed"},
    };
    // The expected values are written once in plain form; the platform passed along decides in
    // which character set and byte order they are looked for.
    for (const Platform& platform : kPlatforms) {
        const MapControlStringHeader header = BuildMapHeader(source, SelectHostConversions(platform.name));
        ExpectFields(Bytes(&header, sizeof header), 0, fields, platform, "MP header");
    }
}

TEST_F(MapControlStringTest, HeaderOfAReceiveMapWithoutSecondFormatOrSpecialFields) {
    char dictionary[126] = {};
    // The name is present in the dictionary although offset 64 must stay zero. This shows that the
    // last source member, false here, decides about the field and not an empty name.
    std::memcpy(dictionary + 8, "X124FINVOICE-OUT", 16);
    char transaction[75] = {};
    char formatHeader[300] = {};
    const MapHeaderSource source{0, 1, 8, 4, 56, 10, 0, dictionary, transaction, formatHeader, false};
    const std::vector<Field> fields = {
        {3, 1, Kind::byte, 0, "", "3 direction: receive"},
        {28, 1, Kind::byte, 0, "", "28 no option"},
        {62, 1, Kind::text, 0, "N", "62 no special fields"},
        {64, 16, Kind::zero, 0, "", "64 second format only in that mode"},
    };
    for (const Platform& platform : kPlatforms) {
        const MapControlStringHeader header = BuildMapHeader(source, SelectHostConversions(platform.name));
        ExpectFields(Bytes(&header, sizeof header), 0, fields, platform, "MP header");
    }
}

// A send map's data-format part with a 112-byte index: all zero but the version, direction, page size,
// first structure length and the two offsets.
TEST_F(MapControlStringTest, DataFormatPartHeaderFieldsByTheLayout) {
    // The index offset 332 does not depend on instructions or literals, since the builder is given
    // no length for them; only the 112 bytes of index are added to reach 444. Offsets 8 and 12,
    // which hold the segment usages and the literal table in a map string, stay zero.
    const std::vector<Field> fields = {
        {0, 1, Kind::byte, 4, "", "0 byte 4"},
        {1, 1, Kind::byte, 1, "", "1 byte 1"},
        {2, 1, Kind::byte, 0, "", "2 byte 0"},
        {3, 1, Kind::byte, 1, "", "3 direction: send, as in the map string"},
        {4, 4, Kind::integer, 4096, "", "4 int32 4096"},
        {8, 8, Kind::zero, 0, "", "8, 12 zero"},
        {16, 4, Kind::integer, 70, "", "16 first structure length"},
        {20, 4, Kind::integer, 444, "", "20 structure table: 332 + 112"},
        {24, 4, Kind::integer, 332, "", "24 structure index"},
        {28, 228, Kind::zero, 0, "", "28-255 zero"},
    };
    for (const Platform& platform : kPlatforms) {
        const MapControlStringHeader header =
            BuildDataFormatPartHeader(1, 70, 112, SelectHostConversions(platform.name));
        ExpectFields(Bytes(&header, sizeof header), 0, fields, platform, "AD header");
    }
}

// Distinct values per offset, so that a field converted with the wrong width or not at all shows.
Field I16(int offset) {
    // The two bytes differ, so a missing swap is seen: I16(12) is 0x110C, stored as 0C 11 on the
    // client and 11 0C with the high byte first.
    return {offset, 2, Kind::integer, 0x1100 + offset, "", "int16"};
}
Field I32(int offset) {
    // I32(4) is 0x21040304. With the high byte first it must read 21 04 03 04; swapped by mistake
    // as two 16-bit units it would read 03 04 21 04.
    return {offset, 4, Kind::integer, 0x21000000LL + offset * 0x10000 + 0x300 + offset, "", "int32"};
}
Field Txt(int offset, const char* text) {
    // The width is the length of the text without its terminator, so LOOP01 at 16 ends right
    // before the integer at 22. The field keeps the pointer, so the text must live as long as the
    // field.
    return {offset, int(std::strlen(text)), Kind::text, 0, text, "text"};
}

// Type, length and flags together select a layout. The letter's case counts: K has 6 bytes and k
// has 8. S exists with 6 and with 10 bytes, and H keeps its 28 bytes but has text at 8 and 10
// instead of one 32-bit integer when flag 0x0040 is set.
struct RecordCase {
    char type;
    // Goes into a single byte of the record, so it can't exceed 255.
    int length;
    int flags;
    std::vector<Field> fields; // after the head
};

// The instruction records by the record table, one of each layout.
const std::vector<RecordCase> kRecordCases = {
    {'A', 8, 0, {I32(4)}},
    {'B', 4, 0x8000, {}},
    {'C', 16, 0, {I32(4), I32(8), I16(12), {14, 2, Kind::zero, 0, "", "pad"}}},
    {'D', 28, 0, {I32(4), I32(8), I16(12), {14, 2, Kind::zero, 0, "", "pad"}, I32(16), I32(20), I32(24)}},
    {'E', 16, 0, {I32(4), I32(8), I16(12), {14, 2, Kind::zero, 0, "", "pad"}}},
    {'F', 16, 0, {I32(4), I16(8), I16(10), I32(12)}},
    // The link at 16 and the child structure list at 24 are offsets whatever the flags.
    {'H', 28, 0x0040,
     {I16(4), I16(6), Txt(8, "01"), Txt(10, "BY"), I16(12), {14, 2, Kind::zero, 0, "", "copied marks"}, I32(16),
      {20, 4, Kind::zero, 0, "", "unused"}, I32(24)}},
    {'H', 28, 0, {I16(4), I16(6), I32(8), I32(12), I32(16), I16(20), I32(24)}},
    {'I', 4, 0, {}},
    {'K', 6, 0x4000, {I16(4)}},
    {'L', 40, 0, {I32(4), I32(8), I16(12), Txt(16, "LOOP01"), I16(22), I32(24), I32(28), I32(32), I32(36)}},
    {'M', 24, 0, {I16(4), I16(6), Txt(8, "02"), Txt(10, "01"), I16(12), I32(16), I32(20)}},
    {'m', 24, 0x0001, {I16(4), I16(6), Txt(8, "02"), Txt(10, "01"), I16(12), I32(16), I32(20)}},
    {'P',
     32,
     0,
     {I16(4), I16(6), I16(8), I16(10), I16(12), I16(14), I16(16), I16(18), I16(20), I16(22), I16(24), I16(26),
      I32(28)}},
    {'X', 56, 0x0100, {I16(4),  I16(6),  I16(8),  I16(10), I16(12), I16(14), I16(16), I16(18),
                       I16(20), I16(22), I16(24), I16(26), I32(28), I32(32), I16(36), I32(40),
                       I16(44), I16(46), I16(48), I16(50), I16(52), I16(54)}},
    {'R', 8, 0, {I32(4)}},
    {'S', 6, 0, {I16(4)}},
    {'S', 10, 0, {I16(4), I16(6), I16(8)}},
    {'c', 12, 0, {I32(4), I32(8)}},
    {'e', 8, 0, {I32(4)}},
    {'k', 8, 0, {I32(4)}},
    {'x', 12, 0, {I32(4), I16(8), I16(10)}},
    {'Z', 4, 0, {}},
};

// Lays a field's value into the record in the client's byte order, as the generator does.
void Put(unsigned char* record, const Field& field) {
    // Fields of other kinds, such as the zero pads, are not written: the record was already
    // cleared when it was emitted.
    if (field.kind == Kind::text)
        std::memcpy(record + field.offset, field.text, std::size_t(field.width));
    else if (field.kind == Kind::integer && field.width == 2) {
        // Narrowed before copying, so that the two bytes taken are those of a 16-bit integer and
        // not part of a wider one.
        const auto value = std::int16_t(field.value);
        std::memcpy(record + field.offset, &value, 2);
    } else if (field.kind == Kind::integer) {
        const auto value = std::int32_t(field.value);
        std::memcpy(record + field.offset, &value, 4);
    }
}

TEST_F(MapControlStringTest, InstructionRecordsConvertedByTheirLayout) {
    for (const Platform& platform : kPlatforms) {
        MapGenContext& c = Open(platform.name);
        for (const RecordCase& record : kRecordCases) {
            // All records are placed in one area before any is converted, so the conversion has to
            // find its way from one to the next.
            unsigned char* at = EmitInstruction(c, record.type, std::uint8_t(record.length));
            ASSERT_NE(at, nullptr);
            const auto flags = std::uint16_t(record.flags);
            // The flags must be in place before the conversion, because they decide how an H
            // record is laid out.
            std::memcpy(at + 2, &flags, 2);
            for (const Field& field : record.fields)
                Put(at, field);
        }
        unsigned char* area = c.areas[kInstructionArea];
        ASSERT_TRUE(ConvertInstructionsForHost(c.convert, area, c.instructionEnd));
        // Records lie back to back, so adding up their lengths finds each one: A takes 0-7, B 8-11
        // and C starts at 12.
        std::size_t base = 0;
        for (const RecordCase& record : kRecordCases) {
            // Kept in a variable because the expected field holds only a pointer to its
            // characters.
            const std::string type(1, record.type);
            // The head is the same for all layouts: the letter goes through the character set, the
            // length is a single byte without byte order, and the flags are converted as a 16-bit
            // integer.
            std::vector<Field> fields = {{0, 1, Kind::text, 0, type.c_str(), "type letter"},
                                         {1, 1, Kind::byte, record.length, "", "length kept"},
                                         {2, 2, Kind::integer, record.flags, "", "flags"}};
            fields.insert(fields.end(), record.fields.begin(), record.fields.end());
            ExpectFields(Bytes(area, std::size_t(c.instructionEnd)), base, fields, platform, type.c_str());
            base += std::size_t(record.length);
        }
        // The lengths of the cases must add up to the whole used area, so no byte lies between or
        // after the records checked.
        EXPECT_EQ(base, std::size_t(c.instructionEnd));
    }
}

TEST_F(MapControlStringTest, ARecordWithoutLayoutStopsTheConversion) {
    MapGenContext& c = Open("KTPS");
    // Emitting does not compare the length with the type, so a wrong pair is noticed only when the
    // conversion finds no layout for it.
    EmitInstruction(c, 'C', 12); // 'C' records are 16 bytes
    EXPECT_FALSE(ConvertInstructionsForHost(c.convert, c.areas[kInstructionArea], c.instructionEnd));
}

TEST_F(MapControlStringTest, EmittedRecordsAreZeroFilledAndAdjacent) {
    MapGenContext& c = Open("Windows");
    // The fill pattern makes the clearing visible: without it, zeros could have been there from
    // the start. Byte 22, the first after both records, must still hold it.
    std::memset(c.areas[kInstructionArea], 0xEE, 64);
    unsigned char* first = EmitInstruction(c, 'C', 16);
    unsigned char* second = EmitInstruction(c, 'S', 6);
    ASSERT_EQ(second, first + 16);
    EXPECT_EQ(c.instructionEnd, 22);
    const unsigned char expected[6] = {'S', 6, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(second, expected, 6), 0);
    EXPECT_EQ(first[15], 0);
    EXPECT_EQ(c.areas[kInstructionArea][22], 0xEE);

    // 'Z' at 22 ends the records at 26; the area is written with 32 bytes, the last six zero.
    EXPECT_EQ(CloseInstructionArea(c), 32);
    // The end of the records and the length to be written differ: the end stays at 26, so the six
    // bytes of padding are not taken for records. They held the fill pattern and must have been
    // cleared by the close.
    EXPECT_EQ(c.instructionEnd, 26);
    const unsigned char end[10] = {'Z', 4, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(c.areas[kInstructionArea] + 22, end, 10), 0);
}

TEST_F(MapControlStringTest, TheInstructionAreaIsNeverWrittenPast) {
    MapGenContext& c = Open("Windows");
    const std::int32_t size = kMapWorkAreaSizes[kInstructionArea];
    // Moves the end by hand to leave 8 bytes. The R record may fill them exactly; the Z record
    // after it is refused without moving the end. Closing needs room for a Z record too and so
    // returns -1.
    c.instructionEnd = size - 8;
    ASSERT_NE(EmitInstruction(c, 'R', 8), nullptr);
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(EmitInstruction(c, 'Z', 4), nullptr);
    EXPECT_EQ(c.status, kMapGenAreaFull);
    EXPECT_EQ(c.instructionEnd, size);
    EXPECT_EQ(CloseInstructionArea(c), -1);
}

// Each bounded list of the walk: filled to its bound, then one more is refused with TP0315 and nothing
// changes.
TEST_F(MapControlStringTest, TheWalksBoundedListsStopWithTP0315) {
    // Brings the lists to one form: add returns false when an entry is refused, and size reads the
    // number of entries back from the context.
    struct Bound {
        const char* name;
        int capacity;
        std::function<bool(MapGenContext&, int)> add;
        std::function<int(const MapGenContext&)> size;
    };
    const Bound bounds[] = {
        {"open loops", 32, [](MapGenContext& c, int k) { return PushOpenLoop(c, k * 28); },
         [](const MapGenContext& c) { return c.openLoopCount; }},
        {"key-break blocks", 18, [](MapGenContext& c, int) { return OpenKeyBreakBlock(c) != nullptr; },
         [](const MapGenContext& c) { return c.keyBreakDepth; }},
        {"qualifier indexes", 2048,
         [](MapGenContext& c, int k) { return AppendQualifierIndex(c, std::int16_t(k)); },
         [](const MapGenContext& c) { return int(QualifierIndexes(c).size()); }},
    };
    for (const Bound& bound : bounds) {
        // The refusal leaves a status that stays, so each list starts with a new context, where
        // the status is 0 again.
        MapGenContext& c = Open("Windows");
        for (int k = 0; k < bound.capacity; ++k)
            ASSERT_TRUE(bound.add(c, k)) << bound.name << " " << k;
        EXPECT_EQ(c.status, 0) << bound.name;
        EXPECT_FALSE(bound.add(c, bound.capacity)) << bound.name;
        EXPECT_EQ(c.status, kMapGenAreaFull) << bound.name;
        // The refused entry must not be counted either, or later reads would go beyond the list's
        // last entry.
        EXPECT_EQ(bound.size(c), bound.capacity) << bound.name;
    }
    // Open loops come back in reverse order, 200 before 100. An empty stack gives -1, which is no
    // valid offset, instead of reading below its start.
    MapGenContext& c = Open("Windows");
    PushOpenLoop(c, 100);
    PushOpenLoop(c, 200);
    EXPECT_EQ(PopOpenLoop(c), 200);
    EXPECT_EQ(PopOpenLoop(c), 100);
    EXPECT_EQ(PopOpenLoop(c), -1);
    AppendQualifierIndex(c, 7);
    AppendQualifierIndex(c, 9);
    // The begin and end come from two separate calls, which requires the function to return a view
    // of the context's own list and not a copy.
    EXPECT_EQ(std::vector<std::int16_t>(QualifierIndexes(c).begin(), QualifierIndexes(c).end()),
              (std::vector<std::int16_t>{7, 9}));
    // Blocks nest: closing one makes the block around it the innermost again, and null means that
    // none is open.
    KeyBreakBlock* outer = OpenKeyBreakBlock(c);
    KeyBreakBlock* inner = OpenKeyBreakBlock(c);
    EXPECT_EQ(InnermostKeyBreakBlock(c), inner);
    CloseKeyBreakBlock(c);
    EXPECT_EQ(InnermostKeyBreakBlock(c), outer);
    CloseKeyBreakBlock(c);
    EXPECT_EQ(InnermostKeyBreakBlock(c), nullptr);
}

TEST_F(MapControlStringTest, LiteralTableEntriesAndTheirHostForm) {
    for (const Platform& platform : kPlatforms) {
        MapGenContext& c = Open(platform.name);
        // The low byte comes first on the client, so these units are the bytes 01 00 00 00, just
        // like the 32-bit integer 1 below.
        const std::int16_t units[2] = {1, 0};
        const std::int32_t words[1] = {0x01020304};
        const std::int32_t one[1] = {1}; // the same bytes as the 16-bit list on this client
        // The result is the offset of the entry's length field. An entry takes 2 bytes of length
        // and its data, made even: the 3 characters of ABC need 2 + 3 + 1, so the next entry
        // starts at 6.
        EXPECT_EQ(InternLiteral(c, 3, "ABC", LiteralKind::Text), 0);
        EXPECT_FALSE(c.literalWasInterned);
        EXPECT_EQ(InternLiteral(c, 4, units, LiteralKind::Int16Array), 6);
        EXPECT_EQ(InternLiteral(c, 4, words, LiteralKind::Int32Array), 12);
        // A known literal gives its old offset and adds nothing. The flag describes only the
        // latest call, so it has to be read before the next one.
        EXPECT_EQ(InternLiteral(c, 3, "ABC", LiteralKind::Text), 0);
        EXPECT_TRUE(c.literalWasInterned);
        EXPECT_EQ(InternLiteral(c, 4, units, LiteralKind::Int16Array), 6);
        EXPECT_TRUE(c.literalWasInterned);
        // Equal bytes of another kind are converted otherwise, so they get an entry of their own.
        EXPECT_EQ(InternLiteral(c, 4, one, LiteralKind::Int32Array), 18);
        EXPECT_FALSE(c.literalWasInterned);
        // Three binary entries of 6 bytes follow the text entry, so the end is 6 + 3 * 6 = 24. The
        // length adds 2 bytes for the end mark, which the end does not include.
        EXPECT_EQ(c.literalEnd, 24);
        EXPECT_EQ(LiteralTableLength(c), 26);
        // Both binary kinds have -4 as their length, so the table alone doesn't tell how to
        // convert the data. With the high byte first the units become 00 01 00 00, but the integer
        // 1 becomes 00 00 00 01.
        ConvertLiteralTableForHost(c);
        const std::vector<Field> fields = {
            {0, 2, Kind::integer, 3, "", "text length"},
            {2, 3, Kind::text, 0, "ABC", "text"},
            {5, 1, Kind::zero, 0, "", "pad byte of an odd length"},
            {6, 2, Kind::integer, -4, "", "binary length, negative"},
            {8, 2, Kind::integer, 1, "", "16-bit unit"},
            {10, 2, Kind::integer, 0, "", "16-bit unit"},
            {12, 2, Kind::integer, -4, "", "binary length, negative"},
            {14, 4, Kind::integer, 0x01020304, "", "32-bit integer"},
            {18, 2, Kind::integer, -4, "", "binary length, negative"},
            {20, 4, Kind::integer, 1, "", "32-bit integer"},
            {24, 2, Kind::zero, 0, "", "end mark"},
        };
        ExpectFields(Bytes(c.areas[kLiteralArea], 26), 0, fields, platform, "literal table");
    }
}

// A text and a binary entry of the same two bytes: each its own entry, the text through the character set,
// the binary one as a 16-bit unit.
TEST_F(MapControlStringTest, ATextAndABinaryEntryOfTheSameBytesAreKeptApart) {
    for (const Platform& platform : kPlatforms) {
        MapGenContext& c = Open(platform.name);
        EXPECT_EQ(InternLiteral(c, 2, "AB", LiteralKind::Text), 0);
        // The text entry takes 2 + 2 bytes, so this one starts at 4. On KTPS the text becomes C1
        // C2, while the binary unit 0x4241 becomes 42 41.
        EXPECT_EQ(InternLiteral(c, 2, "AB", LiteralKind::Int16Array), 4);
        EXPECT_FALSE(c.literalWasInterned);
        ConvertLiteralTableForHost(c);
        const std::vector<Field> fields = {
            {0, 2, Kind::integer, 2, "", "text length"},
            {2, 2, Kind::text, 0, "AB", "text"},
            {4, 2, Kind::integer, -2, "", "binary length, negative"},
            {6, 2, Kind::integer, 'A' | ('B' << 8), "", "the same bytes as one 16-bit unit"},
            {8, 2, Kind::zero, 0, "", "end mark"},
        };
        ExpectFields(Bytes(c.areas[kLiteralArea], 10), 0, fields, platform, "literal table");
    }
}

TEST_F(MapControlStringTest, ALiteralTableThatWouldPassItsCapacityStopsWithTP0317) {
    MapGenContext& c = Open("Windows");
    const std::int32_t size = kMapWorkAreaSizes[kLiteralArea];
    c.literalEnd = size - 6; // room for one 2-byte entry and the end mark
    EXPECT_EQ(InternLiteral(c, 2, "AB", LiteralKind::Text), size - 6);
    EXPECT_EQ(c.status, 0);
    // One character still needs 4 bytes with its length and pad, but only the 2 bytes reserved for
    // the end mark are left.
    EXPECT_EQ(InternLiteral(c, 1, "C", LiteralKind::Text), -1);
    EXPECT_EQ(c.status, kMapGenLiteralTableFull);
    EXPECT_EQ(c.literalEnd, size - 2);
    // The search comes before the check for room, so a full table still answers for literals it
    // holds.
    EXPECT_EQ(InternLiteral(c, 2, "AB", LiteralKind::Text), size - 6) << "a known literal is still found";
}

TEST_F(MapControlStringTest, ALiteralLongerThanItsLengthFieldStopsWithTP0317) {
    MapGenContext& c = Open("Windows");
    // The length field is a signed 16-bit integer, and a negative length marks a binary entry.
    // 32767 is therefore the longest text: 32768 would be stored as -32768 and read as binary.
    const std::string longest(32767, 'x');
    const std::string tooLong(32768, 'y');
    EXPECT_EQ(InternLiteral(c, std::int32_t(longest.size()), longest.data(), LiteralKind::Text), 0);
    EXPECT_EQ(c.status, 0);
    const std::int32_t end = c.literalEnd;
    EXPECT_EQ(InternLiteral(c, std::int32_t(tooLong.size()), tooLong.data(), LiteralKind::Text), -1);
    // The status is the same as for a full table, though here the length is the reason.
    EXPECT_EQ(c.status, kMapGenLiteralTableFull);
    EXPECT_EQ(c.literalEnd, end) << "nothing of it is written";
}

TEST_F(MapControlStringTest, StatusValuesInTheControlBlock) {
    MapGenContext& c = Open("Windows");
    const std::string field(30, 'F');
    SetGenStatus(c, 451, {field, "0373", "BEG", "X12", "TARGET"});
    EXPECT_EQ(c.status, 451);
    EXPECT_EQ(control.textValueCount, 5);
    // The 30-character value keeps its whole length and the shorter ones are padded to 18, so the
    // values start at 0, 30, 48, 66 and 84.
    const std::string expected = field + "0373" + std::string(14, ' ') + "BEG" + std::string(15, ' ') +
                                 "X12" + std::string(15, ' ') + "TARGET" + std::string(12, ' ');
    EXPECT_EQ(std::string(textArea, expected.size()), expected);

    // A later error is often a result of the first one, so neither the status nor the values of
    // the first may be replaced.
    SetGenStatus(c, 309, {"N1", "0100"});
    EXPECT_EQ(c.status, 451) << "the first status stays";
    EXPECT_EQ(control.textValueCount, 5);

    // Opening again closes the first context, so c must not be used from here on.
    MapGenContext& d = Open("Windows");
    SetGenStatus(d, kMapGenMissingQualifiedMapping, {"0002", "REF"});
    // The values are still stored for a warning; only the status remains 0, and the warning flag
    // is set instead.
    EXPECT_EQ(d.status, 0) << "321 does not stop the compile";
    EXPECT_TRUE(d.warning);
    EXPECT_EQ(control.textValueCount, 2);
    EXPECT_EQ(std::string(textArea, 21), "0002" + std::string(14, ' ') + "REF");
}

TEST_F(MapControlStringTest, NoStorageForTheAreasFreesWhatWasObtained) {
    // Compared with the count at the start and not with zero, so areas held elsewhere don't
    // disturb the check.
    const int liveBefore = GetLargeAreaList().live;
    for (int failing = 1; failing <= 3; ++failing) {
        // Requests fail from this number on. At 3 the first two succeed, and their storage must be
        // given back before null is returned. The gate is removed at the end of each pass.
        FailMemoryFrom fail(failing);
        control = CSGCB{};
        EXPECT_EQ(OpenMapGenContext(e.env, control), nullptr) << failing;
        EXPECT_EQ(GetLargeAreaList().live, liveBefore) << failing;
    }
}

// Each host error with the names its text asks for, through the ERRORS service to the message service.
TEST(MapHostErrorTest, EachCodeWithItsValues) {
    // The values are listed in the order the message expects them, from the item that failed
    // outwards: segment, standard, map.
    struct Row {
        MapHostError code;
        UINT messageId;
        std::vector<std::string> values;
    };
    const Row rows[] = {
        {kMapReadFailed, 16702, {"ORDERS"}},
        {kElementMappingReadFailed, 16703, {"ORDERS", "BEG"}},
        {kElementRuleReadFailed, 16707, {"ORDERS", "BEG", "0373"}},
        {kStoreFailed, 16708, {"ORDERS"}},
        {kDeleteFailed, 16709, {"ORDERS"}},
        {kDictionaryReadFailed, 16711, {"X12", "ORDERS"}},
        {kTransactionReadFailed, 16712, {"850", "X12", "ORDERS"}},
        {kSegmentDescriptionReadFailed, 16713, {"BEG", "X12", "ORDERS"}},
        {kElementDescriptionReadFailed, 16714, {"0373", "X12", "ORDERS"}},
    };
    RecordingSink sink;
    CHostMsgLog log;
    Environment e(nullptr, nullptr, nullptr, nullptr, &log);
    CSGCB control{};
    for (const Row& row : rows) {
        // A new context for each row, because a status once set would keep the next code out.
        MapGenContext* context = OpenMapGenContext(e.env, control);
        ASSERT_NE(context, nullptr);
        // Names are fixed-width fields without a terminator. Most are filled with blanks but the
        // element id with zeros, and neither filling may appear in the reported values.
        std::memcpy(context->mapName, "ORDERS          ", 16);
        std::memcpy(context->segmentId, "BEG     ", 8);
        std::memcpy(context->elementId, "0373\0\0\0\0", 8);
        std::memcpy(context->standardId, "X12     ", 8);
        std::memcpy(context->transactionId, "850     ", 8);
        // The sink serves all rows, so the report of the row before has to go before exactly one
        // is expected.
        sink.reports.clear();
        ReportHostError(*context, row.code);
        EXPECT_EQ(context->status, int(row.code));
        ASSERT_EQ(sink.reports.size(), 1u) << row.messageId;
        EXPECT_EQ(sink.reports[0].messageId, row.messageId);
        // The message service always gets five values; those past the block's count stay blank.
        std::vector<std::string> values;
        for (const MessageArgument& argument : sink.reports[0].arguments)
            values.push_back(std::get<std::string>(argument));
        ASSERT_GE(values.size(), row.values.size());
        // Cuts off the values that the row doesn't name. The check before it makes sure that this
        // only shortens the list and never adds empty values.
        values.resize(row.values.size());
        EXPECT_EQ(values, row.values) << row.messageId;
        EXPECT_TRUE(CloseMapGenContext(context));
    }
}

} // namespace
} // namespace csgen::test
