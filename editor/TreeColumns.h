// The text a tree item shows for a node text whose columns are separated by tab characters: the text up to
// the first tab starts the row, and the column after the n-th tab starts at the n-th tab stop. The layer's
// tree draws plain text, so each column is brought to its stop with blanks measured in the tree's font.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

// The width of a text in the font, in pixels.
using TextWidth = std::function<int(const std::string&)>;

// What the layout needs of a font, measured once: its average character width as the dialog units take it
// (the width of the 52 letters over 52, rounded), the width of a blank, which is rarely a whole pixel, and
// the widths of the column texts met so far (a tree's columns repeat few texts, and measuring is the slow
// part of showing a node).
class TreeFontMeasures {
public:
    explicit TreeFontMeasures(TextWidth measure);
    int Width(const std::string& text) const;

    int averageCharWidth = 0;
    double blank = 1.0;

private:
    TextWidth m_measure;
    mutable std::unordered_map<std::string, int> m_widths;
};

// Stops are in horizontal dialog units of the font (a quarter of its average character width), as tab stops
// of drawn text and list boxes are. A column that would start before its stop starts at
// it; one whose stop was passed already (a long column before it, or more columns than stops) follows after
// one blank, so no two columns ever run together.
std::string LayOutTreeColumns(const std::string& text, const std::vector<int>& stops,
                              const TreeFontMeasures& font);
