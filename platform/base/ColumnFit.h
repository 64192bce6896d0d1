// Column widths for a printed table: each column as wide as it wants when they all fit the room; else each
// keeps at least its least width (its longest word, so that nothing is cut) and the room left over is shared
// by how much more each would like, its longer texts then wrapping. When even the least widths do not fit,
// they are scaled down together.
#pragma once

#include <vector>

std::vector<double> FitColumnWidths(const std::vector<double>& wanted, const std::vector<double>& least,
                                    double room);
