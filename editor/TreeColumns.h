// The text a tree item shows for a node text whose columns are separated by tab characters: the text up to
// the first tab starts the row, and the column after the n-th tab starts at the n-th tab stop. The layer's
// tree draws plain text, so each column is brought to its stop with blanks measured in the tree's font.
#pragma once

#include <functional>
#include <string>
#include <vector>

// The width of a text in the font, in pixels.
using TextWidth = std::function<int(const std::string&)>;

// Stops are in average character widths of the font. A column that would start before its stop starts at
// it; one whose stop was passed already (a long column before it, or more columns than stops) follows after
// one blank, so no two columns ever run together.
std::string LayOutTreeColumns(const std::string& text, const std::vector<int>& stops, int averageCharWidth,
                              const TextWidth& width);

// The average character width of a font as the dialog units take it: the width of the 52 letters over 52,
// rounded.
int AverageCharWidth(const TextWidth& width);
