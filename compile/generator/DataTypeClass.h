// Classifying the two-character data-type codes of fields for the host: the alias group, the type class
// with its decimals, and the type of the standard element a field stands for.
#pragma once

#include <cstdint>
#include <string_view>

namespace csgen {

inline constexpr int kUnknownTypeClass = 4;

// The group's first code, or the code itself when it belongs to no group.
std::string_view TypeAliasGroup(std::string_view code);
// class << 8 | decimals. A non-zero date flag turns the text classes (2 and 4) into dates with the flag as
// decimals; otherwise the code's digit gives the decimals, or the default for the codes that keep it.
std::int32_t ClassifyDataType(std::string_view code, int dateFlag, int defaultDecimals);
// The 16-bit type code a structure table record carries for a field: its class and decimals, the class of
// codes that cannot be read written as 0x1300.
std::int16_t HostTypeCode(std::string_view code);
// Writes the two-character standard-element type into `result`; returns 0.
int ToStandardType(std::string_view code, char (&result)[2]);

} // namespace csgen
