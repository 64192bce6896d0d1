// The ties the registry gives the records of an import root's group: what a record must hold of the root
// (record fields numbered as the file's reader numbers them, a profile's PROFID first), the alternatives an
// export's several paths give, and the kinds an export may write for other objects, which stay unchecked.
#include "exchange/RootKeyTies.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace {

using Alternatives = std::set<std::set<std::pair<int, int>>>;

// The record kind's alternatives as (record field, root field) pairs; none when the kind is not listed.
std::optional<Alternatives> TiesOf(int rootType, int recordType) {
    const RootKeyTies& ties = KeyTiesOfRoot(rootType);
    const auto found = ties.find(recordType);
    if (found == ties.end())
        return std::nullopt;
    Alternatives alternatives;
    for (const std::vector<KeyTie>& alternative : found->second) {
        std::set<std::pair<int, int>> pairs;
        for (const KeyTie& tie : alternative)
            pairs.emplace(tie.recordField, tie.rootField);
        alternatives.insert(pairs);
    }
    return alternatives;
}

struct TieCase {
    const char* name;
    int rootType;
    int recordType;
    std::optional<Alternatives> expected;
};

TEST(RootKeyTies, EachRootKindTiesWhatItsExportWritesForIt) {
    const TieCase cases[] = {
        {"a map's commands", 500, 5508, Alternatives{{{0, 0}}}},
        {"a map's local variables name it in their eighth field", 500, 5505, Alternatives{{{7, 0}}}},
        {"a map's control-string rows", 500, 702, Alternatives{{{0, 0}}}},
        {"a map's send usages", 500, 202, Alternatives{{{1, 0}}}},
        {"no other map is written with a map", 500, 500, std::nullopt},
        {"the code lists a map brings are their own", 500, 304, std::nullopt},
        {"the data formats a map brings are their own", 500, 402, std::nullopt},
        {"a control string's map", 701, 500, Alternatives{{{0, 0}}}},
        {"a data format dictionary's formats", 400, 402, Alternatives{{{0, 0}}}},
        {"a data format dictionary's record members", 400, 5203, Alternatives{{{0, 0}}}},
        {"record-ID information is shared by dictionaries", 400, 401, std::nullopt},
        {"a standard's transactions, or those of its envelope standard", 311, 301,
         Alternatives{{{0, 0}}, {{0, 5}}}},
        {"a standard's envelope standard is written with it", 311, 311, Alternatives{{{0, 0}}, {{0, 5}}}},
        {"an XML dictionary's DTDs", 462, 460, Alternatives{{{0, 0}}}},
        {"an XML dictionary's DTD details name it second", 462, 461, Alternatives{{{1, 0}}}},
        {"a code list's entries", 304, 5400, Alternatives{{{0, 0}}}},
        {"a translation table's entries", 508, 5402, Alternatives{{{0, 0}}}},
        {"a cross-reference table's entries", 509, 5401, Alternatives{{{0, 0}}}},
        {"an envelope control string's rows", 704, 705, Alternatives{{{0, 0}}}},
        {"a partner's send usages, by partner or by its second partner field", 200, 202,
         Alternatives{{{3, 1}}, {{22, 1}}}},
        {"a network profile's operations, after PROFID", 102, 107, Alternatives{{{1, 1}}}},
        {"comments stand for any object", 200, 5001, std::nullopt},
    };
    for (const TieCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TiesOf(c.rootType, c.recordType), c.expected);
    }
    EXPECT_TRUE(KeyTiesOfRoot(5001).empty());
}

} // namespace
