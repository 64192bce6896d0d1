#include "services/PasswordMask.h"

#include "platform/base/StrUtil.h"

#include <array>
#include <string_view>

namespace {
constexpr std::array<std::string_view, 2> kPasswordKeys = {"PWD=", "PASSWORD="};
constexpr const char* kMask = "****";
} // namespace

std::string MaskConnectPasswords(const std::string& text) {
    std::string masked = text;
    for (std::string_view key : kPasswordKeys) {
        std::string upper = str::Upper(masked);
        for (std::size_t at = upper.find(key); at != std::string::npos; at = upper.find(key, at + 1)) {
            const std::size_t start = at + key.size();
            std::size_t end = masked.find(';', start);
            if (end == std::string::npos)
                end = masked.size();
            masked.replace(start, end - start, kMask);
            upper.replace(start, end - start, kMask);
        }
    }
    return masked;
}
