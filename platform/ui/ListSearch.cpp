#include "platform/ui/ListSearch.h"

#include <QString>

#include <algorithm>

namespace {
// Texts of plain ASCII fold and compare byte by byte, as Qt folds them; lists of thousands of names are
// sorted and searched without making a wide copy of each.
bool IsAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char FoldAscii(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool Matches(const std::string& entry, const std::string& text, bool exact) {
    if (exact)
        return CompareListTexts(entry, text) == 0;
    return entry.size() >= text.size() && CompareListTexts(entry.substr(0, text.size()), text) == 0;
}
} // namespace

int FindListEntry(int count, const std::function<std::string(int)>& textAt, int startAfter,
                  const std::string& text, bool exact) {
    if (count <= 0)
        return -1;
    const int first = (startAfter < 0 || startAfter >= count) ? 0 : startAfter + 1;
    for (int n = 0; n < count; ++n) {
        const int index = (first + n) % count;
        if (Matches(textAt(index), text, exact))
            return index;
    }
    return -1;
}

int CompareListTexts(const std::string& a, const std::string& b) {
    // One pass over the common part: while both texts are plain ASCII up to a difference, that difference
    // decides as Qt's case-insensitive comparison would (a text's leading ASCII characters are its first
    // UTF-16 units), whatever follows it. Sorting and merging thousands of entries compares each pair once
    // instead of scanning both texts for non-ASCII bytes first.
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (static_cast<unsigned char>(a[i]) >= 0x80 || static_cast<unsigned char>(b[i]) >= 0x80)
            return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive);
        const char x = FoldAscii(a[i]);
        const char y = FoldAscii(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    // Equal up to the shorter one's end: the longer text has more UTF-16 units too, whatever its tail holds.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::string ListEntryKey(const std::string& text) {
    if (!IsAscii(text))
        return QString::fromStdString(text).toCaseFolded().toStdString();
    std::string key(text);
    std::transform(key.begin(), key.end(), key.begin(), FoldAscii);
    return key;
}

int SortedInsertPosition(int count, const std::function<std::string(int)>& textAt, const std::string& text) {
    int low = 0;
    int high = count;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (CompareListTexts(textAt(mid), text) <= 0)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}
