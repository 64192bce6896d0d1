// The entries of a separator drop-down: one per byte value, in code order so that an entry's index is its
// byte, each reading "<two hex digits> - <name>". The names depend on the character set of the system's host
// platform: the host platforms (and a system that names none) work in EBCDIC, every other one in ASCII.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// TRUE for "HPX-KR/770", "KTPS", "HPX" and the empty platform (exact comparisons).
bool UsesEbcdicSeparators(std::string_view platform);

// The 256 entries for the platform.
std::vector<std::string> SeparatorEntries(std::string_view platform);
