#include "mapedit/MapCommandText.h"

#include "platform/base/Utf8Text.h"

#include <string_view>

std::vector<std::string> SplitCommandText(const std::string& text, std::size_t partChars) {
    std::vector<std::string> parts;
    std::string_view rest = text;
    rest.remove_suffix(rest.size() - (rest.find_last_not_of(' ') + 1));
    while (!rest.empty()) {
        std::size_t cut = utf8::ByteOffset(rest, partChars);
        const std::size_t lastKept = rest.find_last_not_of(' ', cut - 1);
        if (lastKept == std::string_view::npos) {
            // A whole row of blanks would be trimmed away: keep only as many as fit before the character
            // that ends the row.
            rest.remove_prefix(rest.find_first_not_of(' ') - (partChars - 1));
            continue;
        }
        cut = lastKept + 1; // the blanks after it are single bytes: still a character boundary
        parts.emplace_back(rest.substr(0, cut));
        rest.remove_prefix(cut);
    }
    return parts;
}
