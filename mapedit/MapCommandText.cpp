#include "mapedit/MapCommandText.h"

#include "platform/base/Utf8Text.h"

#include <string_view>

std::vector<std::string> SplitCommandText(const std::string& text, std::size_t partChars) {
    std::vector<std::string> parts;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t cut = utf8::ByteOffset(rest, partChars);
        parts.emplace_back(rest.substr(0, cut));
        rest.remove_prefix(cut);
    }
    return parts;
}
