/*
 * Stores each row's cell texts in one string block: a 32-bit count, then the end offset of each
 * text, then the texts joined together. A write builds a whole new block with MakeBlock, taking
 * the unchanged values from the old one through CellOf. A block may hold fewer values than the
 * grid has columns, and an empty block holds none. Column headings, row headers, sizes and hidden
 * flags live outside the blocks.
 */
#include "platform/grid/GridStore.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {
using Position = std::uint32_t;

// memcpy because the string's bytes need not be aligned for a Position.
Position ReadPosition(const std::string& block, std::size_t index) {
    Position value = 0;
    std::memcpy(&value, block.data() + index * sizeof(Position), sizeof(Position));
    return value;
}

std::size_t CellCount(const std::string& block) {
    return block.empty() ? 0 : ReadPosition(block, 0);
}

// Value i (0-based) of a block holding at least i + 1.
std::string_view CellOf(const std::string& block, std::size_t i) {
    // "ab", "", "c" are stored as count 3, ends 2, 2, 3 and text "abc", which starts at byte 16.
    // Value 1 runs from 2 to 2, so it is empty; value 2 runs from 2 to 3.
    const std::size_t count = CellCount(block);
    const std::size_t texts = (1 + count) * sizeof(Position);
    const Position begin = i == 0 ? 0 : ReadPosition(block, i);
    return std::string_view(block).substr(texts + begin, ReadPosition(block, i + 1) - begin);
}

// A block of `count` values, value i given by valueAt(i).
template <class ValueAt> std::string MakeBlock(std::size_t count, ValueAt&& valueAt) {
    // valueAt is called twice for each index, to measure and to copy, and must answer the same
    // both times. The joined texts must fit 32-bit offsets.
    std::size_t length = 0;
    for (std::size_t i = 0; i < count; ++i)
        length += valueAt(i).size();
    std::string block((1 + count) * sizeof(Position) + length, '\0');
    const Position stored = Position(count);
    std::memcpy(block.data(), &stored, sizeof(Position));
    char* text = block.data() + (1 + count) * sizeof(Position);
    Position end = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view value = valueAt(i);
        // An empty view may have a null pointer, which memcpy must not be given.
        if (!value.empty())
            std::memcpy(text + end, value.data(), value.size());
        end += Position(value.size());
        std::memcpy(block.data() + (1 + i) * sizeof(Position), &end, sizeof(Position));
    }
    return block;
}
} // namespace

void GridStore::SetRowCount(int rows) {
    // Shrinking drops the last rows with their contents; a negative count empties the store.
    m_rows.resize(std::size_t(std::max(rows, 0)));
}

void GridStore::InsertRows(int at, int count) {
    // Row count + 1 is allowed and appends.
    if (count <= 0 || at < 1 || at > GetRowCount() + 1)
        return;
    m_rows.insert(m_rows.begin() + (at - 1), std::size_t(count), Row{});
}

// Order {3, 1, 2} puts old row 3 first. Each row must be named exactly once: rows are moved out,
// and those left out are lost.
void GridStore::ReorderRows(const std::vector<int>& order) {
    std::vector<Row> reordered;
    reordered.reserve(m_rows.size());
    for (const int row : order)
        reordered.push_back(std::move(m_rows[std::size_t(row) - 1]));
    m_rows = std::move(reordered);
}

void GridStore::SetColCount(int cols) {
    m_colCount = std::max(cols, 0);
    // One more than the columns, as index 0 is the corner heading.
    m_headings.resize(std::size_t(m_colCount) + 1);
    const std::size_t kept = std::size_t(m_colCount);
    for (Row& row : m_rows)
        if (CellCount(row.cells) > kept) {
            const std::string old = row.cells;
            row.cells = MakeBlock(kept, [&](std::size_t i) { return CellOf(old, i); });
        }
}

std::optional<std::string_view> GridStore::GetValue(int row, int col) const {
    if (col < 0 || col > m_colCount)
        return std::nullopt;
    if (row == 0)
        return m_headings[std::size_t(col)];
    if (row < 0 || row > GetRowCount())
        return std::nullopt;
    const Row& data = m_rows[std::size_t(row - 1)];
    if (col == 0)
        return data.header;
    // No value was stored this far, which callers can tell from a stored empty text.
    if (std::size_t(col) > CellCount(data.cells))
        return std::nullopt;
    return CellOf(data.cells, std::size_t(col - 1));
}

void GridStore::SetValue(int row, int col, std::string_view value) {
    if (col < 0 || col > m_colCount)
        return;
    if (row == 0) {
        m_headings[std::size_t(col)] = value;
        return;
    }
    if (row < 0 || row > GetRowCount())
        return;
    Row& data = m_rows[std::size_t(row - 1)];
    if (col == 0) {
        data.header = value;
        return;
    }
    const std::string old = data.cells;
    const std::size_t had = CellCount(old);
    // The block is widened to all columns, so cells never set now read as empty texts instead of
    // nullopt.
    data.cells = MakeBlock(std::size_t(m_colCount), [&](std::size_t i) {
        return i == std::size_t(col - 1) ? value : i < had ? CellOf(old, i) : std::string_view();
    });
}

void GridStore::SetRowValues(int row, const std::vector<std::optional<std::string_view>>& values) {
    if (row < 1 || row > GetRowCount())
        return;
    Row& data = m_rows[std::size_t(row - 1)];
    const std::string old = data.cells;
    const std::size_t had = CellCount(old);
    const std::size_t given = std::min(values.size(), std::size_t(m_colCount));
    // Entries without a value, and columns past the given ones, keep their old text; entries past
    // the column count are dropped. With 5 values held and 2 given, the block keeps 5.
    data.cells = MakeBlock(std::max(given, had), [&](std::size_t i) {
        if (i < given && values[i])
            return *values[i];
        return i < had ? CellOf(old, i) : std::string_view();
    });
}

bool GridStore::IsHidden(int row) const {
    return row >= 1 && row <= GetRowCount() && m_rows[std::size_t(row - 1)].hidden;
}

void GridStore::SetHidden(int row, bool hidden) {
    if (row >= 1 && row <= GetRowCount())
        m_rows[std::size_t(row - 1)].hidden = hidden;
}

int GridStore::GetColWidth(int col) const {
    return col >= 0 && std::size_t(col) < m_widths.size() ? m_widths[std::size_t(col)] : 0;
}

void GridStore::SetColWidth(int col, int width) {
    if (col < 0)
        return;
    // Widths are not bound to the column count, so they can be set before the columns exist and
    // outlast SetColCount.
    if (std::size_t(col) >= m_widths.size())
        m_widths.resize(std::size_t(col) + 1);
    m_widths[std::size_t(col)] = width;
}

int GridStore::GetRowHeight(int row) const {
    if (row == 0)
        return m_headingHeight;
    return row >= 1 && row <= GetRowCount() ? m_rows[std::size_t(row - 1)].height : 0;
}

void GridStore::SetRowHeight(int row, int height) {
    if (row == 0)
        m_headingHeight = height;
    else if (row >= 1 && row <= GetRowCount())
        m_rows[std::size_t(row - 1)].height = height;
}
