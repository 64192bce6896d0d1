// How a command's text is stored: in EDIMAPCMDS rows of at most 100 characters each, joined in order.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

inline constexpr std::size_t kCommandRowChars = 100;

// The text cut from the front into parts of at most `partChars` characters (never inside a character's
// bytes); none for an empty text.
std::vector<std::string> SplitCommandText(const std::string& text, std::size_t partChars = kCommandRowChars);
