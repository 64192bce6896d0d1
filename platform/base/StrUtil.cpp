/*
 * String helpers that leave their input untouched and build results as new values. Case work
 * covers the ASCII letters by plain arithmetic, so the locale has no effect on it. Format and Trim
 * are thin wrappers over FormatV and the two one-sided trims.
 */
#include "platform/base/StrUtil.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace str {

std::string FormatV(const char* fmt, va_list args) {
    // The first vsnprintf only measures, but it uses up the list it is given; it gets a copy so
    // that the second pass can read the original.
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n <= 0)
        return std::string();
    std::string out(size_t(n), '\0');
    std::vsnprintf(out.data(), out.size() + 1, fmt, args);
    return out;
}

std::string Format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string out = FormatV(fmt, args);
    va_end(args);
    return out;
}

std::string TrimRight(std::string_view s, std::string_view chars) {
    size_t end = s.find_last_not_of(chars);
    return end == std::string_view::npos ? std::string() : std::string(s.substr(0, end + 1));
}

std::string TrimLeft(std::string_view s, std::string_view chars) {
    size_t begin = s.find_first_not_of(chars);
    return begin == std::string_view::npos ? std::string() : std::string(s.substr(begin));
}

std::string Trim(std::string_view s, std::string_view chars) { return TrimLeft(TrimRight(s, chars), chars); }

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return out;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z')
            x = char(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z')
            y = char(y - 'a' + 'A');
        if (x != y)
            return false;
    }
    return true;
}

std::vector<std::string> Split(std::string_view s, char separator) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t pos = s.find(separator, start);
        // The rest after the last separator is a field even when empty: "a,," gives "a", "" and
        // "".
        if (pos == std::string_view::npos) {
            out.emplace_back(s.substr(start));
            return out;
        }
        out.emplace_back(s.substr(start, pos - start));
        start = pos + 1;
    }
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool EndsWith(std::string_view s, std::string_view suffix) {
    // The size test comes first because the subtraction would wrap for a longer suffix, and substr
    // throws on a start past the end.
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

std::optional<int> LeadingInt(std::string_view s) {
    // For blank text the search gives npos, which min turns into the size, leaving an empty rest
    // and so nullopt.
    std::string_view rest = s.substr(std::min(s.size(), s.find_first_not_of(" \t")));
    // from_chars accepts a minus but no plus. The plus is dropped only before a digit, so "+5"
    // gives 5 while "+-5" gives nullopt.
    if (rest.size() > 1 && rest[0] == '+' && rest[1] >= '0' && rest[1] <= '9')
        rest.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (ec != std::errc())
        return std::nullopt;
    return value;
}

std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
    std::string out;
    size_t start = 0;
    for (;;) {
        size_t pos = s.find(from, start);
        // An empty `from` would match without advancing and loop forever, so the text is returned
        // as it is.
        if (pos == std::string_view::npos || from.empty()) {
            out.append(s.substr(start));
            return out;
        }
        out.append(s.substr(start, pos - start));
        out.append(to);
        // The search goes on behind the match in the input, so inserted text is never searched:
        // "aaa" with "aa" replaced by "b" gives "ba".
        start = pos + from.size();
    }
}

} // namespace str
