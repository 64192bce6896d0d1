// CGXRange: a block of grid cells, the record the grid hands to selection-change handlers.
#pragma once

struct CGXRange {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};
