// The layout codes that open a header record, indexed by layout number: 1 fixed, 2 tagged, 3
// comma-separated; entry 0 stands for a header without a layout.
#pragma once

#include <string_view>

inline constexpr std::string_view kLayoutCodes[] = {"   ", "0C2", "0C1", "0C3"};
