/*
 * Chooses between the EBCDIC and the ASCII separator names by looking a platform name up in a
 * list. The two public functions share NamesFor and differ only in the list they pass. What they
 * return refers to the global tables, so callers get no copy to own.
 */
#include "editor/SeparatorNames.h"

#include <algorithm>
#include <string_view>

namespace {
constexpr std::string_view kEbcdicPlatforms[] = {"HPX-KR/770", "KTPS", "HPX", ""};

template <std::size_t N>
const SeparatorNameTable& NamesFor(const std::string& platform,
                                   const std::string_view (&ebcdicPlatforms)[N]) {
    // The whole name must match exactly: "HPX-KR" is in neither list and gets the ASCII names.
    const bool ebcdic = std::find(std::begin(ebcdicPlatforms), std::end(ebcdicPlatforms), platform) !=
                        std::end(ebcdicPlatforms);
    return ebcdic ? SeparatorNamesEbcdic : SeparatorNamesAscii;
}
} // namespace

const SeparatorNameTable& SeparatorNamesFor(const std::string& platform) {
    return NamesFor(platform, kEbcdicPlatforms);
}

const SeparatorNameTable& PartnerSeparatorNamesFor(const std::string& platform) {
    // A partner's separators are those of the interchanges it trades: an unknown platform reads as ASCII.
    static constexpr std::string_view kPartnerEbcdicPlatforms[] = {"HPX-KR/770", "HPX", "KTPS"};
    return NamesFor(platform, kPartnerEbcdicPlatforms);
}
