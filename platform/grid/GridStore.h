// GridStore: the cells of a grid window as the program set them: headings, values by row, hidden rows,
// row heights and column widths. Rows and columns count from 1 as in the grid; row 0 is the heading row.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GridStore {
public:
    int GetRowCount() const { return int(m_rows.size()); }
    void SetRowCount(int rows);
    // Empty rows before row `at` (1 .. count + 1).
    void InsertRows(int at, int count);
    // Row k + 1 becomes the row that was row order[k] (each row once), values and hidden mark along.
    void ReorderRows(const std::vector<int>& order);
    int GetColCount() const { return m_colCount; }
    void SetColCount(int cols);

    // Nothing for a cell never set. Column 0 of a data row is its row header's text. The text stays valid
    // until the row is next changed.
    std::optional<std::string_view> GetValue(int row, int col) const;
    void SetValue(int row, int col, std::string_view value);
    // Cells 1 .. values.size() of a data row at once (no more than the columns); a cell given no value
    // keeps its own, and the cells after them too.
    void SetRowValues(int row, const std::vector<std::optional<std::string_view>>& values);
    bool IsHidden(int row) const;
    void SetHidden(int row, bool hidden);

    // 0 for a column whose width was never set.
    int GetColWidth(int col) const;
    void SetColWidth(int col, int width);
    // 0 for a row whose height was never set; row 0 is the heading row. A data row's height moves with it.
    int GetRowHeight(int row) const;
    void SetRowHeight(int row, int height);

private:
    struct Row {
        // The values of cells 1 .. n in one block: n, the end of each value, then the values end to end;
        // empty until a value is set. A grid of many rows then costs one block per row.
        std::string cells;
        std::string header;
        bool hidden = false;
        int height = 0;
    };
    std::vector<Row> m_rows;
    std::vector<std::string> m_headings;
    std::vector<int> m_widths;
    int m_headingHeight = 0;
    int m_colCount = 0;
};
