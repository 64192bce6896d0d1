#include "editor/TreeColumns.h"

#include <gtest/gtest.h>

namespace {
// Letters 3 pixels wide, blanks 2: the average character width of such a font is 3.
int Width(const std::string& text) {
    int width = 0;
    for (char ch : text)
        width += ch == ' ' ? 2 : 3;
    return width;
}

TEST(TreeColumnsTest, ColumnsStartAtTheirStops) {
    struct Case {
        const char* text;
        std::vector<int> stops;
        const char* shown;
    };
    const Case cases[] = {
        // The leading tab goes to stop 0: the first column starts the row.
        {"\t010\tM\tN1 Loop", {0, 5, 8}, "010   M   N1 Loop"},
        // A stop not a whole number of blanks away is passed by less than one blank.
        {"\tA\tC", {0, 2}, "A  C"},
        // A column that ends on its stop still gets a blank before the next.
        {"\tAB\tC", {0, 2}, "AB C"},
        // A column longer than its room is followed by one blank; so are columns past the last stop.
        {"\tLONGTEXT\tM\tX\tY", {0, 2, 4}, "LONGTEXT M X Y"},
        {"no tabs", {0, 35, 55}, "no tabs"},
        {"850 [Purchase Order]", {0, 35, 55}, "850 [Purchase Order]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LayOutTreeColumns(c.text, c.stops, 3, Width), c.shown) << c.text;
}

TEST(TreeColumnsTest, AverageCharWidthOfTheLetters) {
    EXPECT_EQ(AverageCharWidth(Width), 3);
    EXPECT_EQ(AverageCharWidth([](const std::string& text) { return int(text.size() * 11 / 2); }), 6);
}
} // namespace
