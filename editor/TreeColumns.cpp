#include "editor/TreeColumns.h"

#include <algorithm>

std::string LayOutTreeColumns(const std::string& text, const std::vector<int>& stops, int averageCharWidth,
                              const TextWidth& width) {
    std::string shown;
    // A blank's width is rarely a whole pixel: measured over a run, so the estimate below is close.
    const double blank = std::max(1.0, width(std::string(64, ' ')) / 64.0);
    std::size_t start = 0;
    std::size_t column = 0;
    for (;;) {
        const std::size_t tab = text.find('\t', start);
        shown.append(text, start, tab == std::string::npos ? std::string::npos : tab - start);
        if (tab == std::string::npos)
            return shown;
        const int stop = column < stops.size() ? stops[column] * averageCharWidth : -1;
        const int reached = shown.empty() ? 0 : width(shown);
        if (stop < 0 || reached >= stop) {
            if (!shown.empty())
                shown += ' ';
        } else {
            // Blanks are far narrower than the columns, so the stop is met within one blank's width: the
            // estimate, then a blank more or less until the column starts at or just after the stop.
            shown.append(std::size_t((stop - reached) / blank), ' ');
            while (width(shown) < stop)
                shown += ' ';
            while (shown.back() == ' ' && width(shown.substr(0, shown.size() - 1)) >= stop)
                shown.pop_back();
        }
        start = tab + 1;
        ++column;
    }
}

int AverageCharWidth(const TextWidth& width) {
    static const std::string kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return (width(kLetters) / 26 + 1) / 2;
}
