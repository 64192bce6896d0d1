// The line list of a progress window: each line is appended and selected, the list's horizontal extent
// grows with the longest line, and the oldest line goes once the list is full.
#pragma once

#include <string>

class CListBox;

// How a line's length is counted for its width: the converter counts the bytes of its text, the client
// the characters it shows.
enum class LineLength { Bytes, Characters };

inline constexpr int kStatusPixelsPerUnit = 8;
// The list keeps at most this index, so 10001 lines.
inline constexpr int kStatusLastLineIndex = 10000;

// Widens the extent to 8 pixels per unit of the text's length, or to the text's width in the list's font
// when that is wider, when it is narrower (it never shrinks),
// appends the line and selects it when the list takes it, and deletes the first line when the new one's
// index passes 10000. The caller repaints.
void AppendStatusLine(CListBox& list, const std::string& text, LineLength length);
