// Small string helpers shared by every folder: printf-style formatting checked by the compiler, trimming,
// case conversion and splitting of std::string text.
#pragma once

#include <cstdarg>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace str {

std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string FormatV(const char* fmt, va_list args);

std::string TrimRight(std::string_view s, std::string_view chars = " \t\r\n");
std::string TrimLeft(std::string_view s, std::string_view chars = " \t\r\n");
std::string Trim(std::string_view s, std::string_view chars = " \t\r\n");

// ASCII case conversion; bytes above 127 are left as they are.
std::string Upper(std::string_view s);
std::string Lower(std::string_view s);
bool EqualsNoCase(std::string_view a, std::string_view b);

// Splits at every separator; an empty input gives one empty field.
std::vector<std::string> Split(std::string_view s, char separator);

bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);

// The decimal number (optional sign) at the start of the text after leading blanks, as profile readers
// take it ("12 px" gives 12); nullopt when the text does not start with one or it does not fit an int.
std::optional<int> LeadingInt(std::string_view s);

// Replaces every occurrence of `from` (non-empty) with `to`.
std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to);

} // namespace str
