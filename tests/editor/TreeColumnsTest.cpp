#include "editor/TreeColumns.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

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
        // The leading tab goes to stop 0: the first column starts the row. Stops count quarters of the
        // average character width: 20 is 15 pixels, 32 is 24.
        {"\t010\tM\tN1 Loop", {0, 20, 32}, "010   M   N1 Loop"},
        // A stop not a whole number of blanks away is passed by less than one blank.
        {"\tA\tC", {0, 8}, "A  C"},
        // A column that ends on its stop still gets a blank before the next.
        {"\tAB\tC", {0, 8}, "AB C"},
        // A column longer than its room is followed by one blank; so are columns past the last stop.
        {"\tLONGTEXT\tM\tX\tY", {0, 8, 16}, "LONGTEXT M X Y"},
        {"no tabs", {0, 35, 55}, "no tabs"},
        {"850 [Purchase Order]", {0, 35, 55}, "850 [Purchase Order]"},
    };
    int measured = 0;
    std::set<std::string> texts;
    const TreeFontMeasures font([&](const std::string& text) {
        ++measured;
        texts.insert(text);
        return Width(text);
    });
    ASSERT_EQ(font.averageCharWidth, 3);
    for (const Case& c : cases)
        EXPECT_EQ(LayOutTreeColumns(c.text, c.stops, font), c.shown) << c.text;
    // The last column is never measured: nothing is placed after it.
    for (const char* last : {"N1 Loop", "C", "Y", "no tabs", "850 [Purchase Order]"})
        EXPECT_EQ(texts.count(last), 0U) << last;
    // Each column text is measured once, however often it is laid out.
    const int before = measured;
    for (const Case& c : cases)
        LayOutTreeColumns(c.text, c.stops, font);
    EXPECT_EQ(measured, before);
}

TEST(TreeColumnsTest, AverageCharWidthIsRoundedLikeTheDialogUnits) {
    EXPECT_EQ(
        TreeFontMeasures([](const std::string& text) { return int(text.size() * 11 / 2); }).averageCharWidth,
        6);
    EXPECT_EQ(TreeFontMeasures([](const std::string& text) { return int(text.size() * 5); }).averageCharWidth,
              5);
}
} // namespace
