// GridRowNumbers: the numbers a grid's row headers show, counting only the rows shown, so that the rows
// after a deleted (hidden) one close up. Numbers are worked out on demand up to the row asked for and kept
// until a change before them, so a grid of many rows costs one pass, however often it is drawn.
#pragma once

#include <functional>
#include <vector>

class GridRowNumbers {
public:
    // hidden(row) tells whether grid row `row` (from 1) is hidden.
    explicit GridRowNumbers(std::function<bool(int)> hidden) : m_hidden(std::move(hidden)) {}

    // The number of grid row `row` (from 1) among the rows shown.
    int NumberOf(int row);
    // Rows from `row` on changed: their numbers are worked out again when next asked for.
    void ForgetFrom(int row);

private:
    std::function<bool(int)> m_hidden;
    std::vector<int> m_numbers;
};
