#include "copybook/CopybookMessageTexts.h"
#include "resources/strings/StringTables.h"

#include <algorithm>
#include <array>

namespace {
// The parser's scanner, grammar and PICTURE messages (16500 on) come from the parser's own list; its file
// messages share their ids with the client's file messages, which the shell's table holds.
constexpr int kFirstParserMessage = 16500;

constexpr std::size_t kParserMessageCount = static_cast<std::size_t>(
    std::count_if(kCopybookMessageTexts.begin(), kCopybookMessageTexts.end(),
                  [](const CopybookMessageText& entry) { return entry.id >= kFirstParserMessage; }));

// Without the prefix of button set, icon and route a message goes to the status window while it is open.
constexpr auto kCopybookStrings = [] {
    std::array<StringEntry, kParserMessageCount> entries{};
    std::size_t next = 0;
    for (const CopybookMessageText& entry : kCopybookMessageTexts)
        if (entry.id >= kFirstParserMessage)
            entries[next++] = StringEntry{static_cast<UINT>(entry.id), entry.text};
    return entries;
}();
} // namespace

std::span<const StringEntry> strings::Copybook() {
    return kCopybookStrings;
}
