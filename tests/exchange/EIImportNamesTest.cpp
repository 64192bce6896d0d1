// The sorted name lists of member import: the same list as repeated passes over neighbours that drop the
// later of two equal names and swap a descending pair, found again by halving.
#include "exchange/EIImport.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The neighbour passes, as a reference: slow, but plainly the list the import expects.
ImportEntries SortedByPasses(ImportEntries entries) {
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (std::size_t i = 0; i + 1 < entries.size();) {
            if (entries[i].name == entries[i + 1].name) {
                entries.erase(entries.begin() + long(i) + 1);
                continue;
            }
            if (entries[i + 1].name < entries[i].name) {
                std::swap(entries[i], entries[i + 1]);
                swapped = true;
            }
            ++i;
        }
    }
    return entries;
}

TEST(ImportNames, SortingKeepsTheFirstOfEqualNamesAsThePassesDo) {
    std::mt19937 random(44);
    // Names over a few letters, bytes above 0x7F among them, so that many repeat.
    const std::string letters = "AB\xC3\xA9z";
    for (int round = 0; round < 200; ++round) {
        ImportEntries entries;
        const int count = int(random() % 40);
        for (int i = 0; i < count; ++i) {
            std::string name;
            for (int length = 1 + int(random() % 3); length > 0; --length)
                name += letters[random() % letters.size()];
            entries.push_back({name, {}, ULONGLONG(i), FALSE, 0});
        }
        ImportEntries sorted = entries;
        CEIImport::SortUniqueStrings(sorted);
        const ImportEntries expected = SortedByPasses(entries);
        ASSERT_EQ(sorted.size(), expected.size());
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            EXPECT_EQ(sorted[i].name, expected[i].name);
            EXPECT_EQ(sorted[i].offset, expected[i].offset) << sorted[i].name;
            EXPECT_EQ(CEIImport::FindSortedString(sorted, sorted[i].name), int(i));
        }
        EXPECT_EQ(CEIImport::FindSortedString(sorted, "missing"), -1);
    }
    EXPECT_EQ(CEIImport::FindSortedString({}, "A"), -1);
}

} // namespace
