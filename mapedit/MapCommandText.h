// How a command's text is stored: in EDIMAPCMDS rows of at most 100 characters each, joined in order.
// COMMAND is a right-trimmed column (and every reader trims it), so no row may end in a blank: a row is
// cut before the blanks that would end it and the next row starts with them. Two consequences follow
// from the trimmed column and are accepted: blanks at the very end of a command are not stored, and a run
// of 100 or more blanks keeps 99 of them (the most a row can hold before the character that ends it).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

inline constexpr std::size_t kCommandRowChars = 100;

// The text cut from the front into parts of at most `partChars` characters (never inside a character's
// bytes), none ending in a blank; none for an empty or all-blank text.
std::vector<std::string> SplitCommandText(const std::string& text, std::size_t partChars = kCommandRowChars);
