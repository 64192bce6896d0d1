// The fastest and the median of a benchmark's round times.
#pragma once

#include <algorithm>
#include <vector>

inline double Fastest(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

inline double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
