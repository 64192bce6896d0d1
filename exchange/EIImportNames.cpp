// CEIImport: the sorted name lists of member import, sorted once and searched by halving.
#include "exchange/EIImport.h"

#include <algorithm>

void CEIImport::SortUniqueStrings(ImportEntries& entries) {
    // Stable, so that of equal names the entry met first in the file is the one kept.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ImportEntry& a, const ImportEntry& b) { return a.name < b.name; });
    entries.erase(std::unique(entries.begin(), entries.end(),
                              [](const ImportEntry& a, const ImportEntry& b) { return a.name == b.name; }),
                  entries.end());
}

int CEIImport::FindSortedString(const ImportEntries& entries, const std::string& name) {
    const auto found = std::lower_bound(
        entries.begin(), entries.end(), name,
        [](const ImportEntry& entry, const std::string& wanted) { return entry.name < wanted; });
    if (found == entries.end() || found->name != name)
        return -1;
    return int(found - entries.begin());
}
