#include "mapedit/MapDetailsNumbering.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace mapdetails {

namespace {

// DEEPSEQNO and ELEOCCURNO are 2-byte columns, bound as such: a larger number could not be written, nor a
// row holding one found by its key.
constexpr LONGLONG kLargestNumber = std::numeric_limits<std::int16_t>::max();

// The numbers worked out in a wider type; a sequence that would pass the largest number is numbered
// 1, 2, 3 ... in its order instead.
std::vector<LONG> WithinRange(const std::vector<LONGLONG>& wide) {
    std::vector<LONG> numbers(wide.size());
    const bool passes =
        std::any_of(wide.begin(), wide.end(), [](LONGLONG number) { return number > kLargestNumber; });
    for (std::size_t i = 0; i < wide.size(); ++i)
        numbers[i] = passes ? LONG(i + 1) : LONG(wide[i]);
    return numbers;
}

} // namespace

std::vector<LONG> DepthSequenceNumbers(const std::vector<LONG>& stored) {
    std::vector<LONGLONG> wide;
    wide.reserve(stored.size());
    LONGLONG counter = 1;
    for (LONG current : stored) {
        if (current >= counter) {
            wide.push_back(current);
            counter = LONGLONG(current) + 1;
        } else {
            wide.push_back(counter++);
        }
    }
    return WithinRange(wide);
}

std::vector<LONG> NumbersAfterMove(const std::vector<LONG>& numbers, std::size_t moved) {
    std::vector<LONGLONG> wide(numbers.begin(), numbers.end());
    LONGLONG next = moved > 0 && moved <= numbers.size() ? LONGLONG(numbers[moved - 1]) + 1 : 1;
    for (std::size_t i = moved; i < wide.size(); ++i)
        wide[i] = next++;
    return WithinRange(wide);
}

std::vector<LONG> NumbersWithNewMapping(const std::vector<LONG>& numbers) {
    std::vector<LONGLONG> wide(numbers.begin(), numbers.end());
    const LONGLONG largest = numbers.empty() ? 0 : *std::max_element(numbers.begin(), numbers.end());
    wide.push_back(std::max<LONGLONG>(largest, 0) + 1);
    return WithinRange(wide);
}

} // namespace mapdetails
