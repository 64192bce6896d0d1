#include "platform/base/ColumnFit.h"

#include <algorithm>
#include <numeric>

std::vector<double> FitColumnWidths(const std::vector<double>& wanted, const std::vector<double>& least,
                                    double room) {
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
