#include "compile/generator/MapDataFormat.h"

#include "compile/generator/StructureRecord.h"
#include "compile/generator/StructureTable.h"
#include "tests/compile/HostFieldTable.h"
#include "tests/compile/generator/FakeDataFormat.h"
#include "tests/compile/generator/GeneratorTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace csgen::test {
namespace {

class MapDataFormatTest : public ::testing::Test {
protected:
    MapDataFormatTest() : format("ORD", FakeDataFormat::kShort), e(&format) {
        context = OpenMapGenContext(e.env, control);
    }
    ~MapDataFormatTest() override { EXPECT_TRUE(CloseMapGenContext(context)); }

    FakeDataFormat format;
    Environment e;
    CSGCB control{};
    MapGenContext* context = nullptr;
    char header[kShortHeaderLength];
};

// ORD (base) holds HDR once: RECTYPE CH 2, ORDNO N2 8 and PARTY three times (NAME AN 20).
TEST_F(MapDataFormatTest, TheIndexHoldsEveryStructure) {
    format.List("ORD", "", 1);
    format.Member("HDR", "ST", 0);
    format.List("HDR", "01", 1);
    format.Member("RECTYPE", "CH", 2);
    format.Member("ORDNO", "N2", 8);
    format.Member("PARTY", "ST", 1);
    format.List("PARTY", "", 3);
    format.Member("NAME", "AN", 20);
    LoadedDataFormat& loaded = context->format;
    ASSERT_EQ(LoadGenDataFormat(*context, loaded, "ORD", header), kGenFormatLoaded);
    EXPECT_EQ(context->status, 0);
    EXPECT_EQ(loaded.recordCount, 6);
    EXPECT_EQ(loaded.tableBytes, 7 * 108);
    ASSERT_EQ(loaded.indexCount, 3);
    EXPECT_EQ(loaded.indexBytes, 4 * 56);
    struct Entry {
        const char* name;
        const char* secondName;
        int length, position, occurrences, level, flags;
    };
    const Entry entries[] = {
        {"ORD", "", 70, 0, 1, 0, 0x4000},    // the first
        {"HDR", "01", 70, 0, 1, 1, 0},       // 2 + 8 + 3 x 20
        {"PARTY", "", 20, 10, 3, 2, 0x8001}, // repeating, after RECTYPE and ORDNO; the last
    };
    const Platform client = kPlatforms[0];
    const std::span<const std::byte> index(reinterpret_cast<const std::byte*>(loaded.index),
                                           std::size_t(loaded.indexBytes));
    for (std::size_t k = 0; k < std::size(entries); ++k) {
        const Entry& entry = entries[k];
        ExpectFields(index, k * 56,
                     {{0, 16, Kind::text, 0, entry.name, "0 name"},
                      {16, 16, Kind::text, 0, entry.secondName, "16 second name"},
                      {32, 4, Kind::integer, entry.length, "", "32 length"},
                      {36, 4, Kind::integer, entry.position, "", "36 position"},
                      {40, 4, Kind::integer, entry.occurrences, "", "40 occurrences"},
                      {44, 2, Kind::integer, entry.level, "", "44 level"},
                      {46, 2, Kind::integer, entry.flags, "", "46 flags"},
                      {48, 8, Kind::zero, 0, "", "unused"}},
                     client, entry.name);
    }
    ExpectFields(index, 3 * 56, {{0, 56, Kind::zero, 0, "", "end entry"}}, client, "end");
}

TEST_F(MapDataFormatTest, AnIncompleteStructureStopsWith482) {
    format.List("ORD", "", 1);
    format.Member("HDR", "ST", 0);
    format.List("HDR", "", 0);
    format.Member("RECTYPE", "CH", 2);
    EXPECT_EQ(LoadGenDataFormat(*context, context->format, "ORD", header), kGenFormatLoaded);
    EXPECT_EQ(context->status, 482);
}

TEST_F(MapDataFormatTest, AFormatThatCannotBeReadIsReturnedAsTheLoaderAnswered) {
    EXPECT_EQ(LoadGenDataFormat(*context, context->format, "ORD", header), kGenFormatNotDefined);
    EXPECT_EQ(context->format.table, nullptr);
    EXPECT_EQ(context->status, 0);
}

} // namespace
} // namespace csgen::test
