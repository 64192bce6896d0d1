#include "editor/TreeColumns.h"

#include <algorithm>
#include <cmath>
#include <utility>

TreeFontMeasures::TreeFontMeasures(TextWidth measure) : m_measure(std::move(measure)) {
    static const std::string kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    averageCharWidth = (m_measure(kLetters) / 26 + 1) / 2;
    blank = std::max(1.0, m_measure(std::string(64, ' ')) / 64.0);
}

int TreeFontMeasures::Width(const std::string& text) const {
    const auto [at, added] = m_widths.try_emplace(text, 0);
    if (added)
        at->second = m_measure(text);
    return at->second;
}

std::string LayOutTreeColumns(const std::string& text, const std::vector<int>& stops,
                              const TreeFontMeasures& font) {
    std::string shown;
    // Where the shown text ends: its columns measured one by one and its blanks counted.
    double reached = 0;
    std::size_t start = 0;
    std::size_t column = 0;
    for (;;) {
        const std::size_t tab = text.find('\t', start);
        const std::string part =
            text.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
        shown += part;
        // The last column is not measured: nothing comes after it, and most are texts of their own
        // (descriptions, qualifications) that would each take a measuring and a place in the font's cache.
        if (tab == std::string::npos)
            return shown;
        if (!part.empty())
            reached += font.Width(part);
        // A horizontal dialog unit is a quarter of the average character width.
        const int stop = column < stops.size() ? (stops[column] * font.averageCharWidth + 2) / 4 : -1;
        std::size_t blanks = 0;
        if (stop < 0 || reached >= stop)
            blanks = shown.empty() ? 0 : 1;
        else
            // Blanks are far narrower than the columns, so the column starts within one blank of its stop.
            blanks = std::size_t(std::ceil((stop - reached) / font.blank));
        shown.append(blanks, ' ');
        reached += double(blanks) * font.blank;
        start = tab + 1;
        ++column;
    }
}
