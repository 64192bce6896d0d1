// The includes of the client's folders that point up the layer table, and their comparison with the
// committed list of those still allowed.
#pragma once

#include "tests/layers/LayerTable.h"

#include <compare>
#include <filesystem>
#include <istream>
#include <string>
#include <vector>

// A file (relative to the source root) and a header it includes, as written.
struct IncludePair {
    std::string file;
    std::string header;
    auto operator<=>(const IncludePair&) const = default;
};

// Every include "..." of a source file under a folder of the table that the table does not allow, sorted.
// A header is judged by its first folder (after resolving a "./" or "../" path against the file); headers
// of folders outside the table are not judged.
std::vector<IncludePair> FindUpwardIncludes(const std::filesystem::path& root, const LayerTable& table);

// The committed list: one "<file> <header>" pair a line; '#' starts a comment.
std::vector<IncludePair> ReadIncludeList(std::istream& in);

struct ListComparison {
    std::vector<IncludePair> unlisted; // found, but not on the list
    std::vector<IncludePair> stale;    // on the list, but no longer found
};
ListComparison CompareWithList(const std::vector<IncludePair>& found, std::vector<IncludePair> listed);
