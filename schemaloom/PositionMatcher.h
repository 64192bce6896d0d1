// CPositionMatcher: matches the entries of an earlier list (segment usages or element parameters) to the
// entries of the new one by name and gives the new entries position numbers that keep the earlier ones.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct MatchEntry {
    std::string name; // what the two lists are matched by
    std::string key;  // the segment id of a usage, or the element name of a parameter
    int32_t position = 0;
};

// For an earlier entry: newPosition is the number it carries in the adjusted standard (-1 when it has no
// match) and oldPosition its earlier number. For a new entry: newPosition is the number assigned to it
// and oldPosition the one it has in the new file.
struct MatchResult {
    std::string name;
    std::string key;
    int32_t newPosition = 0;
    int32_t oldPosition = 0;
};

class CPositionMatcher {
public:
    // Takes the earlier entries over; their results start with both positions equal.
    void SetOldList(std::vector<MatchEntry> entries);
    void SetNewList(std::vector<MatchEntry> entries);

    // One result per new entry, in order. Ascending (segments): numbers keep rising along the list, so a
    // kept entry moves up when the numbers given to inserted ones reach it. Not ascending (element
    // parameters): kept entries keep their numbers and inserted ones are numbered after the highest
    // earlier one. Updates the earlier entries' results.
    std::vector<MatchResult> AssignPositions(bool ascending);
    std::vector<MatchResult> GetOldResult() const { return oldResult_; }

private:
    std::vector<MatchEntry> oldEntries_;
    std::vector<MatchEntry> newEntries_;
    std::vector<MatchResult> oldResult_;
};
