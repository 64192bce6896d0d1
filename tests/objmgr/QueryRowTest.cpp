// A result row's display texts, kept in one block: set together, read one by one, changed one at a time
// and resized, texts of any length (empty ones and ones with NUL bytes included) coming back as they went in.
#include "objmgr/QueryRow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Cells(const CQueryRow& row) {
    std::vector<std::string> cells;
    for (std::size_t i = 0; i < row.GetCellCount(); ++i)
        cells.emplace_back(row.GetCell(i));
    return cells;
}

TEST(QueryRowTest, CellsComeBackAsTheyWereSet) {
    const std::string withNul("a\0b", 3);
    const std::vector<std::vector<std::string_view>> cases = {
        {},
        {""},
        {"", "", ""},
        {"C1", "Code list number one, longer than a short text", "", "V", "12"},
        {withNul, "x"},
    };
    for (const std::vector<std::string_view>& texts : cases) {
        CQueryRow row;
        row.SetCells(texts);
        EXPECT_EQ(Cells(row), std::vector<std::string>(texts.begin(), texts.end()));
        EXPECT_EQ(row.GetCell(texts.size()), "") << "past the last cell";
    }
    EXPECT_EQ(CQueryRow().GetCellCount(), 0u);
    EXPECT_EQ(CQueryRow().GetCell(0), "");
}

TEST(QueryRowTest, OneCellChangesAndTheOthersStay) {
    struct Case {
        std::size_t cell;
        std::string text;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {0, "first, now much longer than it was", {"first, now much longer than it was", "B", "CCC"}},
        {1, "", {"A", "", "CCC"}},
        {2, "C", {"A", "B", "C"}},
        {3, "past the end", {"A", "B", "CCC"}},
    };
    for (const Case& c : cases) {
        CQueryRow row;
        row.SetCells({"A", "B", "CCC"});
        row.SetCell(c.cell, c.text);
        EXPECT_EQ(Cells(row), c.expected) << "cell " << c.cell;
    }
    // A cell set from another cell of the same row.
    CQueryRow row;
    row.SetCells({"A", "B"});
    row.SetCell(0, row.GetCell(1));
    EXPECT_EQ(Cells(row), (std::vector<std::string>{"B", "B"}));
}

TEST(QueryRowTest, ResizingKeepsTheFirstCellsAndAddsEmptyOnes) {
    CQueryRow row;
    row.SetCellCount(2);
    EXPECT_EQ(Cells(row), (std::vector<std::string>{"", ""}));
    row.SetCell(1, "kept");
    row.SetCellCount(4);
    EXPECT_EQ(Cells(row), (std::vector<std::string>{"", "kept", "", ""}));
    row.SetCellCount(1);
    EXPECT_EQ(Cells(row), std::vector<std::string>{""});
}

} // namespace
