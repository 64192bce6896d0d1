// The name shortener: names cut to 16 characters stay unique within a run, a repeated cut taking the first
// free counter in place of its end, counted in characters, not bytes.
#include "dataformat/OldADF.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One run of the shortener: names[i] is passed in turn and must come back as expected[i], so both
// lists have the same length and their order matters.
struct MangleCase {
    const char* what;
    std::vector<std::string> names;
    std::vector<std::string> expected;
};

// A counter replaces as many end characters as it has digits, and just when the result would pass
// 16. The eleventh ABCDEFGHIJKLMNOP finds 1 to 9 taken, so it keeps 14 characters and ends in 10,
// while QTY has room and becomes QTY1.
TEST(OldADF, MangleGivesEachNameAUniqueShortForm) {
    const MangleCase cases[] = {
        {"short names stay", {"A", "B"}, {"A", "B"}},
        {"a repeated long name takes counters",
         {"CUSTOMER-ADDRESS-LINE", "CUSTOMER-ADDRESS-LINE", "CUSTOMER-ADDRESS-LINE"},
         {"CUSTOMER-ADDRESS", "CUSTOMER-ADDRES1", "CUSTOMER-ADDRES2"}},
        {"a counter already given out is skipped",
         {"CUSTOMER-ADDRESS", "CUSTOMER-ADDRES1", "CUSTOMER-ADDRESS-LINE"},
         {"CUSTOMER-ADDRESS", "CUSTOMER-ADDRES1", "CUSTOMER-ADDRES2"}},
        {"a short repeated name gets the counter after it", {"QTY", "QTY"}, {"QTY", "QTY1"}},
        {"two-digit counters leave 14 characters",
         {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP",
          "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP",
          "ABCDEFGHIJKLMNOP"},
         {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNO1", "ABCDEFGHIJKLMNO2", "ABCDEFGHIJKLMNO3", "ABCDEFGHIJKLMNO4",
          "ABCDEFGHIJKLMNO5", "ABCDEFGHIJKLMNO6", "ABCDEFGHIJKLMNO7", "ABCDEFGHIJKLMNO8", "ABCDEFGHIJKLMNO9",
          "ABCDEFGHIJKLMN10"}},
        {"characters, not bytes", {"ÄÖÜÄÖÜÄÖÜÄÖÜÄÖÜÄÖ", "ÄÖÜÄÖÜÄÖÜÄÖÜÄÖÜÄÖ"}, {"ÄÖÜÄÖÜÄÖÜÄÖÜÄÖÜÄ", "ÄÖÜÄÖÜÄÖÜÄÖÜÄÖÜ1"}},
    };
    for (const MangleCase& c : cases) {
        // A new shortener for each case, because it remembers the names it has given out; a shared
        // one would carry counters from one case into the next.
        COldADF shortener;
        std::vector<std::string> given;
        for (const std::string& name : c.names)
            given.push_back(shortener.Mangle(name));
        EXPECT_EQ(given, c.expected) << c.what;
    }
}

} // namespace
