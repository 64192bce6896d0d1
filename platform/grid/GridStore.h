// GridStore: the cells of a grid window as the program set them: headings, values by row, hidden rows and
// column widths. Rows and columns count from 1 as in the grid; row 0 is the heading row.
#pragma once

#include <string>
#include <vector>

class GridStore {
public:
    int GetRowCount() const { return int(m_rows.size()); }
    void SetRowCount(int rows);
    // Empty rows before row `at` (1 .. count + 1).
    void InsertRows(int at, int count);
    int GetColCount() const { return m_colCount; }
    void SetColCount(int cols);

    // nullptr for a cell never set. Column 0 of a data row is its row header's text.
    const std::string* GetValue(int row, int col) const;
    void SetValue(int row, int col, const std::string& value);
    bool IsHidden(int row) const;
    void SetHidden(int row, bool hidden);

    // 0 for a column whose width was never set.
    int GetColWidth(int col) const;
    void SetColWidth(int col, int width);

private:
    struct Row {
        std::vector<std::string> values; // sized on the first value set
        std::string header;
        bool hidden = false;
    };
    std::vector<Row> m_rows;
    std::vector<std::string> m_headings;
    std::vector<int> m_widths;
    int m_colCount = 0;
};
