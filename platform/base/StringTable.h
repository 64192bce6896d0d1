// The string table: resource ids to texts. Texts live in resources/strings, one table per subsystem; the
// program (and each test main) installs them once at start.
#pragma once

#include "platform/base/Types.h"

#include <span>
#include <string>
#include <string_view>

struct StringEntry {
    UINT id;
    std::string_view text;
};

namespace StringTable {
// Adds a table of entries. Throws std::logic_error when an id is already defined.
void Install(std::span<const StringEntry> entries);
// The text of an id, or nullptr when the table has none.
const std::string* Find(UINT id);
// Removes every installed entry (tests only).
void Clear();
} // namespace StringTable

// The class library's LoadString: the text of an id, or an empty string when it has none.
std::string LoadString(UINT id);
