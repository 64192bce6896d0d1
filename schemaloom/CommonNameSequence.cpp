#include "schemaloom/CommonNameSequence.h"

#include <algorithm>
#include <cstddef>

namespace {

// For each pair (i, j) of the middle part, whether the walk steps past the old entry when the names
// differ: the common length from (i + 1, j) is at least the one from (i, j + 1). Counts are kept for
// two rows only; the walk needs no more than this one bit per pair (rows padded to whole words).
class StepTable {
public:
    StepTable(const int32_t* oldNames, size_t oldCount, const int32_t* newNames, size_t newCount)
        : wordsPerRow_((newCount + 63) / 64), bits_(oldCount * wordsPerRow_, 0) {
        std::vector<int32_t> below(newCount + 1, 0);
        std::vector<int32_t> row(newCount + 1, 0);
        for (size_t i = oldCount; i-- > 0;) {
            uint64_t* rowBits = &bits_[i * wordsPerRow_];
            uint64_t word = 0;
            row[newCount] = 0;
            for (size_t j = newCount; j-- > 0;) {
                const int32_t down = below[j];
                const int32_t right = row[j + 1];
                const bool oldMoves = down >= right;
                row[j] = oldNames[i] == newNames[j] ? below[j + 1] + 1 : (oldMoves ? down : right);
                // A bit of a pair with equal names is never read.
                word |= uint64_t{oldMoves} << (j % 64);
                if (j % 64 == 0) {
                    rowBits[j / 64] = word;
                    word = 0;
                }
            }
            std::swap(below, row);
        }
    }

    bool OldMoves(size_t i, size_t j) const { return (bits_[i * wordsPerRow_ + j / 64] >> (j % 64)) & 1u; }

private:
    size_t wordsPerRow_;
    std::vector<uint64_t> bits_;
};

} // namespace

// A shared head is matched first by the walk in any case. A shared tail is common to every longest
// subsequence of the rest too (appending the same name to both lists adds one to every common length),
// so the walk over the middle alone gives the same names; edits to a DTD are local, and the middle
// stays small.
std::vector<int32_t> CommonNameSequence(const std::vector<int32_t>& oldNames,
                                        const std::vector<int32_t>& newNames) {
    const size_t n = oldNames.size();
    const size_t m = newNames.size();
    size_t head = 0;
    while (head < n && head < m && oldNames[head] == newNames[head])
        ++head;
    size_t tail = 0;
    while (tail < n - head && tail < m - head && oldNames[n - 1 - tail] == newNames[m - 1 - tail])
        ++tail;

    std::vector<int32_t> common(oldNames.begin(), oldNames.begin() + static_cast<std::ptrdiff_t>(head));
    const size_t oldMiddle = n - head - tail;
    const size_t newMiddle = m - head - tail;
    if (oldMiddle > 0 && newMiddle > 0) {
        const int32_t* o = oldNames.data() + head;
        const int32_t* w = newNames.data() + head;
        StepTable steps(o, oldMiddle, w, newMiddle);
        size_t i = 0;
        size_t j = 0;
        while (i < oldMiddle && j < newMiddle) {
            if (o[i] == w[j]) {
                common.push_back(o[i]);
                ++i;
                ++j;
            } else if (steps.OldMoves(i, j)) {
                ++i;
            } else {
                ++j;
            }
        }
    }
    common.insert(common.end(), oldNames.end() - static_cast<std::ptrdiff_t>(tail), oldNames.end());
    return common;
}
