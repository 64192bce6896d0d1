#include "platform/ui/ListSearch.h"

#include <QString>

namespace {
int CompareNoCase(const std::string& a, const std::string& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive);
}

bool Matches(const std::string& entry, const std::string& text, bool exact) {
    if (exact)
        return CompareNoCase(entry, text) == 0;
    return entry.size() >= text.size() && CompareNoCase(entry.substr(0, text.size()), text) == 0;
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

std::string ListEntryKey(const std::string& text) {
    return QString::fromStdString(text).toCaseFolded().toStdString();
}

int SortedInsertPosition(int count, const std::function<std::string(int)>& textAt, const std::string& text) {
    int low = 0;
    int high = count;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (CompareNoCase(textAt(mid), text) <= 0)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}
