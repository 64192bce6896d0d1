#include "mapedit/MapQualOccurrenceProposal.h"

#include <algorithm>
#include <array>
#include <string>

namespace {
// The free number is looked for a thousand numbers at a time, so a loop that may repeat without end needs
// no table as large as its maximum.
constexpr long long kWindow = 1000;

long long LowestFree(const std::vector<DWORD>& used, long long maximum) {
    std::array<bool, kWindow> taken{};
    for (long long start = 1; start <= maximum; start += kWindow) {
        const long long end = std::min(start + kWindow - 1, maximum);
        taken.fill(false);
        for (const DWORD number : used)
            if (number >= start && number <= end)
                taken[std::size_t(number - start)] = true;
        for (long long i = 0; start + i <= end; ++i)
            if (!taken[std::size_t(i)])
                return start + i;
    }
    return 0;
}
} // namespace

LONG ProposeOccurrenceNumber(const std::vector<DWORD>& used, LONG maximum) {
    long long next = 1;
    for (const DWORD number : used)
        next = std::max(next, (long long)number + 1);
    if (next > maximum)
        next = LowestFree(used, maximum);
    return LONG(next);
}

int OccurrenceDigits(LONG maximum) {
    return int(std::to_string(maximum).size());
}
