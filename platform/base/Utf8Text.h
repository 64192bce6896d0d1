// Text as it is stored (UTF-8) seen as characters: lengths, positions and the splicing of typed or pasted
// characters count characters, whatever number of bytes each one takes. Case conversion of single
// characters covers every alphabet, not only ASCII.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace utf8 {

// The most bytes one character takes; a buffer for n characters holds n times this.
inline constexpr std::size_t kMaxBytesPerChar = 4;

// The number of characters (a byte that does not start a valid sequence counts as one).
std::size_t CharCount(std::string_view text);
// The byte offset where the character at the position starts; the text's size for positions at or past
// its end.
std::size_t ByteOffset(std::string_view text, std::size_t position);
// The first `count` characters.
std::string Left(std::string_view text, std::size_t count);
// The character at the byte offset, and the offset moved past it; U+FFFD for a byte that starts no valid
// sequence (which then moves one byte).
char32_t Next(std::string_view text, std::size_t& offset);
// The bytes of a character; an invalid code point gives U+FFFD.
std::string Encode(char32_t ch);
// Upper case of one character, in any alphabet; characters without one stay as they are.
char32_t Upper(char32_t ch);
// The characters of a text in upper case.
std::string Upper(std::string_view text);

} // namespace utf8
