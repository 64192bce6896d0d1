/*
 * Scans the sources under the table's folders line by line, reduces each quoted header to its
 * first folder and keeps the pairs LayerTable forbids. A text list is read into the same pair
 * type, and the comparison splits the two sets into what only one side holds. It sorts the list
 * itself but relies on the scan's result being sorted already.
 */
#include "tests/layers/IncludeScan.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {
bool IsSource(const fs::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

std::string FirstFolder(const fs::path& path) {
    return path.empty() ? std::string() : path.begin()->string();
}

// The folder a header lies in: a header named without a folder lies beside the file, a "./" or "../" path
// is resolved against the file, any other path starts at the source root.
std::string HeaderFolder(const fs::path& file, const std::string& header) {
    const fs::path written(header);
    if (!written.has_parent_path())
        return FirstFolder(file);
    // Resolved by text alone, without touching the disk: "../core/Object.h" in services/Log.h
    // becomes core/Object.h, so the folder is "core".
    if (header.starts_with("./") || header.starts_with("../"))
        return FirstFolder((file.parent_path() / written).lexically_normal());
    return FirstFolder(written);
}
} // namespace

std::vector<IncludePair> FindUpwardIncludes(const fs::path& root, const LayerTable& table) {
    // Anchored at the line start, so an include behind "//" does not match, nor does one in angle
    // brackets.
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<IncludePair> upward;
    for (const std::string& folder : table.Folders()) {
        if (!fs::is_directory(root / folder))
            continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || !IsSource(entry.path()))
                continue;
            const fs::path file = fs::relative(entry.path(), root);
            std::ifstream in(entry.path());
            std::smatch match;
            for (std::string line; std::getline(in, line);) {
                if (!std::regex_search(line, match, include))
                    continue;
                const std::string header = match[1];
                const std::string target = HeaderFolder(file, header);
                // Contains has to come first: Allows looks both folders up with at(), which throws
                // for a folder outside the table.
                if (table.Contains(target) && !table.Allows(folder, target))
                    upward.push_back({file.generic_string(), header});
            }
        }
    }
    // Directory iteration has no fixed order, and a file may include one header twice;
    // CompareWithList needs the sorted result.
    std::sort(upward.begin(), upward.end());
    upward.erase(std::unique(upward.begin(), upward.end()), upward.end());
    return upward;
}

std::vector<IncludePair> ReadIncludeList(std::istream& in) {
    std::vector<IncludePair> pairs;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        IncludePair pair;
        if (words >> pair.file >> pair.header)
            pairs.push_back(std::move(pair));
    }
    return pairs;
}

ListComparison CompareWithList(const std::vector<IncludePair>& found, std::vector<IncludePair> listed) {
    // set_difference needs both ranges in order. It counts duplicates, so a pair found once but
    // listed twice comes out stale once.
    std::sort(listed.begin(), listed.end());
    ListComparison result;
    std::set_difference(found.begin(), found.end(), listed.begin(), listed.end(),
                        std::back_inserter(result.unlisted));
    std::set_difference(listed.begin(), listed.end(), found.begin(), found.end(),
                        std::back_inserter(result.stale));
    return result;
}
