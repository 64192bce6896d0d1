// Every include of the client's folders points down the layer table or is on the committed list of upward
// includes, which can only shrink: a new upward include fails, and so does a listed one that is gone.
#include "tests/layers/IncludeScan.h"
#include "tests/layers/LayerTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {
// EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns a
// value. After a failure the test runs on with whatever was read; a file that does not open gives
// an empty table.
LayerTable ReadTable(const fs::path& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::vector<std::string> errors;
    LayerTable table = LayerTable::Read(in, errors);
    EXPECT_EQ(errors, std::vector<std::string>{});
    return table;
}

// A list that does not open reads as empty, so the failure here is followed by every upward
// include showing up as unlisted.
std::vector<IncludePair> ReadList(const fs::path& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    return ReadIncludeList(in);
}

// The pairs as the list writes them, so a failure shows the lines to add or remove.
std::string ListLines(const std::vector<IncludePair>& pairs) {
    std::string lines;
    for (const IncludePair& pair : pairs)
        lines += pair.file + " " + pair.header + "\n";
    return lines;
}

const fs::path kFixture = fs::path(VL_TEST_DATA) / "layers";
} // namespace

// Runs on the real source tree. Both differences are compared as text with an empty string, so one
// run reports new and gone pairs together.
TEST(Layering, TheTreeIncludesUpOnlyWhereTheListSays) {
    const LayerTable table = ReadTable(fs::path(VL_SOURCE_DIR) / "cmake" / "ClientLayers.txt");
    const ListComparison result =
        CompareWithList(FindUpwardIncludes(VL_SOURCE_DIR, table),
                        ReadList(fs::path(VL_SOURCE_DIR) / "tests" / "layers" / "UpwardIncludes.txt"));
    EXPECT_EQ(ListLines(result.unlisted), "")
        << "these includes point up the layers; declare an interface in the lower folder instead";
    EXPECT_EQ(ListLines(result.stale), "")
        << "these pairs are gone; take them off tests/layers/UpwardIncludes.txt";
}

// Shares Layers.txt with the planted tree, so the two results differ by the sources alone.
TEST(Layering, ACleanTreePasses) {
    EXPECT_EQ(FindUpwardIncludes(kFixture / "clean", ReadTable(kFixture / "Layers.txt")),
              std::vector<IncludePair>{});
}

TEST(Layering, PlantedUpwardIncludesAreFoundAndAGoneListedOneIsStale) {
    const std::vector<IncludePair> found =
        FindUpwardIncludes(kFixture / "planted", ReadTable(kFixture / "Layers.txt"));
    // Ordered by file, then header, with each header kept as written: the last one is judged as
    // core but still shows its "../".
    EXPECT_EQ(ListLines(found), "compile/Sink.cpp exchange/File.h\n"
                                "core/Object.cpp shell/App.h\n"
                                "platform/base/Types.h services/Log.h\n"
                                "services/Log.h ../core/Object.h\n");

    // Pairs match as a whole. The list's shell/App.h entry for core/Object.cpp cancels the found
    // one, while its shell/Frame.h entry for the same file matches nothing and is stale.
    const ListComparison result = CompareWithList(found, ReadList(kFixture / "PlantedList.txt"));
    EXPECT_EQ(ListLines(result.unlisted), "compile/Sink.cpp exchange/File.h\n"
                                          "platform/base/Types.h services/Log.h\n"
                                          "services/Log.h ../core/Object.h\n");
    EXPECT_EQ(ListLines(result.stale), "core/Object.cpp shell/Frame.h\n");
}

// Each table is given with its complete error list, so an extra message fails as well as a lacking
// one. The first case is the valid one: b and c share a line and the use runs one way. In the
// second, the walk goes through the users in name order, so the circle is reported through b. A
// rejected use is not stored, so "b uses a" gives one error and no circle.
TEST(Layering, FaultsOfTheTableAreReported) {
    const struct {
        const char* table;
        std::vector<std::string> errors;
    } cases[] = {
        {"a\nb c\nc uses b\n", {}},
        {"a\nb c d\nb uses c\nc uses d\nd uses b\n", {"uses form a circle through b"}},
        {"a\nb\nb uses a\n", {"b uses a: not a folder of its own line"}},
        {"a\nb\nb uses x\n", {"b uses x: not a folder of the table"}},
        {"a b\nb\n", {"b is named twice"}},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.table);
        std::vector<std::string> errors;
        LayerTable::Read(in, errors);
        EXPECT_EQ(errors, c.errors) << c.table;
    }
}
