// Small text helpers: leading blanks, blank texts and the two-digit hexadecimal form of a byte.
#pragma once

#include "platform/base/Types.h"

#include <string>
#include <string_view>

// Drops the leading blanks of text. With a mark other than a blank, only when the first non-blank
// character is the mark. A text made only of blanks is left as it is. Returns TRUE.
BOOL TrimLeadingBlanks(std::string& text, char mark = ' ');
// Every character is a blank (also for an empty text).
BOOL IsBlankText(std::string_view text);
// Two upper-case hexadecimal digits.
std::string ByteToHex(BYTE value);
// The byte of two upper-case hexadecimal digits (callers upper-case them first).
BYTE HexToByte(char high, char low);
