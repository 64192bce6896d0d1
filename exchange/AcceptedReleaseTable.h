// The header releases a tagged file may carry; the fixed and comma-separated layouts only accept the first,
// the release this program writes.
#pragma once

#include <string_view>

inline constexpr std::string_view kAcceptedReleases[] = {"010401000000", "010301000000", "010201000000"};
