#include "platform/ui/StatusLines.h"

#include "platform/ui/ListBox.h"

namespace {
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
    const int width = kStatusPixelsPerUnit * LengthOf(text, length);
    if (list.GetHorizontalExtent() < width)
        list.SetHorizontalExtent(width);
    const int index = list.AddString(text);
    if (index >= 0)
        list.SetCurSel(index);
    if (index > kStatusLastLineIndex)
        list.DeleteString(0);
}
