/*
 * Turns the table's text into a level number per folder plus a set of declared uses between
 * folders of one level, and answers include questions from these two maps. Reading gathers faults
 * instead of stopping at the first, and checks for circles last, when the accepted uses are
 * complete.
 */
#include "tests/layers/LayerTable.h"

#include <functional>
#include <sstream>

namespace {
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}
} // namespace

LayerTable LayerTable::Read(std::istream& in, std::vector<std::string>& errors) {
    LayerTable table;
    // Held back until all layers are read, so a uses line may stand above the line that names its
    // folders.
    std::vector<std::vector<std::string>> uses;
    int level = 0;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> words = Words(line);
        if (words.empty())
            continue;
        if (words.size() >= 3 && words[1] == "uses") {
            uses.push_back(std::move(words));
            continue;
        }
        for (const std::string& folder : words) {
            // emplace leaves an existing entry alone, so a folder named twice keeps its first
            // level: "a b" then "b" leaves b at 0.
            if (!table.m_level.emplace(folder, level).second)
                errors.push_back(folder + " is named twice");
            table.m_folders.push_back(folder);
        }
        ++level;
    }
    for (const std::vector<std::string>& line : uses) {
        const std::string& user = line[0];
        for (auto used = line.begin() + 2; used != line.end(); ++used) {
            if (!table.Contains(user) || !table.Contains(*used))
                errors.push_back(user + " uses " + *used + ": not a folder of the table");
            else if (table.m_level.at(user) != table.m_level.at(*used))
                errors.push_back(user + " uses " + *used + ": not a folder of its own line");
            else
                table.m_uses[user].insert(*used);
        }
    }
    table.CheckUses(errors);
    return table;
}

// Side-by-side folders that use one another in a circle could not be built as separate libraries.
void LayerTable::CheckUses(std::vector<std::string>& errors) const {
    enum class Mark { Open, Done };
    std::map<std::string, Mark> marks;
    // Depth-first walk: a folder without a mark is unvisited, Open is on the current path, Done
    // leads to no circle. Meeting an Open folder closes a circle, as b, c, d and back to b does.
    std::function<bool(const std::string&)> reachesOpen = [&](const std::string& folder) {
        const auto mark = marks.find(folder);
        if (mark != marks.end())
            return mark->second == Mark::Open;
        marks[folder] = Mark::Open;
        if (const auto used = m_uses.find(folder); used != m_uses.end()) {
            for (const std::string& next : used->second) {
                if (reachesOpen(next))
                    return true;
            }
        }
        marks[folder] = Mark::Done;
        return false;
    };
    for (const auto& [user, used] : m_uses) {
        if (reachesOpen(user)) {
            // Names the folder the walk started from, which may only lead into the circle. The
            // walk ends here because its marks are left Open.
            errors.push_back("uses form a circle through " + user);
            return;
        }
    }
}

bool LayerTable::Allows(const std::string& from, const std::string& to) const {
    if (from == to)
        return true;
    // Both folders must be in the table, or at() throws. Levels count up from the bottom, so a
    // smaller number is a lower layer.
    const int fromLevel = m_level.at(from);
    const int toLevel = m_level.at(to);
    if (toLevel != fromLevel)
        return toLevel < fromLevel;
    const auto used = m_uses.find(from);
    // A use counts in its own direction and is not passed on: with b using c and c using d, b may
    // not include d.
    return used != m_uses.end() && used->second.contains(to);
}
