// A result row's key values and display texts, kept in one block: set together, read one by one, changed one
// at a time and resized, texts of any length (empty ones and ones with NUL bytes included) and key values of
// every representation coming back as they went in.
#include "objmgr/QueryRow.h"

#include "core/TypedValue.h"
#include "core/TypedValueRep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks that CQueryRow keeps its cells and typed key values intact while either is set, changed
// or resized. Cells copies a row's texts into strings of their own, so a later change to the row
// cannot alter what is compared. The plain tests deal with cells, and with rows that have no keys.
// The fixture allocates one value per representation, passes the addresses to a row, compares the
// row's copies with its originals and frees the originals at the end.
std::vector<std::string> Cells(const CQueryRow& row) {
    std::vector<std::string> cells;
    for (std::size_t i = 0; i < row.GetCellCount(); ++i)
        cells.emplace_back(row.GetCell(i));
    return cells;
}

TEST(QueryRowTest, CellsComeBackAsTheyWereSet) {
    // The length is given because construction from the bare literal would stop at the NUL and
    // yield just "a".
    const std::string withNul("a\0b", 3);
    // No cells and one empty cell are separate cases, since the cell count has to tell them apart.
    // The entries are views, so withNul must outlive them.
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
    // Texts share a block, so a new length shifts the neighbours: cell 0 grows, cell 1 becomes
    // empty and cell 2 shrinks from "CCC" to "C". Index 3 in a row of three cells changes nothing.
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
    // The text passed in may lie in the very block that SetCell is changing, so it has to survive
    // until it has been copied.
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
    // Going from four cells to one drops "kept" at index 1 and leaves the empty cell 0, which
    // still counts as a cell.
    row.SetCellCount(1);
    EXPECT_EQ(Cells(row), std::vector<std::string>{""});
}

// One key of each representation a key column can have (and the rest a typed value can take).
struct KeyCase {
    int type;
    // Owned by the fixture: it comes from AllocTypedValue and goes back to FreeTypedValue with the
    // same type.
    void* value;
};

class QueryRowKeysTest : public ::testing::Test {
protected:
    QueryRowKeysTest() {
        Add(tcTrimmedText, [](void* v) { tv::Text(v) = "CL1"; });
        // Too long for the buffer inside a std::string, so the characters live on the heap and a
        // bytewise copy of the value would share them with the original.
        Add(tcText, [](void* v) { tv::Text(v) = "a key longer than any text kept inside its own string"; });
        Add(tcSmallInt, [](void* v) { tv::Long(v) = -7; });
        Add(tcDateTimeStampInsert, [](void* v) { tv::Long(v) = 1700000000; });
        Add(tcDouble, [](void* v) { *static_cast<double*>(v) = 2.5; });
        Add(tcByte, [](void* v) { tv::Byte(v) = 0x20; });
        Add(tcTimestamp, [](void* v) { tv::Stamp(v).year = 2024; });
        Add(tcBinary, [](void* v) { tv::Bytes(v) = {1, 0, 2}; });
        // The one key allocated with a length of its own: 8 leaves room beyond the five characters
        // of "FIXED".
        Add(
            tcFixedText, [](void* v) { tv::StoreFixedText(v, "FIXED", 5); }, 8);
    }
    ~QueryRowKeysTest() override {
        for (const KeyCase& key : m_keys)
            FreeTypedValue(key.type, key.value);
    }
    // The value is stored in m_keys before it is filled, so fill writes to the same value that the
    // destructor frees. The caller must pick an accessor that suits the type.
    template <class Fill> void Add(int type, Fill fill, int length = 0) {
        m_keys.push_back({type, AllocTypedValue(type, length)});
        fill(m_keys.back().value);
    }
    std::vector<int> Types() const {
        std::vector<int> types;
        for (const KeyCase& key : m_keys)
            types.push_back(key.type);
        return types;
    }
    std::vector<const void*> Values() const {
        std::vector<const void*> values;
        for (const KeyCase& key : m_keys)
            values.push_back(key.value);
        return values;
    }
    void ExpectKeys(const CQueryRow& row, const std::string& when) const {
        // The loop below indexes the row's keys by the size of m_keys, so the counts must agree
        // first. A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_EQ(row.GetKeyCount(), m_keys.size()) << when;
        ASSERT_EQ(row.GetKeys().size(), m_keys.size()) << when;
        for (std::size_t k = 0; k < m_keys.size(); ++k) {
            // A different address shows that the row made its own copy; the comparison further
            // down shows that the copy has the same value.
            EXPECT_NE(row.GetKey(k), m_keys[k].value) << when << ": key " << k << " is a copy";
            EXPECT_EQ(row.GetKeys()[k], row.GetKey(k)) << when;
            EXPECT_EQ(CompareTypedValues(m_keys[k].type, row.GetKey(k), m_keys[k].value, FALSE), 0)
                << when << ": key " << k << " of type " << m_keys[k].type;
        }
        EXPECT_EQ(row.GetKey(m_keys.size()), nullptr) << when << ": past the last key";
    }

    std::vector<KeyCase> m_keys;
};

TEST_F(QueryRowKeysTest, KeysOfEveryKindStayWithTheirRowWhateverChanges) {
    CQueryRow row;
    row.Set(Types(), Values(), {"CL1", "Colours"});
    ExpectKeys(row, "set with the cells");
    EXPECT_EQ(Cells(row), (std::vector<std::string>{"CL1", "Colours"}));

    // Both calls alter the size of the block that also holds the keys, so the keys are compared
    // again although only cells were touched.
    row.SetCell(1, "Colours and shades, a text that grows the block");
    row.SetCellCount(3);
    ExpectKeys(row, "after the cells changed");
    EXPECT_EQ(Cells(row),
              (std::vector<std::string>{"CL1", "Colours and shades, a text that grows the block", ""}));

    // Keys set from the row's own keys, as a notice may hand them back.
    const std::vector<int> types = Types();
    // The pointers handed in are the row's own key addresses, so the values have to be copied
    // before the old keys are released or moved.
    row.SetKeys(types, row.GetKeys());
    ExpectKeys(row, "after its own keys were set again");
    EXPECT_EQ(Cells(row),
              (std::vector<std::string>{"CL1", "Colours and shades, a text that grows the block", ""}));

    const std::string renamed = "CL2";
    // One key replaces nine. The address of a std::string will do as the value because
    // tcTrimmedText is kept as one.
    row.SetKeys({tcTrimmedText}, {&renamed});
    ASSERT_EQ(row.GetKeyCount(), 1u);
    EXPECT_EQ(tv::Text(row.GetKey(0)), "CL2");
    EXPECT_EQ(Cells(row).size(), 3u) << "the cells stay when the keys change";
}

TEST(QueryRowTest, ARowWithoutKeysHasNone) {
    CQueryRow row;
    EXPECT_EQ(row.GetKeyCount(), 0u);
    EXPECT_EQ(row.GetKey(0), nullptr);
    row.SetCells({"A"});
    EXPECT_TRUE(row.GetKeys().empty());
}

} // namespace
