// The byte conversions of the generators: texts into the host's character set, integers into its byte
// order. A generator picks its three conversions once per run by the target platform's name.
#pragma once

#include <cstddef>
#include <string_view>

namespace csgen {

// (destination, source, count); destination and source may be the same area.
using HostConversionRoutine = void (*)(void* destination, const void* source, std::size_t count);

// Each byte through the ASCII-to-EBCDIC table.
void TranslateToEbcdic(void* destination, const void* source, std::size_t count);
// The bytes in reverse order: a 32-bit value in the other byte order.
void ReverseBytes(void* destination, const void* source, std::size_t count);
// The two bytes of every 16-bit unit swapped.
void SwapBytePairs(void* destination, const void* source, std::size_t count);
void CopyBytes(void* destination, const void* source, std::size_t count);

struct HostConversions {
    HostConversionRoutine text;
    HostConversionRoutine int32;
    HostConversionRoutine int16;
};

// One integer field in place, by its width.
template <class T> void ToHostInt(const HostConversions& convert, T& value) {
    static_assert(sizeof(T) == 2 || sizeof(T) == 4);
    if constexpr (sizeof(T) == 4)
        convert.int32(&value, &value, sizeof value);
    else
        convert.int16(&value, &value, sizeof value);
}

// One text field in place, its whole width.
template <std::size_t N> void ToHostText(const HostConversions& convert, char (&text)[N]) {
    convert.text(text, text, N);
}

// By the platform name's prefix: "HPX" or "KTPS" EBCDIC and the other byte order, "OVX" the other byte
// order only, anything else unchanged.
HostConversions SelectHostConversions(std::string_view platform);

} // namespace csgen
