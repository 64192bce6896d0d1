/*
 * Builds a small map into a complete transform image and checks it from two sides: against bytes
 * worked out by hand, and through the decoder that turns an image back into text. The order of
 * calls is fixed: open the platform scope, fill the map, emit the element records, which also
 * append their names to the constant data, then call WriteHeader and read the image only if it
 * succeeds. The builder writes into the map's own tables, so tests can look at these directly. The
 * last tests feed the decoder an image split into stored rows and damaged copies.
 */
#include "compile/transform/MapCSBuilder.h"
#include "tests/compile/language/MapCSModelDouble.h"
#include "tests/compile/transform/TransformTestSupport.h"
#include "tools/csdump/ControlStringDump.h"
#include "tools/csdump/TransformImageDump.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// One data-format source and one XML target, a record symbol for the body of each, one string constant
// of the mapping commands and the code of a map without commands. The expected images below are worked
// out by hand from the layout:
//   header 96 | source entry 96..232 | target entry 232..368 | source record 368..404 |
//   target record 404..440 | no variables | descriptor 440..456 | code 456..496 (jump 12, begin 20,
//   end 8) | data 496..524 ("Hi" 6, "body" 10 at 6, "body" 10 at 16, 2 bytes of padding).
struct SmallMap {
    // Needs an open PlatformScope, since the pool and code buffers take their bytes in host order
    // while they are being filled, long before an image is built.
    SmallMap() {
        // The letter selects the kind text, "adf" for F and "xml" for X. The fifth value puts the
        // document on the source side (0) or the target side (1).
        documents = {{0, "F", "DICT1", "SRC", 0, 0}, {1, "X", "DICT2", "TGT", 1, 0}};
        source = {.documentId = 0,
                  .dataType = "",
                  .nodeKind = 1,
                  .elementIndex = 0,
                  .hasRecord = true,
                  .uniqueName = "body",
                  .recordPosition = 0,
                  .documentPosition = 0};
        target = {.documentId = 1,
                  .dataType = "C",
                  .nodeKind = 17,
                  .targetSide = true,
                  .elementIndex = 0,
                  .hasRecord = true,
                  .uniqueName = "body",
                  .recordPosition = 0,
                  .documentPosition = 0};
        // Takes data bytes 0 to 5, terminator included, so the first element name lands at offset
        // 6.
        constants.AddString("Hi");
        // Targets are not known when a record is emitted, so each is written as 0 and patched once
        // the code has grown to the wanted place: the jump goes to 12, just behind itself, and the
        // begin record to 32, where the end record starts.
        const int jump = code.EmitJump(0);
        code.PatchJump(code.GetLength(), jump, 0);
        const int begin = code.EmitBeginM({1, 0, 0}, 0);
        code.PatchJump(code.GetLength(), begin, 1);
        code.EmitEnd();
    }
    // The builder works on the tables of this map rather than on copies: records emitted through
    // it show up in sourceElements and targetElements. Keep the map alive as long as the builder,
    // and use a new map for each image, or records and names pile up.
    CMapCSBuilder Builder() {
        return CMapCSBuilder("M1", documents, constants, sourceElements, targetElements, variables, code);
    }

    std::vector<CMapCSDocument> documents;
    CMapCSSymbol source;
    CMapCSSymbol target;
    CMapCSConstPool constants;
    CMapCSElementTable sourceElements;
    CMapCSElementTable targetElements;
    CMapCSVariableTable variables;
    CMapCSCodeBuffer code;
};

// One expected stretch of the image in both byte orders. The width must equal the number of hex
// pairs in the two strings, and the row text serves only to name the stretch when a comparison
// fails. A word such as 0x01000000 reads 00 00 00 01 in the little-endian column and 01 00 00 00
// in the host one.
struct Field {
    std::size_t offset;
    std::size_t width;
    const char* littleEndian; // platform code 3
    const char* host;         // platform code 1
    const char* row;
};

// clang-format off
const Field kFields[] = {
    {0, 4, "03 00 00 00", "00 00 00 01", "header: platform code"},
    {4, 10, "56 4C 43 54 52 4C 53 54 52 00", "E5 D3 C3 E3 D9 D3 E2 E3 D9 00", "header: eye-catcher"},
    {14, 1, "34", "F4", "header: '4'"},
    {15, 1, "31", "F1", "header: '1'"},
    {16, 1, "30", "F0", "header: '0'"},
    {17, 17, "4D 31 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
             "D4 F1 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", "header: map name"},
    {34, 2, "00 00", "00 00", "header: zero"},
    {36, 4, "0C 02 00 00", "00 00 02 0C", "header: total length 524"},
    {40, 4, "01 00 00 00", "00 00 00 01", "header: source document entries"},
    {44, 4, "01 00 00 00", "00 00 00 01", "header: target document entries"},
    {48, 4, "01 00 00 00", "00 00 00 01", "header: source element records"},
    {52, 4, "01 00 00 00", "00 00 00 01", "header: target element records"},
    {56, 4, "00 00 00 00", "00 00 00 00", "header: variable records"},
    {60, 4, "01 00 00 00", "00 00 00 01", "header: constant descriptors"},
    {64, 4, "60 00 00 00", "00 00 00 60", "header: source document offset 96"},
    {68, 4, "E8 00 00 00", "00 00 00 E8", "header: target document offset 232"},
    {72, 4, "70 01 00 00", "00 00 01 70", "header: source element offset 368"},
    {76, 4, "94 01 00 00", "00 00 01 94", "header: target element offset 404"},
    {80, 4, "B8 01 00 00", "00 00 01 B8", "header: variable offset 440"},
    {84, 4, "B8 01 00 00", "00 00 01 B8", "header: constant descriptor offset 440"},
    {88, 4, "C8 01 00 00", "00 00 01 C8", "header: code offset 456"},
    {92, 4, "F0 01 00 00", "00 00 01 F0", "header: constant data offset 496"},

    {96, 12, "44 00 49 00 43 00 54 00 31 00 00 00", "00 44 00 49 00 43 00 54 00 31 00 00",
             "source entry: dictionary name"},
    {108, 50, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
              "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
              "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
              "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", "source entry: dictionary padding"},
    {158, 8, "53 00 52 00 43 00 00 00", "00 53 00 52 00 43 00 00", "source entry: document name"},
    {220, 8, "61 00 64 00 66 00 00 00", "00 61 00 64 00 66 00 00", "source entry: kind \"adf\""},
    {228, 4, "00 00 00 00", "00 00 00 00", "source entry: zero"},
    {232, 12, "44 00 49 00 43 00 54 00 32 00 00 00", "00 44 00 49 00 43 00 54 00 32 00 00",
              "target entry: dictionary name"},
    {294, 8, "54 00 47 00 54 00 00 00", "00 54 00 47 00 54 00 00", "target entry: document name"},
    {356, 8, "78 00 6D 00 6C 00 00 00", "00 78 00 6D 00 6C 00 00", "target entry: kind \"xml\""},
    {364, 4, "00 00 00 00", "00 00 00 00", "target entry: zero"},

    {368, 4, "06 00 00 00", "00 00 00 06", "source record word 0: name offset"},
    {372, 4, "00 00 00 00", "00 00 00 00", "source record word 1: zero"},
    {376, 4, "FF FF FF FF", "FF FF FF FF", "source record word 2: no record parent"},
    {380, 4, "FF FF FF FF", "FF FF FF FF", "source record word 3: no record child"},
    {384, 4, "FF FF FF FF", "FF FF FF FF", "source record word 4: no record sibling"},
    {388, 4, "00 00 00 00", "00 00 00 00", "source record word 5: position"},
    {392, 4, "00 00 00 00", "00 00 00 00", "source record word 6: no data type"},
    {396, 4, "00 00 00 01", "01 00 00 00", "source record word 7: other element"},
    {400, 4, "00 00 00 00", "00 00 00 00", "source record word 8: zero"},
    {404, 4, "10 00 00 00", "00 00 00 10", "target record word 0: name offset"},
    {408, 4, "00 00 00 00", "00 00 00 00", "target record word 1: zero"},
    {412, 12, "FF FF FF FF FF FF FF FF FF FF FF FF", "FF FF FF FF FF FF FF FF FF FF FF FF",
              "target record words 2-4: no parent, child or sibling"},
    {424, 4, "00 00 00 00", "00 00 00 00", "target record word 5: position"},
    {428, 4, "05 00 00 00", "00 00 00 05", "target record word 6: character"},
    {432, 4, "00 00 00 02", "02 00 00 00", "target record word 7: simple XML element"},
    {436, 4, "00 00 00 00", "00 00 00 00", "target record word 8: zero"},

    {440, 16, "04 00 00 00 00 00 00 00 05 00 00 00 00 00 00 00",
              "00 00 00 04 00 00 00 00 00 00 00 05 00 00 00 00", "descriptor: size 4, zero, string, offset 0"},
    {456, 12, "11 00 FF FF 0C 00 00 00 0C 00 00 00", "FF FF 00 11 00 0C 00 00 00 00 00 0C",
              "code: jump over the variable routines to 12"},
    {468, 20, "01 00 FF FF 14 00 01 00 01 00 00 00 00 00 00 00 20 00 00 00",
              "FF FF 00 01 00 14 00 01 00 01 00 00 00 00 00 00 00 00 00 20",
              "code: root block of source record 0, target 32"},
    {488, 8, "00 00 FF FF 08 00 00 00", "FF FF 00 00 00 08 00 00", "code: end of the program"},
    {496, 6, "48 00 69 00 00 00", "00 48 00 69 00 00", "data: string constant \"Hi\""},
    {502, 10, "62 00 6F 00 64 00 79 00 00 00", "00 62 00 6F 00 64 00 79 00 00", "data: source name \"body\""},
    {512, 10, "62 00 6F 00 64 00 79 00 00 00", "00 62 00 6F 00 64 00 79 00 00", "data: target name \"body\""},
    {522, 2, "00 00", "00 00", "data: padding to 4"},
};
// clang-format on

std::vector<uint8_t> BuildImage(int32_t platform) {
    // The scope has to come before the map: opened later, the code and constants would already
    // have been written for another platform.
    const PlatformScope scope(platform);
    SmallMap map;
    CMapCSBuilder builder = map.Builder();
    // Source before target, because each call appends its name to the constant data: the source
    // name gets offset 6 and the target name 16. Swapping the calls would swap the offsets the
    // table expects.
    builder.EmitElementRecord(map.source);
    builder.EmitElementRecord(map.target);
    // WriteHeader comes last. It fixes section offsets and the total length, so names added later
    // would not be in the image; it also pads the 26 data bytes to 28.
    EXPECT_TRUE(builder.WriteHeader());
    // Copies the bytes out, as the image belongs to the builder, which ends with this function.
    return {builder.GetImageData(), builder.GetImageData() + builder.GetImageSize()};
}

} // namespace

TEST(MapCSBuilder, ImageFieldsAsWorkedOutByHand) {
    const struct {
        int32_t platform;
        bool host;
    } platforms[] = {{kTargetLittleEndian, false}, {kTargetHexFloat, true}};
    for (const auto& p : platforms) {
        const std::vector<uint8_t> image = BuildImage(p.platform);
        // Stops the test on a wrong length, since the fixed offsets of the table mean nothing in
        // an image of another size.
        ASSERT_EQ(image.size(), 524u);
        for (const Field& field : kFields) {
            // Guards against a faulty table row: without it a wrong offset or width would make the
            // comparison read behind the image.
            ASSERT_LE(field.offset + field.width, image.size()) << field.row;
            EXPECT_EQ(HexBytes(image.data() + field.offset, field.width),
                      p.host ? field.host : field.littleEndian)
                << "platform " << p.platform << ", offset " << field.offset << ": " << field.row;
        }
    }
}

TEST(MapCSBuilder, ElementKindFollowsTheElementType) {
    // Types 6 and 15 give kind 3, type 17 gives kind 2, and the other values tried, 0 included,
    // fall back to kind 1.
    const struct {
        int32_t elementType;
        const char* word7;
    } cases[] = {{6, "03 00 00 00"},  {15, "03 00 00 00"}, {17, "02 00 00 00"}, {1, "01 00 00 00"},
                 {3, "01 00 00 00"},  {4, "01 00 00 00"},  {5, "01 00 00 00"},  {14, "01 00 00 00"},
                 {16, "01 00 00 00"}, {0, "01 00 00 00"}};
    // With this platform's byte order the kind, held in the top byte of the word, is the first
    // byte in the hex text.
    const PlatformScope scope(kTargetHexFloat);
    for (const auto& c : cases) {
        SmallMap map;
        map.source.nodeKind = c.elementType;
        map.Builder().EmitElementRecord(map.source);
        // Word 7 starts at byte 28 of the 36-byte record. No image is needed, as the record is in
        // the map's table as soon as it has been emitted.
        EXPECT_EQ(HexBytes(map.sourceElements.GetRecords().GetData() + 28, 4), c.word7) << c.elementType;
    }
}

TEST(MapCSBuilder, RecordTreeIndexesAndSymbolsWithoutRecord) {
    const PlatformScope scope(kTargetLittleEndian);
    SmallMap map;
    // Has a parent but no record of its own, so emitting it must leave the tables and the constant
    // data untouched.
    CMapCSSymbol table{.hasRecord = false, .recordParent = &map.source};
    CMapCSSymbol child{.dataType = "R",
                       .nodeKind = 6,
                       .elementIndex = 1,
                       .hasRecord = true,
                       .uniqueName = "F",
                       .recordParent = &map.source,
                       .recordPosition = 0};
    // Sets neither data type nor element type and is reached only through the sibling link of the
    // child before it.
    CMapCSSymbol sibling{.elementIndex = 2,
                         .hasRecord = true,
                         .uniqueName = "G",
                         .recordParent = &map.source,
                         .recordPosition = 1};
    child.nextRecordSibling = &sibling;
    map.source.firstRecordChild = &child;
    // Links are written as the elementIndex of the linked symbol, and the source record names
    // child 1 before that record exists. Symbols must therefore be emitted in elementIndex order,
    // or the indexes would point at the wrong records.
    CMapCSBuilder builder = map.Builder();
    builder.EmitElementRecord(map.source);
    const std::size_t dataBefore = map.constants.GetData().GetSize();
    builder.EmitElementRecord(table);
    EXPECT_EQ(map.sourceElements.GetCount(), 1);
    EXPECT_EQ(map.targetElements.GetCount(), 0);
    EXPECT_EQ(map.constants.GetData().GetSize(), dataBefore);
    builder.EmitElementRecord(child);
    builder.EmitElementRecord(sibling);
    const uint8_t* records = map.sourceElements.GetRecords().GetData();
    // Words 2 to 4 of the first record: no parent (-1), first child 1, no sibling (-1).
    EXPECT_EQ(HexBytes(records + 8, 12), "FF FF FF FF 01 00 00 00 FF FF FF FF");
    // The name offset 16 is 6 bytes of "Hi" plus 10 of "body", which shows that the symbol without
    // a record added no name in between. Parent 0, no child, sibling 2, position 0, then data type
    // 3 for "R" and kind 3 for element type 6.
    EXPECT_EQ(HexBytes(records + 36, 36), "10 00 00 00 00 00 00 00 00 00 00 00 FF FF FF FF 02 00 00 00 "
                                          "00 00 00 00 03 00 00 00 00 00 00 03 00 00 00 00");
    // Words 2 to 5 of the third record: parent 0, neither child nor sibling, position 1.
    EXPECT_EQ(HexBytes(records + 72 + 8, 16), "00 00 00 00 FF FF FF FF FF FF FF FF 01 00 00 00");
}

TEST(MapCSBuilder, EntriesSectionsAndRefusals) {
    const PlatformScope scope(kTargetLittleEndian);
    {
        // Only source documents: the target entries are empty and their offset is the next section's.
        SmallMap map;
        // The fifth value is 0 for both, so both count as source documents. The first has names of
        // 40 and 31 characters, to test cutting and an exact fit; the second has empty names and a
        // letter without a kind.
        map.documents = {{0, "E", std::string(40, 'D'), std::string(31, 'N'), 0, 0}, {1, "Q", "", "", 0, 1}};
        CMapCSBuilder builder = map.Builder();
        ASSERT_TRUE(builder.WriteHeader());
        const uint8_t* image = builder.GetImageData();
        EXPECT_EQ(HexBytes(image + 40, 8), "02 00 00 00 00 00 00 00");
        EXPECT_EQ(HexBytes(image + 68, 8), "70 01 00 00 70 01 00 00"); // 96 + 2 x 136, twice
        // Names of 31 characters and more fill their 62 bytes; "E" is "edi", another letter no kind.
        EXPECT_EQ(HexBytes(image + 96 + 60, 4), "44 00 4E 00");
        // An entry is 62 bytes of dictionary name, 62 of document name, 8 of kind and a zero word,
        // 136 in all. A full name has no terminator: the last N at 122 is followed at once by
        // "edi" at 124.
        EXPECT_EQ(HexBytes(image + 96 + 122, 8), "4E 00 65 00 64 00 69 00");
        // The second entry starts at 96 + 136 = 232; its kind and closing zero word are empty for
        // the unknown letter.
        EXPECT_EQ(HexBytes(image + 232 + 124, 12), "00 00 00 00 00 00 00 00 00 00 00 00");
        // Without element names the 6 bytes of "Hi" get 2 bytes of padding, counted in the length.
        EXPECT_EQ(builder.GetImageSize(), 96u + 2 * 136 + 16 + 40 + 8);
        // 0x1B0 is 432, the sum checked above, so the length in the header includes the padding.
        EXPECT_EQ(HexBytes(image + 36, 4), "B0 01 00 00");
    }
    {
        RecordingMessageSink messages;
        SmallMap map;
        // The code is only 40 bytes long, so a patch at record 100 is refused and marks the code
        // buffer as failed. The builder must notice that earlier failure and refuse the image.
        map.code.PatchJump(0, 100, 0);
        EXPECT_FALSE(map.Builder().WriteHeader());
    }
    {
        // Replaces the outer platform for this block, because hexadecimal floating point has no
        // form for a NaN. The pool fails when the value is added, well before WriteHeader is
        // called.
        const PlatformScope host(kTargetHexFloat);
        RecordingMessageSink messages;
        SmallMap map;
        map.constants.AddReal(std::numeric_limits<double>::quiet_NaN());
        CMapCSBuilder builder = map.Builder();
        EXPECT_FALSE(builder.WriteHeader());
        // A refused image has size 0, so a caller cannot pick up a half-written one.
        EXPECT_EQ(builder.GetImageSize(), 0u);
    }
}

TEST(MapCSBuilder, DecoderPrintsEverySection) {
    for (const int32_t platform : {kTargetHexFloat, kTargetBigEndian, kTargetLittleEndian}) {
        const PlatformScope scope(platform);
        SmallMap map;
        // The additions move the sections: 96 + 2 x 136 + 2 x 36 + 80 + 3 x 16 puts the code at
        // 568. With 64 bytes of code and 36 of data the length is 668.
        map.variables.AddVariableRecord("COUNT", 3, 1, 8);
        // The real (8 bytes) and the boolean (1) follow "Hi" in the data, so the source name moves
        // from offset 6 to 6 + 8 + 1 = 15.
        map.constants.AddReal(-2.5);
        map.constants.AddBoolean(1);
        // Lands behind the end record, at 40. The decoder is expected to print it too, so it has
        // to walk the whole code section instead of stopping at END.
        map.code.EmitMove({2, 0, 0}, {5, 0, 0});
        CMapCSBuilder builder = map.Builder();
        builder.EmitElementRecord(map.source);
        builder.EmitElementRecord(map.target);
        ASSERT_TRUE(builder.WriteHeader());
        const auto* bytes = reinterpret_cast<const std::byte*>(builder.GetImageData());
        // Only a view of the builder's memory, so it is valid no longer than the builder.
        const std::span<const std::byte> image(bytes, builder.GetImageSize());
        ASSERT_TRUE(IsTransformImage(image));
        std::string text;
        std::string error;
        ASSERT_TRUE(DumpTransformImage(image, text, error)) << error;
        // The same lines are expected for all three platforms, whatever the byte order or float
        // format of the image; the one line that differs, header.platform, is checked on its own
        // below.
        for (const char* line : {
                 "header.eyeCatcher = \"VLCTRLSTR\"\n",
                 "header.release = \"410\"\n",
                 "header.mapName = \"M1\"\n",
                 "header.length = 668\n",
                 "header.constantCount = 3\n",
                 "header.codeOffset = 568\n",
                 "sourceDocument[0].dictionary = \"DICT1\"\n",
                 "sourceDocument[0].kind = \"adf\"\n",
                 "targetDocument[0].document = \"TGT\"\n",
                 "sourceElement[0].name = @15 \"body\"\n",
                 "targetElement[0].kind = 0x02000000\n",
                 "targetElement[0].dataType = 5\n",
                 "variable[0].name = \"COUNT\"\n",
                 "variable[0].storageClass = 1\n",
                 "constant[0].value = \"Hi\"\n",
                 "constant[1].value = -2.5\n",
                 "constant[2].value = 1\n",
                 "code @0 = 0xFFFF0011 JUMP -> 12\n",
                 "code @12 = 0xFFFF0001 BEGINM {1,0,0} -> 32\n",
                 "code @32 = 0xFFFF0000 END\n",
                 "code @40 = 0xFFFF0010 MOVE destination {2,0,0} value {5,0,0}\n",
             }) {
            EXPECT_NE(text.find(line), std::string::npos) << platform << ": " << line << text;
        }
        EXPECT_NE(text.find("header.platform = " + std::to_string(platform) + "\n"), std::string::npos);

        // Leaves 664 bytes under a header that still states 668; the decoder must refuse such an
        // image.
        std::vector<std::byte> cut(image.begin(), image.end() - 4);
        std::string ignored;
        EXPECT_FALSE(DumpTransformImage(cut, ignored, error));
    }
}

TEST(MapCSBuilder, StoredRowsOfTheImageDecodeAsTheImage) {
    const std::vector<uint8_t> image = BuildImage(kTargetHexFloat);
    // Stored as the map's control string: chunks with the 44-byte record header counted in CSBYTES.
    std::vector<StoredControlStringRow> rows;
    // Cuts the 524 bytes into rows of 300 and 224, numbered from 1.
    for (std::size_t at = 0, line = 1; at < image.size(); at += 300, ++line) {
        StoredControlStringRow row;
        row.csLinum = static_cast<int32_t>(line);
        const std::size_t end = std::min(image.size(), at + 300);
        // "1" announces a further row and "0" marks the last one.
        row.csCont = end == image.size() ? "0" : "1";
        for (std::size_t k = at; k < end; ++k)
            row.strings.push_back(std::byte{image[k]});
        // The stated size includes the 44 header bytes although the row holds only content: 344
        // and 268 here. The dump has to take them off again to arrive at 524 bytes.
        row.csBytes = static_cast<int32_t>(row.strings.size()) + 44;
        rows.push_back(std::move(row));
    }
    std::string text;
    std::string error;
    ASSERT_TRUE(DumpControlString("MP", rows, "Windows", text, error)) << error;
    EXPECT_NE(text.find("rows = 2\nbytes = 524\nheader.platform = 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("targetElement[0].name = @16 \"body\"\n"), std::string::npos) << text;
}

TEST(MapCSBuilder, DecoderRefusesOrPrintsDamagedImagesWithoutReadingOutside) {
    const PlatformScope scope(kTargetHexFloat);
    SmallMap map;
    // Adds a real and a boolean, so that damage also reaches descriptors of types other than
    // string.
    map.constants.AddReal(1.0);
    map.constants.AddBoolean(0);
    CMapCSBuilder builder = map.Builder();
    builder.EmitElementRecord(map.source);
    builder.EmitElementRecord(map.target);
    ASSERT_TRUE(builder.WriteHeader());
    const auto* bytes = reinterpret_cast<const std::byte*>(builder.GetImageData());
    const std::vector<std::byte> image(bytes, bytes + builder.GetImageSize());
    // Every byte in turn set to 0xFF and to 0x7F: stored rows are outside input to the decoder.
    for (std::size_t at = 0; at < image.size(); ++at) {
        // In the first byte of a big-endian word 0xFF gives a negative number and 0x7F a huge
        // positive one, so offsets, counts and lengths are pushed out of range in both directions.
        for (const std::byte value : {std::byte{0xFF}, std::byte{0x7F}}) {
            // Starts again from the intact image, so only one byte is wrong at a time.
            std::vector<std::byte> damaged = image;
            damaged[at] = value;
            std::string text;
            std::string error;
            // Either result is accepted, as a changed character in a name still leaves a readable
            // image. What is required is that the decoder returns, and that a refusal comes with
            // an error text.
            if (!DumpTransformImage(damaged, text, error)) {
                EXPECT_FALSE(error.empty()) << at;
            }
        }
    }
}
