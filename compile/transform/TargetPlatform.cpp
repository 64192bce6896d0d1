#include "compile/transform/TargetPlatform.h"

#include "compile/generator/HostConversion.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// The host of the last compile; a compile that never set it writes for code 1.
int32_t g_targetPlatform = kTargetHexFloat;

// The form written straight into `at` (eight bytes), so converting a constant in place copies nothing;
// false, and nothing written, for a value the form cannot hold.
bool PutHexFloat(double value, void* at) {
    // Taken apart from its bits, value = mantissa * 2^(magnitude - top) exactly, so no step rounds and
    // all 53 significant bits reach the fraction.
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);
    if (biased == 0x7FF) // infinity or NaN
        return false;
    if (biased == 0 && mantissa == 0) { // either zero
        std::memset(at, 0, 8);
        return true;
    }
    const uint8_t sign = (bits >> 63) != 0 ? 0x80 : 0;
    int binaryExponent = -1074; // subnormal: no hidden bit
    if (biased != 0) {
        mantissa |= uint64_t{1} << 52;
        binaryExponent = biased - 1075;
    }
    const int top = std::bit_width(mantissa) - 1;
    // value lies in [2^magnitude, 2^(magnitude+1)), so in [16^(exponent-65), 16^(exponent-64)).
    const int magnitude = top + binaryExponent;
    const int quarter = magnitude >> 2; // floor(magnitude / 4), also below zero
    const int exponent = 65 + quarter;
    if (exponent < 0 || exponent > 127)
        return false;
    // The fraction's first hexadecimal digit is nonzero: the leading bit lands on bit 52 + (magnitude
    // mod 4) of its 56, and every bit below it is kept.
    const uint64_t fraction = mantissa << (52 + (magnitude & 3) - top);
    uint64_t word = uint64_t{static_cast<uint8_t>(sign | exponent)} << 56 | fraction;
    // Most significant byte first, stored whole: a reader of the eight bytes waits for no byte stores.
    if constexpr (std::endian::native == std::endian::little)
        word = __builtin_bswap64(word);
    std::memcpy(at, &word, sizeof word);
    return true;
}

} // namespace

bool target_platform::g_swapsIntegers = true;

int32_t ParseTargetPlatform(std::string_view serverPlatform) {
    if (serverPlatform == "OVX")
        return kTargetBigEndian;
    if (serverPlatform == "Windows")
        return kTargetLittleEndian;
    return kTargetHexFloat;
}

void SetTargetPlatform(int32_t code) {
    g_targetPlatform = code;
    target_platform::g_swapsIntegers = code == kTargetHexFloat || code == kTargetBigEndian;
}

int32_t GetTargetPlatform() {
    return g_targetPlatform;
}

void ToTargetInt32(void* value) {
    if (!target_platform::g_swapsIntegers)
        return;
    uint32_t word;
    std::memcpy(&word, value, sizeof word);
    word = __builtin_bswap32(word);
    std::memcpy(value, &word, sizeof word);
}

void ToTargetInt16(void* value) {
    if (!target_platform::g_swapsIntegers)
        return;
    uint16_t half;
    std::memcpy(&half, value, sizeof half);
    half = __builtin_bswap16(half);
    std::memcpy(value, &half, sizeof half);
}

bool ToTargetDouble(void* value) {
    if (g_targetPlatform != kTargetHexFloat)
        return true;
    double real;
    std::memcpy(&real, value, sizeof real);
    return PutHexFloat(real, value);
}

void ToTargetText(void* bytes, std::size_t count) {
    if (g_targetPlatform == kTargetHexFloat)
        csgen::TranslateToEbcdic(bytes, bytes, count);
}

void SwapText16(void* units, std::size_t count) {
    if (target_platform::g_swapsIntegers)
        csgen::SwapBytePairs(units, units, 2 * count);
}

void CopyTextToTarget16(std::string_view text, void* destination, std::size_t capacity) {
    auto* out = static_cast<unsigned char*>(destination);
    const std::size_t copied = std::min(text.size(), capacity);
    // Sign extension is what the host expects of bytes above 0x7F. The short texts of a compile stay
    // cheap: eight characters at a time through the compiler's portable vectors (a few instructions on
    // any target), a text of eight or more ending with its last eight (those already stored are stored
    // again, the same), a shorter one in one loop per byte order, every unit stored whole.
    using Chars8 = signed char __attribute__((vector_size(8)));
    using SignedUnits8 = int16_t __attribute__((vector_size(16)));
    using Units8 = uint16_t __attribute__((vector_size(16)));
    const auto* in = reinterpret_cast<const signed char*>(text.data());
    const bool swap = target_platform::g_swapsIntegers;
    const auto putEight = [in, out, swap](std::size_t at) {
        Chars8 chars;
        std::memcpy(&chars, in + at, sizeof chars);
        auto units = std::bit_cast<Units8>(__builtin_convertvector(chars, SignedUnits8));
        if (swap)
            units = units << 8 | units >> 8;
        std::memcpy(out + 2 * at, &units, sizeof units);
    };
    std::size_t k = 0;
    for (; k + 8 <= copied; k += 8)
        putEight(k);
    if (k > 0 && k < copied) {
        putEight(copied - 8);
        k = copied;
    }
    if (swap) {
        for (; k < copied; ++k) {
            const auto unit = __builtin_bswap16(static_cast<uint16_t>(in[k]));
            std::memcpy(out + 2 * k, &unit, sizeof unit);
        }
    } else {
        for (; k < copied; ++k) {
            const auto unit = static_cast<uint16_t>(in[k]);
            std::memcpy(out + 2 * k, &unit, sizeof unit);
        }
    }
    // Mostly the one zero unit that ends a constant.
    if (capacity - k == 1) {
        out[2 * k] = 0;
        out[2 * k + 1] = 0;
    } else if (k < capacity) {
        std::memset(out + 2 * k, 0, 2 * (capacity - k));
    }
}

std::optional<std::array<uint8_t, 8>> ToHexFloat(double value) {
    std::array<uint8_t, 8> bytes;
    if (!PutHexFloat(value, bytes.data()))
        return std::nullopt;
    return bytes;
}
