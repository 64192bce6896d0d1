/*
 * Numbers format names by their position in a list that only grows, so a number stays valid for
 * the whole run.
 */
#include "platform/ui/ClipboardFormat.h"

#include <vector>

namespace {
constexpr UINT kFirstFormat = 0xC000;
constexpr UINT kLastFormat = 0xFFFF;

std::vector<std::string>& Names() {
    static std::vector<std::string> names;
    return names;
}
} // namespace

UINT RegisterClipboardFormat(const std::string& name) {
    if (name.empty())
        return 0;
    std::vector<std::string>& names = Names();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return kFirstFormat + UINT(i);
    // The range holds 16384 names; with that many registered the sum is 0x10000, and a new name
    // gets 0.
    if (kFirstFormat + names.size() > kLastFormat)
        return 0;
    names.push_back(name);
    return kFirstFormat + UINT(names.size() - 1);
}

std::string GetClipboardFormatName(UINT format) {
    const std::vector<std::string>& names = Names();
    // The first test keeps the unsigned subtraction from wrapping round.
    return format >= kFirstFormat && format - kFirstFormat < names.size() ? names[format - kFirstFormat]
                                                                          : std::string();
}
