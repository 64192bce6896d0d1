/*
 * Checks the byte image that compiling a data format stores, and what is left behind when the
 * compile or its storage fails. A test fills an in-memory format, runs the compile through the
 * fixture and joins the rows kept by the writer into one run of bytes, which is compared field by
 * field with tables of expected offsets and values. Stored rows and reports outlast a compile, so
 * tests that compile repeatedly clear them where an exact count matters. Two tests also call the
 * structure loaders directly, where record counts, depth and overflow can be seen before a string
 * is built.
 */
#include "compile/generator/ADFControlString.h"

#include "compile/generator/HostMsgLog.h"
#include "compile/generator/StructureRecord.h"
#include "compile/generator/StructureTable.h"
#include "tests/compile/HostFieldTable.h"
#include "tests/compile/generator/FakeDataFormat.h"
#include "tests/compile/generator/GeneratorTestSupport.h"
#include "tests/compile/generator/MemoryControlStrings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace csgen::test {
namespace {

// The store reports a failed write of a row with 16708 and a failed delete of the earlier rows
// with 16709; HostErrorsOfTheStore provokes both.
constexpr UINT kStoreFailedMessage = 16708;  // CS0010
constexpr UINT kDeleteFailedMessage = 16709; // CS0011

// The small format of these tests:
//   ORD (base)
//     HDR      record, id "01", once
//       RECTYPE  CH 2
//       ORDNO    N2 8
//       PARTY    structure, 3 times
//         NAME     AN 20
// with the record ID at 1 (2 bytes of CH), ORDNO as the first special field, NAME as the third, HDR as
// the beginning structure.
void WriteSmallFormat(FakeDataFormat& format) {
    // Order matters here: members belong to the list opened before them, so HDR needs all three of
    // its members before PARTY is opened. A structure is entered twice, as an ST member of its
    // parent and as a list of its own that carries the record ID and the occurrence count.
    format.List("ORD", "", 1);
    format.Member("HDR", "ST", 0);
    format.List("HDR", "01", 1);
    format.Member("RECTYPE", "CH", 2);
    format.Member("ORDNO", "N2", 8);
    format.Member("PARTY", "ST", 1);
    format.List("PARTY", "", 3);
    format.Member("NAME", "AN", 20);
    // The first argument is an offset in the format's header record. Offsets that stay unset count
    // as blank names, such as the end structure at 186, and come out as index -1 in the special
    // field block.
    format.Int16(120, 1);
    format.Int16(122, 2);
    format.Text(124, "CH");
    format.Text(126, "ORDNO");
    format.Text(156, "HDR");
    format.Text(272, "NAME");
    // The compile splits this text over the header of the string: byte 454 goes to 82, bytes
    // 455-456 to 84 and the name from 457 to 86, with a zero byte left at 83. The hex escape ends
    // at the exclamation mark because that is no hex digit.
    format.Text(454, "\x7F!|IBM-1047");
}

// Worked out from the layouts for the small format: three structures (ORD, HDR, PARTY) in a 216-byte
// index, seven table records (six and the zeroed end) of 152 bytes: 256 + 76 + 216 + 1064 = 1612 bytes.
const std::vector<Field> kHeaderFields = {
    {0, 1, Kind::byte, 4, "", "0 byte 4"},
    {1, 1, Kind::byte, 1, "", "1 byte 1"},
    {2, 2, Kind::zero, 0, "", "2, 3 byte 0"},
    {4, 4, Kind::integer, 4096, "", "4 int32 4096"},
    {8, 8, Kind::zero, 0, "", "other header bytes"},
    {16, 4, Kind::integer, 1612, "", "16 end of the string"},
    {20, 4, Kind::integer, 548, "", "20 offset of the structure table"},
    {24, 4, Kind::integer, 332, "", "24 offset of the structure index"},
    {28, 54, Kind::zero, 0, "", "other header bytes"},
    {82, 1, Kind::text, 0, "\x7F", "82 header record byte 454"},
    {83, 1, Kind::zero, 0, "", "other header bytes"},
    {84, 2, Kind::text, 0, "!|", "84 header record bytes 455-456"},
    {86, 16, Kind::text, 0, "IBM-1047", "86 header record bytes 457-472"},
    {102, 154, Kind::zero, 0, "", "other header bytes"},
};

// The rows cover all 76 bytes without a gap. A special field takes 8 bytes: structure index,
// length and position. NAME shows how a field in a repeating structure is carried outwards: it
// lies at 0 in PARTY, PARTY starts after RECTYPE and ORDNO at 2 + 8 = 10, so the entry names HDR
// (index 1) and position 10.
const std::vector<Field> kSpecialFieldBlock = {
    {0, 2, Kind::integer, 1, "", "0 begin structure index (HDR)"},
    {2, 2, Kind::integer, -1, "", "2 end structure index (blank)"},
    {4, 2, Kind::integer, 1, "", "4 first special field: structure index (HDR)"},
    {6, 2, Kind::integer, 8, "", "4 first special field: length"},
    {8, 4, Kind::integer, 2, "", "4 first special field: position"},
    {12, 4, Kind::integer, 1, "", "12 header value at 120"},
    {16, 2, Kind::integer, 2, "", "16 header value at 122"},
    {18, 2, Kind::integer, 4, "", "18 type class of CH"},
    {20, 2, Kind::integer, -1, "", "20 second special field (blank)"},
    {22, 6, Kind::zero, 0, "", "20 second special field (blank)"},
    {28, 2, Kind::integer, 1, "", "28 third special field: carried out of PARTY to HDR"},
    {30, 2, Kind::integer, 20, "", "28 third special field: length"},
    {32, 4, Kind::integer, 10, "", "28 third special field: 0 in PARTY + PARTY at 10"},
    {36, 2, Kind::integer, -1, "", "36 fourth special field (blank)"},
    {38, 6, Kind::zero, 0, "", "36"},
    {44, 2, Kind::integer, -1, "", "44 fifth"},
    {46, 6, Kind::zero, 0, "", "44"},
    {52, 2, Kind::integer, -1, "", "52 sixth"},
    {54, 6, Kind::zero, 0, "", "52"},
    {60, 2, Kind::integer, -1, "", "60 seventh"},
    {62, 6, Kind::zero, 0, "", "60"},
    {68, 2, Kind::integer, -1, "", "68 eighth"},
    {70, 6, Kind::zero, 0, "", "68"},
};

// The word at +62 is a set of flags: 0x4000 for a used entry, 0x8000 for a repeating structure and
// 0x0001 for the last entry. The base entry is marked used even in a format that names no special
// field.
const std::vector<Field> kFirstIndexEntry = {
    {0, 30, Kind::text, 0, "ORD", "+0 name"},
    {30, 16, Kind::text, 0, "", "+30 short name"},
    {46, 2, Kind::zero, 0, "", "unused"},
    {48, 4, Kind::integer, 70, "", "+48 length: 2 + 8 + 3 x 20"},
    {52, 4, Kind::integer, 0, "", "+52 position"},
    {56, 4, Kind::integer, 1, "", "+56 value at 92"},
    {60, 2, Kind::integer, 0, "", "+60 level"},
    {62, 2, Kind::integer, 0x4000, "", "+62 first entry"},
    {64, 8, Kind::zero, 0, "", "unused"},
};

// The links at +76, +100 and +104 are byte offsets from the start of the table, so record n is at
// (n - 1) x 152: record 2 at 152, record 5 at 608. Zero can stand for "none" because offset 0 is
// the base itself, which is nobody's member.
const std::vector<Field> kFirstTableRecord = {
    {0, 30, Kind::text, 0, "ORD", "+0 name"},
    {30, 30, Kind::text, 0, "", "+30 second name"},
    {60, 16, Kind::text, 0, "", "+60 short name"},
    {76, 4, Kind::integer, 0, "", "+76 parent: none"},
    {80, 4, Kind::integer, 0, "", "+80 position"},
    {84, 4, Kind::integer, 70, "", "+84 length"},
    {88, 1, Kind::byte, 0xFF, "", "+88 structure mark"},
    {89, 1, Kind::text, 0, "T", "+89 second byte of ST"},
    {90, 2, Kind::integer, 0, "", "+90 flag"},
    {92, 4, Kind::integer, 1, "", "+92 occurrences"},
    {96, 2, Kind::integer, 0, "", "+96 level"},
    {98, 2, Kind::integer, 0, "", "+98"},
    {100, 4, Kind::integer, 152, "", "+100 HDR, record 2"},
    {104, 4, Kind::integer, 0, "", "+104 no next member"},
    {108, 44, Kind::zero, 0, "", "+108, +112, +116 and the rest"},
};

// ORDNO, the fourth record: a field.
const std::vector<Field> kFieldRecord = {
    {0, 30, Kind::text, 0, "ORDNO", "+0 name"},
    {30, 46, Kind::text, 0, "", "+30, +60 names"},
    {76, 4, Kind::integer, 152, "", "+76 parent HDR, record 2"},
    {80, 4, Kind::integer, 2, "", "+80 position after RECTYPE"},
    {84, 4, Kind::integer, 8, "", "+84 length"},
    {88, 2, Kind::integer, 0x0802, "", "+88 type class of N2"},
    {90, 2, Kind::integer, 0, "", "+90"},
    {92, 4, Kind::integer, 0, "", "+92 a field"},
    {96, 2, Kind::integer, 2, "", "+96 level"},
    {98, 2, Kind::integer, 0, "", "+98"},
    {100, 4, Kind::integer, 0, "", "+100"},
    {104, 4, Kind::integer, 608, "", "+104 PARTY, record 5"},
    {108, 44, Kind::zero, 0, "", "the rest"},
};

// Holds one format, one row store and one environment per test, and keeps the message area alive
// after the control block of a compile is gone.
class ADFControlStringTest : public ::testing::Test {
protected:
    // The environment receives the addresses of the format, the writer and the log, so these
    // members are declared before it and must stay in place while it is used.
    ADFControlStringTest() : format("ORD"), e(&format, nullptr, nullptr, &writer, &log) {}

    // Runs one compile with a fresh control block and returns its status; the message text and
    // value count stay in the fixture for the checks that follow. Both texts must fit their
    // fields, as nothing here checks their length.
    int Compile(const char* platform, const char* name = "ORD") {
        CSGCB control;
        // Blanks go in before any field is set. The names are copied without their terminating
        // zero, so the rest of each field stays blank-padded.
        std::memset(&control, ' ', sizeof control);
        control.length = sizeof control;
        std::memcpy(control.name, name, std::strlen(name));
        control.textArea = textArea;
        std::memset(textArea, ' ', sizeof textArea);
        control.textValueCount = 0;
        std::memcpy(control.platform, platform, std::strlen(platform));
        const int status = CompileADFControlString(e.env, nullptr, control);
        valueCount = control.textValueCount;
        return status;
    }
    // Strips the trailing blanks. For an area of blanks only, find_last_not_of gives npos, and
    // npos + 1 wraps to 0, so the result is an empty string and not an error.
    std::string MessageValue() const {
        std::string value(textArea, sizeof textArea);
        return value.substr(0, value.find_last_not_of(' ') + 1);
    }
    std::vector<std::byte> Data() const { return JoinedData(writer.set.rows); }

    RecordingSink sink;
    FakeDataFormat format;
    MemoryWriter writer;
    CHostMsgLog log;
    Environment e;
    char textArea[CSGCB::kTextAreaLength];
    int valueCount = 0;
};

TEST_F(ADFControlStringTest, EveryFieldOfEachRecordKindOnEachPlatform) {
    WriteSmallFormat(format);
    for (const Platform& platform : kPlatforms) {
        // Without this the row of the platform before would still be there, and the compile would
        // have to replace it first.
        writer.set.rows.clear();
        ASSERT_EQ(Compile(platform.name), 0) << platform.name;
        const std::vector<std::byte> data = Data();
        ASSERT_EQ(data.size(), 1612u) << platform.name;
        ASSERT_EQ(writer.set.rows.size(), 1u);
        EXPECT_EQ(writer.set.rows[0].csType, "DF  ");
        EXPECT_EQ(writer.set.rows[0].mapId, "ORD");
        // The stored length counts the 44 bytes in front of the data, here 1656 in all. The 1612
        // data bytes are below the 4000 that one row takes, hence a single row.
        EXPECT_EQ(writer.set.rows[0].csBytes, 1612 + 44);
        ExpectFields(data, 0, kHeaderFields, platform, "header");
        ExpectFields(data, 256, kSpecialFieldBlock, platform, "special field block");
        ExpectFields(data, 332, kFirstIndexEntry, platform, "index entry 0");
        ExpectFields(data, 548, kFirstTableRecord, platform, "table record 0");
        // The fourth record lies behind three others, at 548 + 456 = 1004.
        ExpectFields(data, 548 + 3 * 152, kFieldRecord, platform, "table record 3");
        // HDR is marked used as the beginning structure; PARTY repeats and is the last entry.
        ExpectFields(data, 332 + 72, {{62, 2, Kind::integer, 0x4000, "", "+62 used"}}, platform,
                     "index entry 1");
        // The flags are 0x8000 + 0x0001, without 0x4000: NAME belongs to PARTY, but as a special
        // field it was carried out to HDR, so PARTY itself does not become used.
        ExpectFields(data, 332 + 144, {{62, 2, Kind::integer, 0x8001, "", "+62 repeating, last"}}, platform,
                     "index entry 2");
        ExpectFields(data, 548 + 6 * 152, {{0, 152, Kind::zero, 0, "", "zeroed end record"}}, platform,
                     "table record 6");
    }
}

// With no special field named, the whole block is zero. That differs from the small format, where
// a blank name next to resolved ones gives -1. The size is 256 + 76 + 72 + 456 = 860 bytes.
TEST_F(ADFControlStringTest, AFormatWithoutSpecialFieldsHasOneEntryAndAZeroedBlock) {
    format.List("ORD", "", 1);
    format.Member("F1", "CH", 4);
    ASSERT_EQ(Compile("Windows"), 0);
    const std::vector<std::byte> data = Data();
    ASSERT_EQ(data.size(), 256u + 76 + 72 + 3 * 152) << "the base, F1 and the zeroed end record";
    const Platform windows = kPlatforms[0];
    ExpectFields(data, 256, {{0, 76, Kind::zero, 0, "", "special field block"}}, windows, "block");
    ExpectFields(data, 332, {{62, 2, Kind::integer, 0x4001, "", "first and last"}}, windows, "index");
}

// An unknown beginning structure is no failure: its index stays -1. The end structure found marks itself
// and every entry before it used.
TEST_F(ADFControlStringTest, AnUnknownBeginningStructureIsLeftUnresolved) {
    WriteSmallFormat(format);
    // Has to follow WriteSmallFormat, which puts HDR at the same offset.
    format.Text(156, "NOSUCH");
    format.Text(186, "PARTY");
    ASSERT_EQ(Compile("OVX"), 0);
    EXPECT_EQ(valueCount, 0);
    const std::vector<std::byte> data = Data();
    // Must be the entry of the platform named in the compile above, because the expected values
    // are compared in that platform's form.
    const Platform ovx = kPlatforms[1];
    ExpectFields(data, 256,
                 {{0, 2, Kind::integer, -1, "", "begin structure not found"},
                  {2, 2, Kind::integer, 2, "", "end structure PARTY"}},
                 ovx, "block");
    ExpectFields(data, 332, {{62, 2, Kind::integer, 0x4000, "", "first"}}, ovx, "index entry 0");
    ExpectFields(data, 332 + 72, {{62, 2, Kind::integer, 0x4000, "", "used"}}, ovx, "index entry 1");
    // 0xC001 is 0x8000 + 0x4000 + 0x0001. Compared with the 0x8001 of the same entry in the first
    // test, naming PARTY as the end structure adds the used flag.
    ExpectFields(data, 332 + 144, {{62, 2, Kind::integer, 0xC001, "", "repeating, used, last"}}, ovx,
                 "index entry 2");
}

// A name that cannot be resolved comes back as the one message value, while the incomplete
// structure gives a status without a value. A special field must be a field: naming the structure
// PARTY fails with the same 305 as a name that does not exist.
TEST_F(ADFControlStringTest, FailuresStoreNothingAndLeaveTheirValue) {
    const struct {
        const char* what;
        // The lambdas in the table capture nothing, which is what lets them convert to this plain
        // function pointer.
        void (*change)(FakeDataFormat&);
        const char* name;
        int status;
        const char* value;
    } cases[] = {
        {"unknown special field", [](FakeDataFormat& f) { f.Text(217, "NOSUCHFIELD"); }, "ORD", 305,
         "NOSUCHFIELD"},
        {"a structure named as special field", [](FakeDataFormat& f) { f.Text(126, "PARTY"); }, "ORD", 305,
         "PARTY"},
        {"incomplete structure",
         [](FakeDataFormat& f) { f.List("PARTY", "", 0), f.Member("NAME", "AN", 20); }, "ORD", 482, ""},
        {"format not defined", [](FakeDataFormat&) {}, "OTHER", 319, "OTHER"},
    };
    for (const auto& c : cases) {
        // Assigned in place, since the environment keeps pointing at this object. Changes of the
        // case before would otherwise carry over.
        format = FakeDataFormat("ORD");
        WriteSmallFormat(format);
        c.change(format);
        writer.set.rows.clear();
        writer.keys.clear();
        EXPECT_EQ(Compile("KTPS", c.name), c.status) << c.what;
        EXPECT_EQ(MessageValue(), c.value) << c.what;
        EXPECT_EQ(valueCount, *c.value ? 1 : 0) << c.what;
        EXPECT_TRUE(writer.set.rows.empty()) << c.what;
        // The key list shows more than the empty row store does: even a delete that finds no rows
        // would leave its key here.
        EXPECT_TRUE(writer.keys.empty()) << c.what << ": the stored rows were touched";
    }
}

// F has 10 bytes, INNER 30000 x 10 = 300,000 and OUTER 30000 x 300,000 = 9,000,000,000, more than
// a signed 32-bit length can hold. The loader still delivers its four records and three
// structures, and reports the overflow through the status.
TEST_F(ADFControlStringTest, AnOverflowingSizeIsTooLarge) {
    format.List("ORD", "", 1);
    format.Member("OUTER", "ST", 1);
    format.List("OUTER", "", 30000);
    format.Member("INNER", "ST", 1);
    format.List("INNER", "", 30000);
    format.Member("F", "CH", 10);
    WorkBuf records{};
    int status = -1;
    std::int32_t structures = 0;
    std::int32_t length = 0;
    ASSERT_EQ(LoadStructureTableLong(e.env, "ORD", records, nullptr, &status, &structures, &length), 4);
    StructureRecordLong base{};
    ASSERT_NE(WorkBufCopyRecord(records, &base, 1), nullptr);
    WorkBufFree(records);
    EXPECT_EQ(status, kLoadSizeOverflow);
    // The overflowed length is the single bit pattern 0x80000000, negative as a signed number, so
    // it is compared unsigned.
    EXPECT_EQ(std::uint32_t(base.length), 0x80000000u);
    EXPECT_EQ(structures, 3);
    // The full compile turns the loader's overflow status into its own code and stores nothing.
    EXPECT_EQ(Compile("Windows"), kAdfTooLarge);
    EXPECT_TRUE(writer.set.rows.empty());
}

TEST_F(ADFControlStringTest, TheShortLoaderReportsTheGreatestDepth) {
    FakeDataFormat shortForm("DEEP", FakeDataFormat::kShort);
    shortForm.List("DEEP", "", 1);
    shortForm.Member("A", "ST", 0);
    shortForm.List("A", "", 1);
    shortForm.Member("B", "ST", 1);
    shortForm.List("B", "", 2);
    shortForm.Member("C", "ST", 1);
    shortForm.List("C", "", 2);
    shortForm.Member("F", "CH", 3);
    shortForm.Member("G", "N0", 4);
    // A separate environment is needed because the one in the fixture is tied to the long form of
    // the format.
    Environment shortEnvironment(&shortForm);
    WorkBuf records{};
    int status = -1;
    std::int32_t structures = 0;
    std::int32_t length = 0;
    std::int32_t depth = 0;
    char header[kShortHeaderLength];
    // Six records are DEEP, A, B, C, F and G, of which four are structures. The returned length of
    // 108 is not the data length, which the base record holds as 28.
    EXPECT_EQ(LoadStructureTable(shortEnvironment.env, "DEEP", records, header, &status, &structures, &length,
                                 &depth),
              6);
    EXPECT_EQ(status, kLoadComplete);
    EXPECT_EQ(structures, 4);
    EXPECT_EQ(length, 108);
    // DEEP is level 0, A 1, B 2 and C 3. The fields F and G inside C do not add to the depth.
    EXPECT_EQ(depth, 3);
    EXPECT_EQ(std::string(header, 4), "DEEP");
    StructureRecordShort base{};
    ASSERT_NE(WorkBufCopyRecord(records, &base, 1), nullptr);
    EXPECT_EQ(base.length, 2 * 2 * 7) << "A holds B twice, B holds C twice, C is 7 bytes";
    WorkBufFree(records);
}

// A compile deletes the rows stored under its key before it writes new ones, so the two failures
// are told apart by return code and message: a failed delete is severe, a failed write is a record
// error.
TEST_F(ADFControlStringTest, HostErrorsOfTheStore) {
    WriteSmallFormat(format);
    ASSERT_EQ(Compile("Windows"), 0);
    EXPECT_EQ(writer.set.deletedRows, 0);
    ASSERT_EQ(Compile("Windows"), 0);
    EXPECT_EQ(writer.set.deletedRows, 1) << "compiling again replaces the stored rows";
    EXPECT_EQ(writer.set.rows.size(), 1u);
    EXPECT_TRUE(sink.reports.empty());

    writer.set.readFails = true;
    EXPECT_EQ(Compile("Windows"), kRcSevereError);
    ASSERT_EQ(sink.reports.size(), 1u);
    EXPECT_EQ(sink.reports[0].messageId, kDeleteFailedMessage);
    EXPECT_EQ(std::get<std::string>(sink.reports[0].arguments[0]), "ORD");

    writer.set.readFails = false;
    // Rows and reports are emptied so that the failing first write is the only event left to
    // check, and its message is again report 0.
    writer.set.rows.clear();
    writer.set.failAtRow = 1;
    sink.reports.clear();
    EXPECT_EQ(Compile("Windows"), kRcRecordError);
    ASSERT_EQ(sink.reports.size(), 1u);
    EXPECT_EQ(sink.reports[0].messageId, kStoreFailedMessage);
}

// The format is filled before memory starts to fail, so the failure hits the compile and not the
// setup. The compile gives up before it reads anything of the format.
TEST_F(ADFControlStringTest, NoContextNoCompile) {
    WriteSmallFormat(format);
    FailMemoryFrom failAll(1);
    EXPECT_EQ(Compile("Windows"), kAdfNoContext);
    EXPECT_EQ(format.reads, 0);
}

} // namespace
} // namespace csgen::test
