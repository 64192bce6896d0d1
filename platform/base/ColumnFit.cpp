/*
 * Shares out the width of a printed table: FitColumnWidths sizes columns and ColumnBands divides
 * them into groups. Both walk the columns once, in order.
 */
#include "platform/base/ColumnFit.h"

#include <algorithm>
#include <numeric>

std::vector<double> FitColumnWidths(const std::vector<double>& wanted, const std::vector<double>& least,
                                    double room) {
    // Needs a least width for each wanted one. Wanted 100 and 300, least 50 and 100, room 250: 100
    // is left over for 250 of extra wishes, giving 70 and 180.
    const double wantedSum = std::accumulate(wanted.begin(), wanted.end(), 0.0);
    const double leastSum = std::accumulate(least.begin(), least.end(), 0.0);
    std::vector<double> widths(wanted.size());
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const double least_i = std::min(least[i], wanted[i]);
        if (wantedSum <= room)
            widths[i] = wanted[i];
        else if (leastSum > room)
            widths[i] = leastSum > 0 ? least_i * room / leastSum : 0;
        else
            widths[i] = least_i + (wantedSum > leastSum
                                       ? (wanted[i] - least_i) * (room - leastSum) / (wantedSum - leastSum)
                                       : 0);
    }
    return widths;
}

std::vector<std::size_t> ColumnBands(const std::vector<double>& least, double room, double gap) {
    std::vector<std::size_t> starts;
    double used = 0;
    for (std::size_t i = 0; i < least.size(); ++i) {
        // Least widths of 40, 40 and 40 with gap 5 and room 90 start bands at 0 and 2.
        if (starts.empty() || used + gap + least[i] > room) {
            starts.push_back(i);
            used = least[i];
        } else {
            used += gap + least[i];
        }
    }
    return starts;
}
