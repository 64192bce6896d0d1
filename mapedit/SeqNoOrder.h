#pragma once

#include <vector>

// The sequence numbers that keep a list of rows in its order. A number above the one before it stays;
// any other becomes the one before it plus the step, starting from start. When that would pass the
// largest number a SEQNO column holds, the whole list is numbered afresh from start, by the step where
// the list fits and by 1 where it does not, so rows stored near the top keep their order too.
std::vector<int> OrderKeepingSeqNos(const std::vector<long long>& stored, int start, int step);
