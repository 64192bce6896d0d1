// Helpers of the data transformation control-string tests: bytes as spaced hex, and the platform code
// set for one test and put back to the process's start value after it.
#pragma once

#include "compile/transform/TargetPlatform.h"

#include <cstdint>
#include <cstdio>
#include <string>

inline std::string HexBytes(const void* data, std::size_t count) {
    std::string text;
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (std::size_t k = 0; k < count; ++k) {
        char byte[4];
        std::snprintf(byte, sizeof byte, "%02X", unsigned{bytes[k]});
        text += (k ? " " : "") + std::string(byte);
    }
    return text;
}

class PlatformScope {
public:
    explicit PlatformScope(int32_t code) { SetTargetPlatform(code); }
    ~PlatformScope() { SetTargetPlatform(kTargetHexFloat); }
    PlatformScope(const PlatformScope&) = delete;
    PlatformScope& operator=(const PlatformScope&) = delete;
};
