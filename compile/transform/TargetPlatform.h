// The form of the data transformation control string on the host that runs it: byte order, real-number
// format and single-byte character set, chosen once per compile from the system's server platform name.
// Every writer of the image passes each value through these routines before appending it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

// 1: big-endian, hexadecimal floating point, EBCDIC; 2: big-endian integers, IEEE reals, ASCII;
// 3: little-endian throughout, ASCII.
enum TargetPlatformCode : int32_t {
    kTargetHexFloat = 1,
    kTargetBigEndian = 2,
    kTargetLittleEndian = 3,
};

// "OVX" 2, "Windows" 3, every other name (case counts) 1.
int32_t ParseTargetPlatform(std::string_view serverPlatform);
void SetTargetPlatform(int32_t code);
int32_t GetTargetPlatform();

namespace target_platform {
// Codes 1 and 2 write integers and 16-bit units most significant byte first. Read by every integer
// store of the image, so it is kept beside the inline stores below instead of behind a call; only
// SetTargetPlatform changes it.
extern bool g_swapsIntegers;
} // namespace target_platform

// In place, by the current platform code.
void ToTargetInt32(void* value);
void ToTargetInt16(void* value);
// The host's integer order, taken once for all the fields of a record: the stores write through a char
// pointer, so a store that read the platform itself would read it again after every field.
class TargetOrder {
public:
    TargetOrder() : m_bigEndian(target_platform::g_swapsIntegers) {}
    void Put32(void* at, int32_t value) const {
        auto word = static_cast<uint32_t>(value);
        if (m_bigEndian)
            word = __builtin_bswap32(word);
        std::memcpy(at, &word, sizeof word);
    }
    void Put16(void* at, int16_t value) const {
        auto half = static_cast<uint16_t>(value);
        if (m_bigEndian)
            half = __builtin_bswap16(half);
        std::memcpy(at, &half, sizeof half);
    }

private:
    bool m_bigEndian;
};

// The value's bytes written at `at` and put into the host's order.
inline void PutTargetInt32(void* at, int32_t value) {
    TargetOrder().Put32(at, value);
}
inline void PutTargetInt16(void* at, int16_t value) {
    TargetOrder().Put16(at, value);
}
// Code 1 replaces the double by its hexadecimal floating point form; false (the bytes unchanged) for a
// value that form cannot hold.
bool ToTargetDouble(void* value);
// Code 1: each byte through the ASCII-to-EBCDIC table.
void ToTargetText(void* bytes, std::size_t count);
void SwapText16(void* units, std::size_t count);
// min(length, capacity) characters as 16-bit units, sign-extended (0x80 becomes 0xFF80) and never
// EBCDIC, in the platform's unit order; the rest of the capacity zero units.
void CopyTextToTarget16(std::string_view text, void* destination, std::size_t capacity);

// Sign and excess-64 base-16 exponent in byte 0, a truncated 56-bit fraction in bytes 1-7. None for
// infinity, NaN and magnitudes from 16^63 up or below 16^-65, which the format cannot hold.
std::optional<std::array<uint8_t, 8>> ToHexFloat(double value);
