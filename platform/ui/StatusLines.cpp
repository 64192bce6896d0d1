#include "platform/ui/StatusLines.h"

#include "platform/ui/Font.h"
#include "platform/ui/ListBox.h"

#include <algorithm>

namespace {
// An entry's text starts this far from its edge, and the same is left after it.
constexpr int kStatusTextMargin = 8;

int LengthOf(const std::string& text, LineLength length) {
    if (length == LineLength::Bytes)
        return static_cast<int>(text.size());
    int characters = 0;
    for (unsigned char c : text)
        characters += (c & 0xC0) != 0x80; // UTF-8 lead bytes
    return characters;
}
} // namespace

void AppendStatusLine(CListBox& list, const std::string& text, LineLength length) {
    // The windows' own fonts stayed within 8 pixels a unit; wider letters of ours are measured, so that the
    // scroll range reaches the end of every line instead of cutting it.
    int width = kStatusPixelsPerUnit * LengthOf(text, length);
    if (!text.empty())
        width = std::max(width, list.GetFont().GetTextExtent(text).cx + kStatusTextMargin);
    if (list.GetHorizontalExtent() < width)
        list.SetHorizontalExtent(width);
    const int index = list.AddString(text);
    if (index >= 0)
        list.SetCurSel(index);
    if (index > kStatusLastLineIndex)
        list.DeleteString(0);
}
