// IGridCellSource: where a grid window reads the texts of its data cells when it keeps none of its own (a
// list showing rows its owner holds anyway). The grid asks for a text each time it needs one: to draw,
// sort, print or copy a cell.
#pragma once

#include <string_view>

class IGridCellSource {
public:
    virtual ~IGridCellSource() = default;
    // The text of data cell (row, col) of the grid, both from 1, within the grid's row and column counts;
    // it need stay valid only until the source or the grid next changes.
    virtual std::string_view GetCellText(int row, int col) const = 0;
};
