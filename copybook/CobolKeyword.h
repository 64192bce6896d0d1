// Keyword lookup for the scanner's token filter.
#pragma once

#include <string_view>

// Byte-wise comparison (unsigned, like strcmp) of a word with a table entry.
int CompareKeyword(std::string_view word, const char* entry);
// The token class of an upper-cased word, or the NAME token when the word is not a keyword.
int LookupCobolKeyword(std::string_view upperWord);
