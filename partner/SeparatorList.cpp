/*
 * Builds the labels of a separator list by pairing each index of a name table with its two hex
 * digits. The table is picked by an exact match of the host platform against a short list, and
 * anything not on that list gets the ASCII names.
 */
#include "partner/SeparatorList.h"

#include "partner/AsciiSeparatorNames.h"
#include "partner/EbcdicSeparatorNames.h"

#include <algorithm>
#include <array>

namespace {
constexpr std::array<std::string_view, 4> kEbcdicPlatforms = {"HPX-KR/770", "KTPS", "HPX", ""};
constexpr char kHexDigits[] = "0123456789ABCDEF";
} // namespace

bool UsesEbcdicSeparators(std::string_view platform) {
    return std::find(kEbcdicPlatforms.begin(), kEbcdicPlatforms.end(), platform) != kEbcdicPlatforms.end();
}

std::vector<std::string> SeparatorEntries(std::string_view platform) {
    const auto& names = UsesEbcdicSeparators(platform) ? kEbcdicSeparatorNames : kAsciiSeparatorNames;
    std::vector<std::string> entries;
    entries.reserve(names.size());
    for (std::size_t byte = 0; byte < names.size(); ++byte) {
        // The high half comes first: index 75 is 0x4B, so the digits are "4" and "B" and the entry
        // starts "4B - ".
        std::string entry{kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
        entry += " - ";
        entry += names[byte];
        entries.push_back(std::move(entry));
    }
    return entries;
}
