// A DTD line becomes rows of at most 255 bytes, none cut inside a UTF-8 sequence, and the rows give the
// line back exactly, with one line end whether or not the row kept its own.
#include "standards/DtdTextRows.h"

#include <gtest/gtest.h>

namespace {

struct Shape {
    std::size_t length;
    bool continued;
};

std::vector<Shape> ShapeOf(const std::string& line) {
    std::vector<Shape> shapes;
    for (const auto& part : dtdtext::SplitLine(line))
        shapes.push_back({part.data.size(), part.continued});
    return shapes;
}

bool operator==(const Shape& a, const Shape& b) {
    return a.length == b.length && a.continued == b.continued;
}

std::string Assemble(const std::string& line, std::string_view lineEnd) {
    std::string text;
    for (const auto& part : dtdtext::SplitLine(line))
        dtdtext::AppendRow(text, part.data, part.continued ? "1" : "", lineEnd);
    return text;
}

TEST(DtdTextRows, LinesSplitInto255ByteRowsContinuedOnAllButTheLast) {
    const struct {
        std::string line;
        std::vector<Shape> rows;
    } cases[] = {
        {std::string(599, 'a') + "\n", {{255, true}, {255, true}, {90, false}}},
        {std::string(254, 'a') + "\n", {{255, false}}},
        {std::string(255, 'a') + "\n", {{255, true}, {1, false}}},
        {"", {}},
        // blanks at the cut start the next row
        {std::string(253, 'a') + "  b\n", {{253, true}, {4, false}}},
        {"<!ELEMENT a EMPTY>", {{18, false}}},
        // A two-byte letter on bytes 255 and 256 moves whole into the next row.
        {std::string(254, 'a') + "\xC3\xA9" + "b\n", {{254, true}, {4, false}}},
        // A four-byte letter at bytes 253 to 256.
        {std::string(252, 'a') + "\xF0\x9F\x98\x80" + "\n", {{252, true}, {5, false}}},
        // Stray continuation bytes are not a sequence to keep whole.
        {std::string(250, 'a') + std::string(10, '\x80'), {{255, true}, {5, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.size());
        EXPECT_EQ(ShapeOf(c.line), c.rows);
        EXPECT_EQ(Assemble(c.line, "\n").substr(0, c.line.size()), c.line);
    }
}

TEST(DtdTextRows, AssemblyAddsALineEndOnlyWhereTheRowLacksOne) {
    EXPECT_EQ(Assemble(std::string(600, 'x') + "\n", "\r\n"), std::string(600, 'x') + "\n");
    EXPECT_EQ(Assemble("last line", "\r\n"), "last line\r\n");
    EXPECT_EQ(Assemble("dos line\r\n", "\n"), "dos line\r\n");
    const std::string unbroken = std::string(9000, 'q') + "\n";
    EXPECT_EQ(Assemble(unbroken, "\n"), unbroken);
}

} // namespace
