/*
 * Numbers the rows in one pass and falls back to fresh numbering when that pass overflows.
 */
#include "mapedit/SeqNoOrder.h"

#include <climits>

std::vector<int> OrderKeepingSeqNos(const std::vector<long long>& stored, int start, int step) {
    std::vector<int> numbers;
    numbers.reserve(stored.size());
    long long running = start;
    for (long long seqNo : stored) {
        // With start 0 and step 10, stored 10, 5, 30 gives 10, 20, 30.
        running = seqNo > running ? seqNo : running + step;
        // The sum is held in long long, so it can be compared before narrowing.
        if (running > INT_MAX)
            break;
        numbers.push_back(int(running));
    }
    if (numbers.size() == stored.size())
        return numbers;
    const long long count = static_cast<long long>(stored.size());
    const long long freshStep = start + count * step <= INT_MAX ? step : 1;
    numbers.clear();
    for (long long i = 1; i <= count; ++i)
        numbers.push_back(int(start + i * freshStep));
    return numbers;
}
