// An INI file held in memory: sections of key=value lines, names matched without regard to case, comments
// and unknown lines kept in place. Saving replaces the file atomically (a new file renamed over the old),
// so a crash leaves either the old or the new contents, never a half-written file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IniFile {
public:
    // The file's contents; a file that does not exist reads as empty. Other failures throw CFileException.
    static IniFile Load(const std::string& path);
    static IniFile Parse(std::string_view text);
    // Writes the contents to `path` (creating its folder); throws CFileException on failure.
    void Save(const std::string& path) const;
    std::string ToText() const;

    // The value of the first entry with this key in the first section of this name.
    std::optional<std::string> Find(std::string_view section, std::string_view key) const;
    // Keys of the section in file order (empty when the section is missing).
    std::vector<std::string> Keys(std::string_view section) const;
    // Replaces the value or adds the entry (and the section). Returns false when the section, key or value
    // cannot be written to an INI line (line breaks, '=' in a key, ']' in a section, empty names).
    bool Set(std::string_view section, std::string_view key, std::string_view value);
    // Whether the entry can be written to an INI line (what Set refuses, it refuses).
    static bool CanStore(std::string_view section, std::string_view key, std::string_view value);
    // Removes the key or the whole section; false when there was nothing to remove.
    bool RemoveKey(std::string_view section, std::string_view key);
    bool RemoveSection(std::string_view section);

private:
    struct Line {
        std::string key;  // empty: a comment, blank or unrecognised line kept as `text`
        std::string text; // the entry's value, or the raw line
    };
    struct Section {
        std::string name;
        std::vector<Line> lines;
    };
    Section* FindSection(std::string_view name);
    const Section* FindSection(std::string_view name) const;

    std::vector<Line> m_preamble; // lines before the first section header
    std::vector<Section> m_sections;
};
