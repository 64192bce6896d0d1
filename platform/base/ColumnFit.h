// Column widths for a printed table: each column as wide as it wants when they all fit the room; else each
// keeps at least its least width (its longest word, so that nothing is cut) and the room left over is shared
// by how much more each would like, its longer texts then wrapping. When even the least widths do not fit,
// they are scaled down together. A table whose least widths exceed the room is first split into bands that
// each fit it (ColumnBands).
#pragma once

#include <cstddef>
#include <vector>

std::vector<double> FitColumnWidths(const std::vector<double>& wanted, const std::vector<double>& least,
                                    double room);

// Splits columns, in order, into bands whose least widths, `gap` apart, fit the room; a column that alone is
// wider than the room makes a band of its own. The index of each band's first column; none without columns.
std::vector<std::size_t> ColumnBands(const std::vector<double>& least, double room, double gap);
