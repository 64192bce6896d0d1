/*
 * Turns the texts of one column into a list of row indexes in sorted order. SortedRowOrder builds
 * one key per text up front, so that comparisons neither trim nor parse again, and then sorts only
 * the indexes. KeyOf picks the kind with Trimmed and ReadNumber; Compare orders by kind first and
 * by value within a kind.
 */
#include "editor/ListRowOrder.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <numeric>
#include <string_view>

namespace {
// What a text sorts by: its kind first, then its number or its folded text.
struct SortKey {
    // The order of the enumerators is the sort order: Compare ranks unequal kinds by their value,
    // so moving one moves its whole group.
    enum Kind { kEmpty, kNumber, kText } kind = kEmpty;
    double number = 0;
    std::string folded;
};

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A decimal number: an optional sign, digits with an optional decimal point, nothing else.
bool ReadNumber(std::string_view text, double& number) {
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    // The character test keeps out words such as "inf" and "nan", which from_chars would read as
    // numbers; a NaN would break the ordering the sort needs.
    const bool hasDigit = std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    const bool onlyDecimal = std::all_of(
        text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-'; });
    if (!hasDigit || !onlyDecimal)
        return false;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
    // The whole text must be used up: "1.2.3" stops after "1.2" and stays a text, as does a number
    // too large for a double.
    return error == std::errc() && end == text.data() + text.size();
}

SortKey KeyOf(const std::string& text) {
    SortKey key;
    const std::string_view trimmed = Trimmed(text);
    if (trimmed.empty())
        return key;
    if (ReadNumber(trimmed, key.number)) {
        key.kind = SortKey::kNumber;
        return key;
    }
    key.kind = SortKey::kText;
    key.folded.reserve(text.size());
    for (const char c : text)
        key.folded.push_back(char(std::tolower(static_cast<unsigned char>(c))));
    return key;
}

// Negative, zero or positive as row a's text sorts before, with or after row b's.
int Compare(const SortKey& a, const SortKey& b, const std::string& textA, const std::string& textB) {
    if (a.kind != b.kind)
        return a.kind < b.kind ? -1 : 1;
    if (a.kind == SortKey::kNumber)
        return a.number < b.number ? -1 : (b.number < a.number ? 1 : 0);
    if (const int folded = a.folded.compare(b.folded); folded != 0)
        return folded;
    return textA.compare(textB);
}
} // namespace

std::vector<int> SortedRowOrder(const std::vector<std::string>& texts, bool descending) {
    std::vector<SortKey> keys;
    keys.reserve(texts.size());
    for (const std::string& text : texts)
        keys.push_back(KeyOf(text));
    std::vector<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int compared =
            Compare(keys[std::size_t(a)], keys[std::size_t(b)], texts[std::size_t(a)], texts[std::size_t(b)]);
        // Turning the test round, instead of reversing the result, keeps equal rows in their
        // order. The texts "10", "9", "", "abc" give 2, 1, 0, 3 ascending and 3, 0, 1, 2
        // descending.
        return descending ? compared > 0 : compared < 0;
    });
    return order;
}
