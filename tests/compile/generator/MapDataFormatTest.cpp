/*
 * Loads a small scripted format with LoadGenDataFormat and compares the resulting table and index
 * range by range, as loaded and again after PrepareGenDataFormatForHost. The table is made of
 * 108-byte records and the index of 56-byte entries, and in both a zero-filled one follows the
 * last. A test scripts the FakeDataFormat first, since the loader reads it through the
 * environment; readying for a host comes after a load. Outcomes are told by two values, the
 * returned answer and the status in the context.
 */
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

// The environment is built on the address of format, so format is declared before it and outlives
// it. The destructor requires the context to close, which also covers closing after a load that
// failed or stopped.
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

// ORD (base) holds HDR once: RECTYPE CH 2, ORDNO N2 8 and PARTY three times (NAME AN 20). Records: 1 ORD,
// 2 HDR, 3 RECTYPE, 4 ORDNO, 5 PARTY, 6 NAME.
void WriteSmallFormat(FakeDataFormat& format) {
    // List opens a structure with its name, second name and occurrences, and the Member calls up
    // to the next List belong to it. A member of type ST refers to the structure of the same name
    // listed later.
    format.List("ORD", "", 1);
    format.Member("HDR", "ST", 0);
    format.List("HDR", "01", 1);
    format.Member("RECTYPE", "CH", 2);
    format.Member("ORDNO", "N2", 8);
    format.Member("PARTY", "ST", 1);
    format.List("PARTY", "", 3);
    format.Member("NAME", "AN", 20);
}

TEST_F(MapDataFormatTest, TheIndexHoldsEveryStructure) {
    WriteSmallFormat(format);
    LoadedDataFormat& loaded = context->format;
    ASSERT_EQ(LoadGenDataFormat(*context, loaded, "ORD", header), kGenFormatLoaded);
    EXPECT_EQ(context->status, 0);
    EXPECT_EQ(loaded.recordCount, 6);
    // Six records and the end record make 756 bytes; three index entries and the end entry make
    // 224.
    EXPECT_EQ(loaded.tableBytes, 7 * 108);
    ASSERT_EQ(loaded.indexCount, 3);
    EXPECT_EQ(loaded.indexBytes, 4 * 56);
    struct Entry {
        const char* name;
        const char* secondName;
        int length, position, occurrences, level, flags;
    };
    // A length covers one occurrence of the structure itself but all occurrences of what it holds:
    // PARTY is 20, while HDR, and through it ORD, counts PARTY three times.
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
        // The ranges add up to 56, so no byte of the entry is left unchecked.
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

// Offsets of records n are (n - 1) x 108.
TEST_F(MapDataFormatTest, TheTableAndIndexReadiedForTheHost) {
    const std::vector<Field> base = {
        {0, 16, Kind::text, 0, "ORD", "0 name"},
        {16, 16, Kind::text, 0, "", "16 second name"},
        {32, 4, Kind::integer, 0, "", "32 parent: none"},
        {36, 4, Kind::integer, 0, "", "36 position"},
        {40, 4, Kind::integer, 70, "", "40 length"},
        {44, 1, Kind::byte, 0xFF, "", "44 structure mark"},
        {45, 1, Kind::text, 0, "T", "45 second letter of ST"},
        {46, 2, Kind::integer, 0, "", "46 not repeating"},
        {48, 4, Kind::integer, 1, "", "48 occurrences"},
        {52, 2, Kind::integer, 0, "", "52 level"},
        {54, 2, Kind::integer, 0, "", "54 no repeating structure inside"},
        {56, 4, Kind::integer, 108, "", "56 child HDR, record 2"},
        {60, 4, Kind::integer, 0, "", "60 no next member"},
        {64, 44, Kind::zero, 0, "", "64-72 and the rest"},
    };
    // A field differs from a structure at 44, where a type class replaces the 0xFF mark, and at
    // 48, where 0 replaces the occurrence count.
    const std::vector<Field> field = {
        {0, 16, Kind::text, 0, "ORDNO", "0 name"},
        {16, 16, Kind::text, 0, "", "16 second name"},
        {32, 4, Kind::integer, 108, "", "32 parent HDR, record 2"},
        {36, 4, Kind::integer, 2, "", "36 position after RECTYPE"},
        {40, 4, Kind::integer, 8, "", "40 length"},
        {44, 2, Kind::integer, 0x0802, "", "44 type class of N2"},
        {46, 2, Kind::integer, 0, "", "46"},
        {48, 4, Kind::integer, 0, "", "48 a field"},
        {52, 2, Kind::integer, 2, "", "52 level"},
        {54, 2, Kind::integer, 0, "", "54"},
        {56, 4, Kind::integer, 0, "", "56 no child"},
        {60, 4, Kind::integer, 432, "", "60 next member PARTY, record 5"},
        {64, 44, Kind::zero, 0, "", "the rest"},
    };
    // These values equal the ones TheIndexHoldsEveryStructure finds before readying:
    // PrepareGenDataFormatForHost may change how they are stored, but not what they are.
    const std::vector<Field> lastIndexEntry = {
        {0, 16, Kind::text, 0, "PARTY", "0 name"},
        {16, 16, Kind::text, 0, "", "16 second name"},
        {32, 4, Kind::integer, 20, "", "32 length"},
        {36, 4, Kind::integer, 10, "", "36 position"},
        {40, 4, Kind::integer, 3, "", "40 occurrences"},
        {44, 2, Kind::integer, 2, "", "44 level"},
        {46, 2, Kind::integer, 0x8001, "", "46 repeating, last"},
    };
    WriteSmallFormat(format);
    for (const Platform& platform : kPlatforms) {
        // Cleared for each platform, so that a shorter name leaves no end of the previous one
        // behind.
        control = CSGCB{};
        std::memcpy(control.platform, platform.name, std::strlen(platform.name));
        // The platform comes from the control block, so each one needs a context of its own; the
        // fixture's was opened with a zero-filled block.
        MapGenContext* c = OpenMapGenContext(e.env, control);
        ASSERT_NE(c, nullptr);
        ASSERT_EQ(LoadGenDataFormat(*c, c->format, "ORD", header), kGenFormatLoaded);
        PrepareGenDataFormatForHost(*c, c->format);
        const std::span<const std::byte> table(reinterpret_cast<const std::byte*>(c->format.table),
                                               std::size_t(c->format.tableBytes));
        ExpectFields(table, 0, base, platform, "ORD");
        ExpectFields(table, 3 * 108, field, platform, "ORDNO");
        ExpectFields(table, 6 * 108, {{0, 108, Kind::zero, 0, "", "end record"}}, platform, "end");
        const std::span<const std::byte> index(reinterpret_cast<const std::byte*>(c->format.index),
                                               std::size_t(c->format.indexBytes));
        ExpectFields(index, 2 * 56, lastIndexEntry, platform, "PARTY");
        EXPECT_TRUE(CloseMapGenContext(c));
    }
}

TEST_F(MapDataFormatTest, AnIncompleteStructureStopsWith482) {
    // HDR is listed with 0 where WriteSmallFormat gives 1. The answer is still kGenFormatLoaded,
    // so a caller has to look at the status as well.
    format.List("ORD", "", 1);
    format.Member("HDR", "ST", 0);
    format.List("HDR", "", 0);
    format.Member("RECTYPE", "CH", 2);
    EXPECT_EQ(LoadGenDataFormat(*context, context->format, "ORD", header), kGenFormatLoaded);
    EXPECT_EQ(context->status, 482);
}

TEST_F(MapDataFormatTest, AFormatThatCannotBeReadIsReturnedAsTheLoaderAnswered) {
    // Nothing was scripted, so ORD is unknown. No table is left behind and the status stays 0:
    // here the answer alone tells of the failure.
    EXPECT_EQ(LoadGenDataFormat(*context, context->format, "ORD", header), kGenFormatNotDefined);
    EXPECT_EQ(context->format.table, nullptr);
    EXPECT_EQ(context->status, 0);
}

} // namespace
} // namespace csgen::test
