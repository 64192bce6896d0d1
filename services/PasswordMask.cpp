#include "services/PasswordMask.h"

#include "platform/base/StrUtil.h"

#include <array>
#include <cctype>
#include <string_view>

namespace {
constexpr std::array<std::string_view, 2> kPasswordKeyEnds = {"PWD", "PASSWORD"};
constexpr const char* kMask = "****";

bool IsKeyChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// TRUE when the key in front of the '=' at `equals` (blanks before the '=' skipped) names a password.
bool IsPasswordKeyBefore(const std::string& text, std::size_t equals) {
    std::size_t end = equals;
    while (end > 0 && IsBlank(text[end - 1]))
        --end;
    std::size_t start = end;
    while (start > 0 && IsKeyChar(text[start - 1]))
        --start;
    const std::string key = str::Upper(text.substr(start, end - start));
    for (std::string_view keyEnd : kPasswordKeyEnds)
        if (key.size() >= keyEnd.size() && std::string_view(key).substr(key.size() - keyEnd.size()) == keyEnd)
            return true;
    return false;
}

// The end of the value that starts at `start`: after the closing brace of a braced value (a doubled
// brace stays inside; an unclosed one runs to the end), else at the next ';' or line break.
std::size_t ValueEnd(const std::string& text, std::size_t start) {
    if (start < text.size() && text[start] == '{') {
        for (std::size_t i = start + 1; i < text.size(); ++i) {
            if (text[i] != '}')
                continue;
            if (i + 1 < text.size() && text[i + 1] == '}') {
                ++i;
                continue;
            }
            return i + 1;
        }
        return text.size();
    }
    const std::size_t end = text.find_first_of(";\r\n", start);
    return end == std::string::npos ? text.size() : end;
}
} // namespace

std::string MaskConnectPasswords(const std::string& text) {
    std::string masked;
    masked.reserve(text.size());
    std::size_t copied = 0; // text before this position is in masked
    std::size_t next = 0;
    for (std::size_t equals = text.find('='); equals != std::string::npos; equals = text.find('=', next)) {
        next = equals + 1;
        if (!IsPasswordKeyBefore(text, equals))
            continue;
        std::size_t start = equals + 1;
        while (start < text.size() && IsBlank(text[start]))
            ++start;
        masked.append(text, copied, start - copied);
        masked += kMask;
        copied = next = ValueEnd(text, start);
    }
    masked.append(text, copied, std::string::npos);
    return masked;
}
