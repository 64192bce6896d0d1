/*
 * Checks how entries of a new list get their positions from an earlier list. The first test runs a
 * table of small lists through the matcher and looks at both sides: the numbers given to the new
 * entries and what became of the earlier ones. The second compares the fast search for common
 * names, on random lists, with a plain full table written here. That search decides which entries
 * count as kept, so its choice among equally long answers matters as much as the length.
 */
#include "schemaloom/PositionMatcher.h"
#include "schemaloom/CommonNameSequence.h"

#include <gtest/gtest.h>
#include <random>

namespace {

struct Named {
    const char* name;
    int32_t position;
};

std::vector<MatchEntry> Entries(const std::vector<Named>& named) {
    std::vector<MatchEntry> entries;
    // The name fills both text fields of the entry, so a case needs to give it only once.
    for (const Named& n : named)
        entries.push_back({n.name, n.name, n.position});
    return entries;
}

std::vector<int32_t> NewPositions(const std::vector<MatchResult>& results) {
    std::vector<int32_t> positions;
    for (const MatchResult& result : results)
        positions.push_back(result.newPosition);
    return positions;
}

TEST(PositionMatcherTest, AssignsPositionsToTheNewEntries) {
    struct Case {
        const char* what;
        // True for the segment cases, where numbers must rise along the new list; false for
        // elements and attributes, where a kept entry holds its number even if a new one before it
        // gets a higher one.
        bool ascending;
        std::vector<Named> oldList;
        std::vector<Named> newList;
        std::vector<int32_t> assigned;    // per new entry
        std::vector<int32_t> oldAssigned; // per earlier entry, -1 when dropped
    };
    // With ascending numbers, new entries before a kept one count on from the last number given.
    // In the push case A keeps 20, X gets 21 and Y 22; B had 21, which is no longer above 22, so
    // it moves to 23. New entries after the last kept one hold their own number if it is higher:
    // after A at 40, X with 25 becomes 41, but Y stays at 50.
    const Case cases[] = {
        {"identical lists keep every number",
         true,
         {{"A", 20}, {"B", 25}},
         {{"A", 20}, {"B", 25}},
         {20, 25},
         {20, 25}},
        {"an inserted segment takes the next free number",
         true,
         {{"A", 20}, {"B", 25}},
         {{"A", 20}, {"X", 25}, {"B", 30}},
         {20, 21, 25},
         {20, 25}},
        {"inserted segments that reach a kept one push it up",
         true,
         {{"A", 20}, {"B", 21}},
         {{"A", 20}, {"X", 25}, {"Y", 30}, {"B", 35}},
         {20, 21, 22, 23},
         {20, 23}},
        {"an insertion before the first kept segment moves it",
         true,
         {{"A", 20}, {"B", 25}},
         {{"X", 20}, {"A", 25}, {"B", 30}},
         {20, 21, 25},
         {21, 25}},
        {"a removed segment is dropped, the others keep their numbers",
         true,
         {{"A", 20}, {"B", 25}, {"C", 30}},
         {{"A", 20}, {"C", 25}},
         {20, 30},
         {20, -1, 30}},
        {"trailing new segments above the running number keep their own",
         true,
         {{"A", 20}},
         {{"A", 20}, {"X", 25}, {"Y", 30}},
         {20, 25, 30},
         {20}},
        {"trailing new segments below the running number follow it",
         true,
         {{"A", 40}},
         {{"A", 20}, {"X", 25}, {"Y", 50}},
         {40, 41, 50},
         {40}},
        {"nothing earlier: the file's numbers stay", true, {}, {{"A", 20}, {"B", 25}}, {20, 25}, {}},
        {"nothing new: every earlier entry is dropped", true, {{"A", 20}}, {}, {}, {-1}},
        {"elements keep their numbers; new ones go after the highest earlier one",
         false,
         {{"a$id", 2}, {"a$kind", 3}},
         {{"a$id", 2}, {"a$note", 3}, {"a$kind", 4}},
         {2, 4, 3},
         {2, 3}},
        {"a removed attribute is dropped",
         false,
         {{"h$date", 2}, {"h$ref", 3}},
         {{"h$ref", 2}},
         {3},
         {-1, 3}},
        {"attributes that changed order: the later one counts as new",
         false,
         {{"a$x", 2}, {"a$y", 3}},
         {{"a$y", 2}, {"a$x", 3}},
         {3, 4},
         {-1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPositionMatcher matcher;
        matcher.SetOldList(Entries(c.oldList));
        matcher.SetNewList(Entries(c.newList));
        // The positions are assigned before GetOldResult is asked, since the earlier entries
        // report the numbers given here.
        EXPECT_EQ(c.assigned, NewPositions(matcher.AssignPositions(c.ascending)));
        const std::vector<MatchResult> old = matcher.GetOldResult();
        EXPECT_EQ(c.oldAssigned, NewPositions(old));
        for (size_t i = 0; i < old.size(); ++i)
            EXPECT_EQ(c.oldList[i].position, old[i].oldPosition);
    }
}

// The common names the way the full table of common lengths gives them, walked from the front with the
// old side moving on a tie.
std::vector<int32_t> CommonNamesFromFullTable(const std::vector<int32_t>& o, const std::vector<int32_t>& w) {
    const size_t n = o.size();
    const size_t m = w.size();
    // t[i][j] is the length of the longest common sequence of o from i on and w from j on. The
    // extra row and column of zeros stand for an empty rest, so i + 1 and j + 1 need no check.
    std::vector<std::vector<int32_t>> t(n + 1, std::vector<int32_t>(m + 1, 0));
    // Filled from the end, as each cell needs its neighbours below and to the right. The test i--
    // > 0 stops an unsigned index before it wraps.
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            t[i][j] = o[i] == w[j] ? t[i + 1][j + 1] + 1 : std::max(t[i + 1][j], t[i][j + 1]);
    std::vector<int32_t> common;
    size_t i = 0;
    size_t j = 0;
    while (i < n && j < m) {
        if (o[i] == w[j]) {
            common.push_back(o[i]);
            ++i;
            ++j;
        } else if (t[i + 1][j] >= t[i][j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
    return common;
}

TEST(PositionMatcherTest, CommonNamesAreThoseOfTheFullTable) {
    // A fixed seed gives the same lists in every run, so a failing round can be repeated.
    std::mt19937 random(20);
    for (int round = 0; round < 3000; ++round) {
        // Few distinct names give many ties; a shared head and tail exercise the trimming.
        const int alphabet = 2 + round % 5;
        std::uniform_int_distribution<int32_t> name(0, alphabet - 1);
        std::uniform_int_distribution<int> length(0, 12);
        // Head and tail have 0 to 2 names each and are the same for both lists of a round; only
        // the middle, 0 to 12 names, is drawn anew.
        std::vector<int32_t> head(static_cast<size_t>(length(random) % 3));
        std::vector<int32_t> tail(static_cast<size_t>(length(random) % 3));
        for (int32_t& n : head)
            n = name(random);
        for (int32_t& n : tail)
            n = name(random);
        auto list = [&] {
            std::vector<int32_t> names = head;
            for (int k = length(random); k > 0; --k)
                names.push_back(name(random));
            names.insert(names.end(), tail.begin(), tail.end());
            return names;
        };
        const std::vector<int32_t> o = list();
        const std::vector<int32_t> w = list();
        ASSERT_EQ(CommonNamesFromFullTable(o, w), CommonNameSequence(o, w)) << "round " << round;
    }
}

} // namespace
