/*
 * Byte routines with one shared signature, and the choice of three of them by platform name, so
 * that generators convert fields without asking for the platform again.
 */
#include "compile/generator/HostConversion.h"

#include "compile/generator/AsciiToEbcdicTable.h"

#include <algorithm>
#include <cstring>

namespace csgen {

void TranslateToEbcdic(void* destination, const void* source, std::size_t count) {
    const auto* from = static_cast<const unsigned char*>(source);
    auto* to = static_cast<unsigned char*>(destination);
    for (std::size_t i = 0; i < count; ++i)
        to[i] = kAsciiToEbcdic[from[i]];
}

void ReverseBytes(void* destination, const void* source, std::size_t count) {
    const auto* from = static_cast<const unsigned char*>(source);
    auto* to = static_cast<unsigned char*>(destination);
    // std::reverse_copy must not be given overlapping ranges, so a conversion in place takes its
    // own path.
    if (to == from) {
        std::reverse(to, to + count);
        return;
    }
    std::reverse_copy(from, from + count, to);
}

void SwapBytePairs(void* destination, const void* source, std::size_t count) {
    const auto* from = static_cast<const unsigned char*>(source);
    auto* to = static_cast<unsigned char*>(destination);
    // Testing i + 1 keeps a count of 0 from wrapping around and leaves an odd last byte unwritten:
    // a count of 3 handles bytes 0 and 1 only. Saving the first byte allows work in place.
    for (std::size_t i = 0; i + 1 < count; i += 2) {
        const unsigned char first = from[i];
        to[i] = from[i + 1];
        to[i + 1] = first;
    }
}

void CopyBytes(void* destination, const void* source, std::size_t count) {
    if (destination != source)
        std::memmove(destination, source, count);
}

HostConversions SelectHostConversions(std::string_view platform) {
    if (platform.starts_with("HPX") || platform.starts_with("KTPS"))
        return {TranslateToEbcdic, ReverseBytes, SwapBytePairs};
    if (platform.starts_with("OVX"))
        return {CopyBytes, ReverseBytes, SwapBytePairs};
    return {CopyBytes, CopyBytes, CopyBytes};
}

} // namespace csgen
