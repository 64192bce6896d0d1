#include "standards/EnvelopeDelimiterCode.h"

#include "editor/SeparatorNames.h"

#include <string_view>

namespace {
// The codes whose EBCDIC and ASCII names differ: the blank (0x40, 0x20) and the new line (0x15, 0x0A).
struct CodeTwin {
    unsigned char ebcdic;
    unsigned char ascii;
};
constexpr CodeTwin kNamedDifferently[] = {{0x40, 0x20}, {0x15, 0x0A}};

// An entry's name: what follows "XX - ".
constexpr std::size_t kNameStart = 5;
std::string_view NameOf(const char* entry) {
    return std::string_view(entry).substr(kNameStart);
}
} // namespace

unsigned char EnvelopeDelimiterCode(unsigned char ebcdicCode, const std::string& platform) {
    if (&SeparatorNamesFor(platform) == &SeparatorNamesEbcdic)
        return ebcdicCode;
    for (const CodeTwin& twin : kNamedDifferently)
        if (twin.ebcdic == ebcdicCode)
            return twin.ascii;
    const std::string_view name = NameOf(SeparatorNamesEbcdic[ebcdicCode]);
    // The ASCII control names and printable characters; the codes above stand for no character.
    for (unsigned code = 0x01; code <= 0x7F; ++code)
        if (NameOf(SeparatorNamesAscii[code]) == name)
            return static_cast<unsigned char>(code);
    return 0;
}
