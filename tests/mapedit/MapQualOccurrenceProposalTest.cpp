// The occurrence number proposed to a new qualification by occurrence, and the digits the dialog allows.
#include "mapedit/MapQualOccurrenceProposal.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

// Both ends are included, so Range(1, 10) holds ten numbers. The size is computed unsigned, so
// `from` must not exceed `to` by more than one.
std::vector<DWORD> Range(DWORD from, DWORD to) {
    std::vector<DWORD> numbers(to - from + 1);
    std::iota(numbers.begin(), numbers.end(), from);
    return numbers;
}

// Takes the vector by value and appends without sorting, so With(Range(1, 1000), 1500) leaves 1001
// to 1499 free.
std::vector<DWORD> With(std::vector<DWORD> numbers, DWORD more) {
    numbers.push_back(more);
    return numbers;
}

// A result of 0 means no number is left. With 1 to 1000 and 1500 used and a maximum of 1500, 1501
// is too high, so the lowest gap, 1001, is expected. 4000000000 fits a DWORD but not a LONG, and
// must not hide the free 2.
TEST(MapQualOccurrenceProposal, NextAfterTheLargestElseTheLowestFreeElseNone) {
    struct Case {
        const char* name;
        std::vector<DWORD> used;
        LONG maximum;
        LONG proposed;
    };
    const Case cases[] = {
        {"next after the largest", {1, 2, 3}, 10, 4},
        {"past the maximum: the lowest free", {2, 10}, 10, 1},
        {"a gap below the largest", {1, 3, 10}, 10, 2},
        {"all used", Range(1, 10), 10, 0},
        {"no occurrence allowed", {}, 0, 0},
        {"first window full, second offers", With(Range(1, 1000), 1500), 1500, 1001},
        {"first window full, third window not reached", With(Range(1, 1000), 2500), 2500, 1001},
        {"none used", {}, 10, 1},
        {"a used number above the maximum", {1, 4000000000u}, 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProposeOccurrenceNumber(c.used, c.maximum), c.proposed);
    }
}

TEST(MapQualOccurrenceProposal, TheFieldTakesTheMaximumsDigits) {
    // 99 and 100 sit on either side of a step in width.
    for (const auto& [maximum, digits] : {std::pair{9, 1}, {99, 2}, {100, 3}, {999, 3}, {99999, 5}})
        EXPECT_EQ(OccurrenceDigits(maximum), digits) << maximum;
}

} // namespace
