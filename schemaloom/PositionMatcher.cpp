/*
 * Numbers a new list after an earlier one by walking both along the names they have in common.
 * Matched entries start from their earlier position, unmatched earlier ones get -1, and inserted
 * ones draw on a running number. Both lists are set before AssignPositions, which also updates the
 * results kept for the earlier list.
 */
#include "schemaloom/PositionMatcher.h"

#include "schemaloom/CommonNameSequence.h"

#include <unordered_map>

namespace {
// Names as ids, so that the comparison does not compare texts again and again.
class NameIds {
public:
    std::vector<int32_t> Of(const std::vector<MatchEntry>& entries) {
        std::vector<int32_t> ids;
        ids.reserve(entries.size());
        for (const MatchEntry& entry : entries)
            ids.push_back(ids_.emplace(entry.name, static_cast<int32_t>(ids_.size())).first->second);
        return ids;
    }

private:
    std::unordered_map<std::string, int32_t> ids_;
};
} // namespace

void CPositionMatcher::SetOldList(std::vector<MatchEntry> entries) {
    oldEntries_ = std::move(entries);
    oldResult_.clear();
    oldResult_.reserve(oldEntries_.size());
    for (const MatchEntry& entry : oldEntries_)
        oldResult_.push_back({entry.name, entry.key, entry.position, entry.position});
}

void CPositionMatcher::SetNewList(std::vector<MatchEntry> entries) {
    newEntries_ = std::move(entries);
}

std::vector<MatchResult> CPositionMatcher::AssignPositions(bool ascending) {
    const std::vector<MatchEntry>& o = oldEntries_;
    const std::vector<MatchEntry>& w = newEntries_;
    const size_t n = o.size();
    const size_t m = w.size();

    int32_t low = 0;
    int32_t high = 0;
    if (n > 0) {
        // Ascending numbering counts up from just below the first earlier position, so an entry
        // inserted at the front can take that position itself.
        low = o.front().position - 1;
        high = o.back().position;
    } else if (m > 0) {
        low = w.front().position - 1;
        high = w.back().position;
    }
    int32_t k = ascending ? low : high;

    std::vector<MatchResult> result;
    result.reserve(m);
    for (const MatchEntry& entry : w)
        result.push_back({entry.name, entry.key, entry.position, entry.position});

    NameIds names;
    const std::vector<int32_t> oldIds = names.Of(o);
    const std::vector<int32_t> newIds = names.Of(w);
    size_t i = 0;
    size_t j = 0;
    // The inner loops have no end check: they rely on every common id occurring in both lists, in
    // this order.
    for (int32_t common : CommonNameSequence(oldIds, newIds)) {
        for (; oldIds[i] != common; ++i)
            oldResult_[i].newPosition = -1;
        for (; newIds[j] != common; ++j)
            result[j].newPosition = ++k;
        result[j].newPosition = o[i].position;
        if (ascending) {
            // Earlier A=10, B=11 and new A, X, B: A keeps 10, X takes 11, so B moves to 12 in both
            // results.
            if (k >= o[i].position) {
                ++k;
                result[j].newPosition = k;
                oldResult_[i].newPosition = k;
            }
            k = result[j].newPosition;
        }
        ++i;
        ++j;
    }
    // An inserted segment after the last kept one keeps its own number while that lies above the running
    // one (the new file's numbers rise, so every later one does too).
    for (; j < m; ++j)
        if (!ascending || k >= result[j].newPosition)
            result[j].newPosition = ++k;
    for (; i < n; ++i)
        oldResult_[i].newPosition = -1;
    return result;
}
