#include "editor/SeparatorNames.h"

#include <algorithm>
#include <string_view>

namespace {
constexpr std::string_view kEbcdicPlatforms[] = {"HPX-KR/770", "KTPS", "HPX", ""};
} // namespace

const SeparatorNameTable& SeparatorNamesFor(const std::string& platform) {
    const bool ebcdic = std::find(std::begin(kEbcdicPlatforms), std::end(kEbcdicPlatforms), platform) !=
                        std::end(kEbcdicPlatforms);
    return ebcdic ? SeparatorNamesEbcdic : SeparatorNamesAscii;
}
