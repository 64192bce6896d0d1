#include "compile/transform/TargetPlatform.h"

#include "compile/generator/HostConversion.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The host of the last compile; a compile that never set it writes for code 1.
int32_t g_targetPlatform = kTargetHexFloat;

bool SwapsIntegers() {
    return g_targetPlatform == kTargetHexFloat || g_targetPlatform == kTargetBigEndian;
}

} // namespace

int32_t ParseTargetPlatform(std::string_view serverPlatform) {
    if (serverPlatform == "OVX")
        return kTargetBigEndian;
    if (serverPlatform == "Windows")
        return kTargetLittleEndian;
    return kTargetHexFloat;
}

void SetTargetPlatform(int32_t code) {
    g_targetPlatform = code;
}

int32_t GetTargetPlatform() {
    return g_targetPlatform;
}

void ToTargetInt32(void* value) {
    if (!SwapsIntegers())
        return;
    uint32_t word;
    std::memcpy(&word, value, sizeof word);
    word = __builtin_bswap32(word);
    std::memcpy(value, &word, sizeof word);
}

void ToTargetInt16(void* value) {
    if (!SwapsIntegers())
        return;
    uint16_t half;
    std::memcpy(&half, value, sizeof half);
    half = __builtin_bswap16(half);
    std::memcpy(value, &half, sizeof half);
}

void PutTargetInt32(void* at, int32_t value) {
    std::memcpy(at, &value, sizeof value);
    ToTargetInt32(at);
}

void PutTargetInt16(void* at, int16_t value) {
    std::memcpy(at, &value, sizeof value);
    ToTargetInt16(at);
}

bool ToTargetDouble(void* value) {
    if (g_targetPlatform != kTargetHexFloat)
        return true;
    double real;
    std::memcpy(&real, value, sizeof real);
    const auto hex = ToHexFloat(real);
    if (!hex)
        return false;
    std::memcpy(value, hex->data(), hex->size());
    return true;
}

void ToTargetText(void* bytes, std::size_t count) {
    if (g_targetPlatform == kTargetHexFloat)
        csgen::TranslateToEbcdic(bytes, bytes, count);
}

void SwapText16(void* units, std::size_t count) {
    if (SwapsIntegers())
        csgen::SwapBytePairs(units, units, 2 * count);
}

void CopyTextToTarget16(std::string_view text, void* destination, std::size_t capacity) {
    auto* out = static_cast<unsigned char*>(destination);
    const std::size_t copied = std::min(text.size(), capacity);
    for (std::size_t k = 0; k < copied; ++k) {
        // Sign extension is what the host expects of bytes above 0x7F.
        const auto unit = static_cast<uint16_t>(static_cast<int16_t>(static_cast<signed char>(text[k])));
        std::memcpy(out + 2 * k, &unit, 2);
    }
    SwapText16(out, copied);
    std::memset(out + 2 * copied, 0, 2 * (capacity - copied));
}

std::optional<std::array<uint8_t, 8>> ToHexFloat(double value) {
    std::array<uint8_t, 8> bytes{};
    if (value == 0.0)
        return bytes;
    if (!std::isfinite(value))
        return std::nullopt;
    uint8_t sign = 0;
    if (value < 0) {
        sign = 0x80;
        value = -value;
    }
    // Scaling by powers of two is exact, so the loops end (a finite double needs at most 256 steps) and
    // all 53 significant bits reach the fraction.
    int exponent = 64;
    while (value >= 1.0) {
        value /= 16;
        ++exponent;
    }
    while (value * 16 < 1.0) {
        value *= 16;
        --exponent;
    }
    if (exponent < 0 || exponent > 127)
        return std::nullopt;
    bytes[0] = static_cast<uint8_t>(sign | exponent);
    for (std::size_t k = 1; k < bytes.size(); ++k) {
        value *= 256;
        const double digit = std::trunc(value);
        bytes[k] = static_cast<uint8_t>(digit);
        value -= digit;
    }
    return bytes;
}
