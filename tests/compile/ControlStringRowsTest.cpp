// A map's control-string image cut into its stored rows.
#include "compile/ControlStringRows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// What a test compares of one row: csBytes is the stored length, bytes the size of the piece of
// image it carries.
struct RowShape {
    std::int32_t csBytes;
    std::string csCont;
    std::int16_t csLinum;
    std::size_t bytes;
    bool operator==(const RowShape&) const = default;
};

// Cuts a patterned image and checks that the rows, joined in order, give it back whole. The
// pattern repeats every 251 bytes, so the second row starts with 235 (4000 % 251) and not with 0;
// a piece taken from the wrong offset shows.
std::vector<RowShape> Shapes(std::size_t imageSize) {
    std::vector<std::byte> image(imageSize);
    for (std::size_t k = 0; k < imageSize; ++k)
        image[k] = std::byte(k % 251);
    std::vector<RowShape> shapes;
    std::size_t at = 0;
    for (const csgen::ControlStringRow& row : SplitControlStringImage(image, "M1", "20261216", "0130")) {
        EXPECT_EQ(row.mapId, "M1");
        EXPECT_EQ(row.genDate, "20261216");
        EXPECT_EQ(row.genTime, "0130");
        EXPECT_EQ(row.csType, "MP");
        EXPECT_TRUE(std::equal(row.strings.begin(), row.strings.end(), image.begin() + long(at)));
        at += row.strings.size();
        shapes.push_back({row.csBytes, row.csCont, row.csLinum, row.strings.size()});
    }
    EXPECT_EQ(at, imageSize);
    return shapes;
}

// csBytes is the piece plus 44, and csCont is "1" while another row follows. 4001 bytes give 4044
// and 45; exactly 4000 give no empty second row.
TEST(ControlStringRows, ImagesAreCutInRowsOfAtMost4000Bytes) {
    EXPECT_EQ(Shapes(4000), (std::vector<RowShape>{{4044, "0", 1, 4000}}));
    EXPECT_EQ(Shapes(4001), (std::vector<RowShape>{{4044, "1", 1, 4000}, {45, "0", 2, 1}}));
    EXPECT_EQ(Shapes(8000), (std::vector<RowShape>{{4044, "1", 1, 4000}, {4044, "0", 2, 4000}}));
    EXPECT_EQ(Shapes(500), (std::vector<RowShape>{{544, "0", 1, 500}}));
}

} // namespace
