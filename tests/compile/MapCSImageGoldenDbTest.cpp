// The image of the stored map M1 (source and target both the sample format SAMPLE/ORDERS, only the root
// node, no commands) on the little-endian platform 3 and the host platform 1, field by field as worked out
// by hand from the layout:
//   header 96 | source entry 96..232 | target entry 232..368 | source record 368..404 |
//   target record 404..440 | no variables, no constants | code 440..480 (jump 12, begin 20, end 8) |
//   data 480..500 ("body" 10, "body" 10 at 10, no padding)
// The bodies' data type word is 3: the format's root keeps the element's default data type "C", whose
// class is numeric.
#include "tests/compile/MapCSCompileDbFixture.h"
#include "tools/csdump/TransformImageDump.h"

#include <gtest/gtest.h>

#include <span>

namespace {

// One row serves both platforms because offsets and widths are the same on each; only byte order
// and the encoding of single-byte text differ. The text columns are compared as strings, so each
// needs exactly width two-digit uppercase bytes with one space between them: width 4 means "F4 01
// 00 00", never a shortened form.
struct Field {
    // Counted in bytes from the start of the image, not of its section: the begin instruction at
    // code offset 12 is listed at 440 + 12 = 452.
    std::size_t offset;
    std::size_t width;
    // Numbers have their low byte first, so 500 = 0x1F4 reads F4 01 00 00. The map name is ASCII
    // (4D 31 for "M1"), the document names UTF-16 with the low byte first.
    const char* littleEndian; // platform code 3
    // Numbers have their high byte first, and the map name is EBCDIC (D4 F1 for "M1"). The
    // document names stay UTF-16 here too, with the high byte first: 00 53 for "S".
    const char* host;         // platform code 1
    // Shown only when the comparison fails; it takes no part in the check.
    const char* row;
};

// Adjacent literals are joined without a separator, so each use needs its own " " between
// neighbours. Six of them with five spaces give the 48 bytes of a name's padding.
#define ZEROS_8 "00 00 00 00 00 00 00 00"

// clang-format off
const Field kFields[] = {
    {0, 4, "03 00 00 00", "00 00 00 01", "header: platform code"},
    {4, 10, "56 4C 43 54 52 4C 53 54 52 00", "E5 D3 C3 E3 D9 D3 E2 E3 D9 00", "header: eye-catcher"},
    {14, 3, "34 31 30", "F4 F1 F0", "header: release digits '4' '1' '0'"},
    {17, 17, "4D 31 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
             "D4 F1 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", "header: map name"},
    {34, 2, "00 00", "00 00", "header: zero"},
    {36, 4, "F4 01 00 00", "00 00 01 F4", "header: total length 500"},
    {40, 4, "01 00 00 00", "00 00 00 01", "header: source document entries"},
    {44, 4, "01 00 00 00", "00 00 00 01", "header: target document entries"},
    {48, 4, "01 00 00 00", "00 00 00 01", "header: source element records"},
    {52, 4, "01 00 00 00", "00 00 00 01", "header: target element records"},
    {56, 4, "00 00 00 00", "00 00 00 00", "header: variable records"},
    {60, 4, "00 00 00 00", "00 00 00 00", "header: constant descriptors"},
    {64, 4, "60 00 00 00", "00 00 00 60", "header: source document offset 96"},
    {68, 4, "E8 00 00 00", "00 00 00 E8", "header: target document offset 232"},
    {72, 4, "70 01 00 00", "00 00 01 70", "header: source element offset 368"},
    {76, 4, "94 01 00 00", "00 00 01 94", "header: target element offset 404"},
    {80, 4, "B8 01 00 00", "00 00 01 B8", "header: variable offset 440"},
    {84, 4, "B8 01 00 00", "00 00 01 B8", "header: constant descriptor offset 440"},
    {88, 4, "B8 01 00 00", "00 00 01 B8", "header: code offset 440"},
    {92, 4, "E0 01 00 00", "00 00 01 E0", "header: constant data offset 480"},

    {96, 14, "53 00 41 00 4D 00 50 00 4C 00 45 00 00 00", "00 53 00 41 00 4D 00 50 00 4C 00 45 00 00",
             "source entry: dictionary name \"SAMPLE\""},
    {110, 48, ZEROS_8 " " ZEROS_8 " " ZEROS_8 " " ZEROS_8 " " ZEROS_8 " " ZEROS_8,
              ZEROS_8 " " ZEROS_8 " " ZEROS_8 " " ZEROS_8 " " ZEROS_8 " " ZEROS_8, "source entry: name padding"},
    {158, 14, "4F 00 52 00 44 00 45 00 52 00 53 00 00 00", "00 4F 00 52 00 44 00 45 00 52 00 53 00 00",
              "source entry: document name \"ORDERS\""},
    {172, 48, ZEROS_8 " " ZEROS_8 " " ZEROS_8 " " ZEROS_8 " " ZEROS_8 " " ZEROS_8,
              ZEROS_8 " " ZEROS_8 " " ZEROS_8 " " ZEROS_8 " " ZEROS_8 " " ZEROS_8, "source entry: name padding"},
    {220, 8, "61 00 64 00 66 00 00 00", "00 61 00 64 00 66 00 00", "source entry: kind \"adf\""},
    {228, 4, "00 00 00 00", "00 00 00 00", "source entry: zero"},
    {232, 14, "53 00 41 00 4D 00 50 00 4C 00 45 00 00 00", "00 53 00 41 00 4D 00 50 00 4C 00 45 00 00",
              "target entry: dictionary name \"SAMPLE\""},
    {294, 14, "4F 00 52 00 44 00 45 00 52 00 53 00 00 00", "00 4F 00 52 00 44 00 45 00 52 00 53 00 00",
              "target entry: document name \"ORDERS\""},
    {356, 8, "61 00 64 00 66 00 00 00", "00 61 00 64 00 66 00 00", "target entry: kind \"adf\""},
    {364, 4, "00 00 00 00", "00 00 00 00", "target entry: zero"},

    {368, 4, "00 00 00 00", "00 00 00 00", "source record word 0: name offset 0"},
    {372, 4, "00 00 00 00", "00 00 00 00", "source record word 1: zero"},
    {376, 12, "FF FF FF FF FF FF FF FF FF FF FF FF", "FF FF FF FF FF FF FF FF FF FF FF FF",
              "source record words 2-4: no record parent, child or sibling"},
    {388, 4, "00 00 00 00", "00 00 00 00", "source record word 5: position 0"},
    {392, 4, "03 00 00 00", "00 00 00 03", "source record word 6: data type code 3"},
    {396, 4, "00 00 00 01", "01 00 00 00", "source record word 7: other element"},
    {400, 4, "00 00 00 00", "00 00 00 00", "source record word 8: zero"},
    {404, 4, "0A 00 00 00", "00 00 00 0A", "target record word 0: name offset 10"},
    {408, 4, "00 00 00 00", "00 00 00 00", "target record word 1: zero"},
    {412, 12, "FF FF FF FF FF FF FF FF FF FF FF FF", "FF FF FF FF FF FF FF FF FF FF FF FF",
              "target record words 2-4: no record parent, child or sibling"},
    {424, 4, "00 00 00 00", "00 00 00 00", "target record word 5: position 0"},
    {428, 4, "03 00 00 00", "00 00 00 03", "target record word 6: data type code 3"},
    {432, 4, "00 00 00 01", "01 00 00 00", "target record word 7: other element"},
    {436, 4, "00 00 00 00", "00 00 00 00", "target record word 8: zero"},

    {440, 12, "11 00 FF FF 0C 00 00 00 0C 00 00 00", "FF FF 00 11 00 0C 00 00 00 00 00 0C",
              "code: jump over the variable routines to 12"},
    {452, 20, "01 00 FF FF 14 00 01 00 01 00 00 00 00 00 00 00 20 00 00 00",
              "FF FF 00 01 00 14 00 01 00 01 00 00 00 00 00 00 00 00 00 20",
              "code: root block of source record 0, target 32"},
    {472, 8, "00 00 FF FF 08 00 00 00", "FF FF 00 00 00 08 00 00", "code: end of the program"},
    {480, 10, "62 00 6F 00 64 00 79 00 00 00", "00 62 00 6F 00 64 00 79 00 00", "data: source name \"body\""},
    {490, 10, "62 00 6F 00 64 00 79 00 00 00", "00 62 00 6F 00 64 00 79 00 00", "data: target name \"body\""},
};
// clang-format on

class MapCSImageGoldenDbTest : public MapCSCompileDbFixture {
protected:
    // Stores the map's rows only; each test must call it before Generate. Naming one format on
    // both sides still gives two document entries and two element records, since the image keeps
    // source and target apart.
    void WriteM1() {
        m_maps->Header("M1", false, "SAMPLE", "ORDERS");
        m_maps->Document("M1", 0, "S", 1, "F", "SAMPLE", "ORDERS");
        m_maps->Document("M1", 1, "T", 2, "F", "SAMPLE", "ORDERS");
        // The root has parent -1 and nothing below it, which keeps the code down to jump, begin
        // and end: 12 + 20 + 8 = 40 bytes.
        m_maps->Nodes("M1", {{0, -1, 0, "R", ""}});
    }
};

// Stores the map once and generates it per platform, so any difference between the two images
// comes from the target platform alone.
TEST_P(MapCSImageGoldenDbTest, TheImageOfM1FieldByField) {
    WriteM1();
    const struct {
        int32_t platform;
        // Picks the column of kFields to compare with.
        bool host;
    } platforms[] = {{kTargetLittleEndian, false}, {kTargetHexFloat, true}};
    for (const auto& p : platforms) {
        // Both passes use the same offsets and row texts, so a failure message needs the platform
        // to be told apart.
        SCOPED_TRACE(p.platform);
        // Has to come before Generate, which lays down the bytes for the platform set at that
        // time.
        SetTargetPlatform(p.platform);
        ASSERT_TRUE(Generate("M1")) << m_messages->AllTexts();
        // Guards the reads below: the last field ends at 490 + 10 = 500, so a shorter image must
        // end the test here.
        ASSERT_EQ(Builder().GetImageSize(), 500u);
        // EXPECT rather than ASSERT lets one run list every field that moved, which shows where a
        // layout change begins.
        for (const Field& field : kFields)
            EXPECT_EQ(HexBytes(Builder().GetImageData() + field.offset, field.width),
                      p.host ? field.host : field.littleEndian)
                << "offset " << field.offset << ": " << field.row;
    }
}

// Checks that the dump tool reads the same layout the table spells out. The host image is the
// harder input, as its numbers and map name must be converted before they print as 500 and "M1".
TEST_P(MapCSImageGoldenDbTest, TheImageOfM1ThroughTheDecoder) {
    WriteM1();
    SetTargetPlatform(kTargetHexFloat);
    ASSERT_TRUE(Generate("M1")) << m_messages->AllTexts();
    // The span only views the builder's buffer, so the image must not be generated again while it
    // is in use.
    const std::span<const std::byte> image(reinterpret_cast<const std::byte*>(Builder().GetImageData()),
                                           Builder().GetImageSize());
    std::string text;
    std::string error;
    ASSERT_TRUE(DumpTransformImage(image, text, error)) << error;
    // Each line is looked for on its own, in no set order. The closing newline keeps
    // "header.length = 500" from matching 5000. Offsets after @ count from the start of their
    // section: name @10 is image byte 480 + 10 = 490, and the begin at code @12 leads on to 12 +
    // 20 = 32, the end instruction.
    for (const char* line :
         {"header.platform = 1\n", "header.mapName = \"M1\"\n", "header.length = 500\n",
          "header.codeOffset = 440\n", "sourceDocument[0].dictionary = \"SAMPLE\"\n",
          "targetDocument[0].document = \"ORDERS\"\n", "sourceElement[0].name = @0 \"body\"\n",
          "targetElement[0].name = @10 \"body\"\n", "code @0 = 0xFFFF0011 JUMP -> 12\n",
          "code @12 = 0xFFFF0001 BEGINM {1,0,0} -> 32\n", "code @32 = 0xFFFF0000 END\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << text;
}

// TEST_P bodies run only for an instantiated suite. The expected bytes have no column per test
// parameter, so the image must come out the same under each.
DATAFORMAT_DB_TEST_SUITE(MapCSImageGoldenDbTest);

} // namespace
