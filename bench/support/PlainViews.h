// The plain baselines of the window benchmarks: the plain fetch loop filling a real view of the toolkit,
// done the best plain way a window may do it. Window events run every 20 ms, as any fill that lets the
// user stop it must run them; every figure is taken once the rows are painted.
#pragma once

#include "bench/support/BenchSystem.h"

#include <string>

struct PlainViewFill {
    long rows = 0;
    double toSection = -1;  // the loop's row `sectionRows` read
    double firstPaint = -1; // the first `sectionRows` rows painted
    double seconds = 0;     // every row painted
};

// A table view of `width` x `height` over a model that keeps each row's texts: the first section is shown
// and painted as soon as it was read, every further block of rows at each event run.
PlainViewFill FillPlainGrid(const std::string& dataSource, const std::string& select, long sectionRows,
                            int width, int height);

// A tree view of 600 x 600 with one open item: one child item per row (the row's texts each followed by a
// TAB, the row's number as data, one shared picture) made as rows arrive and joined to the item in one go
// at the end, then laid out and painted.
PlainViewFill FillPlainTree(const std::string& dataSource, const std::string& select);
