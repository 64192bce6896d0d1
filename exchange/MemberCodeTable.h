// The record codes of objects that are members of a dictionary (transactions, data formats, DTDs); they
// add no kind of their own to an import file's kind list.
#pragma once

#include <string_view>

inline constexpr std::string_view kMemberCodes[] = {"1Y2", "1S2", "AJ2", "2W3"};
