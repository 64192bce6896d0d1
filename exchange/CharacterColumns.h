// Fixed-width columns of export files count characters, not bytes: a UTF-8 text keeps its multi-byte
// characters whole when it is measured, cut or padded.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace columns {
// The number of characters of the text (bytes that do not continue a UTF-8 sequence).
std::size_t CountCharacters(std::string_view text);
// The byte offset `count` characters after `from`, or the text's size when it has fewer.
std::size_t AdvanceCharacters(std::string_view text, std::size_t from, std::size_t count);
// The text cut to `width` characters or padded with blanks to them.
std::string FitToWidth(std::string_view text, std::size_t width);
} // namespace columns
