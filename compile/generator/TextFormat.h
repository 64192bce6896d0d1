// Small text and number formatters of the generators: fixed-width fields are never terminated, and a
// number that does not fit its width keeps its low digits rather than running past the field.
#pragma once

#include <cstddef>
#include <cstdint>

namespace csgen {

// The length without trailing blanks; with `length` 0 that of the terminated text.
std::size_t TrimmedLength(const char* text, std::size_t length);
// The length without trailing blanks and zero bytes.
std::size_t TrimmedLengthZ(const char* text, std::size_t length);
// The low decimal digits of the value's magnitude in `width` positions, leading zeros kept.
void ToZonedDigits(std::int64_t value, char* buffer, int width);
// width > 0: right-justified with leading zeros ("-" and width - 1 digits for a negative value);
// width < 0: without leading zeros, left-justified and blank-filled to -width. Returns the number of
// characters of the number, sign included.
int FormatNumber(std::int64_t value, char* buffer, int width);
// 1 + the number of equal leading bytes of the two texts, looking at `length` bytes at most.
int CommonPrefixLength(const char* first, const char* second, std::size_t length);

} // namespace csgen
