// The display texts of one-byte separator values (segment, element and sub-element delimiters, release
// characters): one table for hosts that speak ASCII and one for EBCDIC hosts, each of 256 entries indexed
// by the byte value. Every entry begins with the value as two upper-case hexadecimal digits, so a sorted
// combo box keeps entry n at position n. The texts are UTF-8.
#pragma once

#include <array>
#include <string>

using SeparatorNameTable = std::array<const char*, 256>;

extern const SeparatorNameTable SeparatorNamesAscii;
extern const SeparatorNameTable SeparatorNamesEbcdic;

// The table for a system's server platform (CEDILogicalDB::GetPlatform): the EBCDIC names for "HPX-KR/770",
// "KTPS", "HPX" and an empty platform, the ASCII names for any other.
const SeparatorNameTable& SeparatorNamesFor(const std::string& platform);
// The table a trading partner's separators are named from: the EBCDIC names for "HPX-KR/770", "HPX" and
// "KTPS", the ASCII names for any other platform, an empty one included.
const SeparatorNameTable& PartnerSeparatorNamesFor(const std::string& platform);
// Which of the two a page names its separators by.
using SeparatorNameRule = const SeparatorNameTable& (*)(const std::string& platform);
