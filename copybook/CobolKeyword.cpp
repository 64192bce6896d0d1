/*
 * Classifies a word by binary search in a table whose order is proved at compile time; a word
 * without an entry is a name.
 */
#include "copybook/CobolKeyword.h"

#include "copybook/CobolKeywordTable.h"

#include <algorithm>
#include <cstring>

namespace {
// One byte of the entry's array is kept for the terminating null.
constexpr size_t kMaxKeywordLength = sizeof(CobolKeyword::word) - 1;

// Strict less-than also rejects duplicates, so at most one entry can match a word.
constexpr bool IsSortedTable() {
    for (size_t i = 1; i < CobolKeywordTable.size(); ++i) {
        if (!(std::string_view(CobolKeywordTable[i - 1].word) < std::string_view(CobolKeywordTable[i].word)))
            return false;
    }
    return true;
}
static_assert(IsSortedTable(), "the keyword table must be sorted for binary search");
} // namespace

int CompareKeyword(std::string_view word, const char* entry) {
    return word.compare(entry);
}

int LookupCobolKeyword(std::string_view upperWord) {
    // Table words have at most 31 characters, so a longer word is always a name.
    if (upperWord.size() > kMaxKeywordLength)
        return kTokenName;
    // Stops at the first entry not less than the word, so one equality test settles the lookup.
    auto it = std::lower_bound(CobolKeywordTable.begin(), CobolKeywordTable.end(), upperWord,
                               [](const CobolKeyword& entry, std::string_view word) {
                                   return CompareKeyword(word, entry.word) > 0;
                               });
    if (it != CobolKeywordTable.end() && CompareKeyword(upperWord, it->word) == 0)
        return it->tokenClass;
    return kTokenName;
}
