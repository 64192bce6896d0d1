// Standard Adjust's segment comparison on large standards. A standard of 20,000 segment usages is
// compared with a version that has local edits (the usual case) and with one that shares no segment with
// it (the worst case for the matching); the worst case is also timed against the plain full table of
// common lengths on a size that table can afford.
#include "schemaloom/CommonNameSequence.h"
#include "schemaloom/PositionMatcher.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<MatchEntry> Segments(int count, const std::string& prefix, int editEvery) {
    std::vector<MatchEntry> entries;
    for (int s = 0; s < count; ++s) {
        std::string name = prefix + std::to_string(s);
        if (editEvery > 0 && s % editEvery == 0)
            name += "-changed";
        entries.push_back({name, name, 20 + 5 * s});
    }
    return entries;
}

double Milliseconds(const std::chrono::steady_clock::time_point& start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double TimeMatcher(const std::vector<MatchEntry>& oldList, const std::vector<MatchEntry>& newList) {
    CPositionMatcher matcher;
    matcher.SetOldList(oldList);
    matcher.SetNewList(newList);
    auto start = std::chrono::steady_clock::now();
    std::vector<MatchResult> result = matcher.AssignPositions(true);
    double ms = Milliseconds(start);
    if (result.size() != newList.size())
        std::printf("wrong result size\n");
    return ms;
}

// The plain method: the whole table of common lengths, int32 per pair.
size_t FullTableCommonLength(const std::vector<int32_t>& o, const std::vector<int32_t>& w) {
    const size_t n = o.size();
    const size_t m = w.size();
    std::vector<int32_t> t((n + 1) * (m + 1), 0);
    auto at = [&](size_t i, size_t j) -> int32_t& { return t[i * (m + 1) + j]; };
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            at(i, j) = o[i] == w[j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
    size_t length = 0;
    for (size_t i = 0, j = 0; i < n && j < m;) {
        if (o[i] == w[j]) {
            ++length, ++i, ++j;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            ++i;
        } else {
            ++j;
        }
    }
    return length;
}

} // namespace

int main() {
    constexpr int kLarge = 20000;
    std::vector<MatchEntry> standard = Segments(kLarge, "SEG", 0);
    std::printf("%d segment usages, local edits (every 500th renamed): %8.1f ms\n", kLarge,
                TimeMatcher(standard, Segments(kLarge, "SEG", 500)));
    std::printf("%d segment usages, nothing in common:           %8.1f ms, table %6.1f MB"
                " (full table of counts: %6.1f MB)\n",
                kLarge, TimeMatcher(standard, Segments(kLarge, "NEW", 0)), double(kLarge) * kLarge / 8 / 1e6,
                double(kLarge + 1) * (kLarge + 1) * 4 / 1e6);

    constexpr int kCompared = 5000;
    std::vector<int32_t> oldNames(kCompared);
    std::vector<int32_t> newNames(kCompared);
    for (int s = 0; s < kCompared; ++s) {
        oldNames[s] = s % 97;
        newNames[s] = (s * 7) % 101;
    }
    auto start = std::chrono::steady_clock::now();
    size_t ours = CommonNameSequence(oldNames, newNames).size();
    double oursMs = Milliseconds(start);
    start = std::chrono::steady_clock::now();
    size_t plain = FullTableCommonLength(oldNames, newNames);
    double plainMs = Milliseconds(start);
    std::printf("%d x %d, ties everywhere: ours %8.1f ms, full table %8.1f ms, ratio %5.2f%s\n", kCompared,
                kCompared, oursMs, plainMs, oursMs / plainMs, ours == plain ? "" : " (LENGTHS DIFFER)");
    return ours == plain ? 0 : 1;
}
