// The order of a list's rows sorted by the texts of one column, as a click on the column's heading sorts
// them: empty texts first, then numbers by their value, then other texts alphabetically without regard
// to case (byte by byte where they differ only in case); rows with equal texts keep their order. Descending
// reverses the order of the texts, not that of equal rows. n log n in the rows.
#pragma once

#include <string>
#include <vector>

// The indexes of `texts` in sorted order.
std::vector<int> SortedRowOrder(const std::vector<std::string>& texts, bool descending);
