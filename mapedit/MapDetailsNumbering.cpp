#include "mapedit/MapDetailsNumbering.h"

namespace mapdetails {

LONG NextDepthSequence(LONG current, LONG& counter) {
    if (current >= counter) {
        counter = current + 1;
        return current;
    }
    return counter++;
}

std::vector<LONG> NumbersAfterMove(const std::vector<LONG>& numbers, std::size_t moved) {
    std::vector<LONG> renumbered = numbers;
    LONG next = moved > 0 && moved <= numbers.size() ? numbers[moved - 1] + 1 : 1;
    for (std::size_t i = moved; i < renumbered.size(); ++i)
        renumbered[i] = next++;
    return renumbered;
}

} // namespace mapdetails
