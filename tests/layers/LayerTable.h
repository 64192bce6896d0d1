// The layer table of the client's folders (cmake/ClientLayers.txt): which folder may include which.
#pragma once

#include <istream>
#include <map>
#include <set>
#include <string>
#include <vector>

class LayerTable {
public:
    // Reads a table: one line of side-by-side folders per layer, bottom first, and "<folder> uses
    // <folder>..." lines; '#' starts a comment. Faults (a folder named twice, an unknown folder, a use
    // outside the user's own line, uses in a circle) are added to `errors`.
    static LayerTable Read(std::istream& in, std::vector<std::string>& errors);

    const std::vector<std::string>& Folders() const { return m_folders; }
    bool Contains(const std::string& folder) const { return m_level.contains(folder); }
    // A file of `from` may include a header of `to`: its own folder, a lower layer, or a declared use.
    bool Allows(const std::string& from, const std::string& to) const;

private:
    void CheckUses(std::vector<std::string>& errors) const;

    std::vector<std::string> m_folders;
    std::map<std::string, int> m_level;
    std::map<std::string, std::set<std::string>> m_uses;
};
