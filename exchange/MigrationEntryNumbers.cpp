#include "exchange/MigrationEntryNumbers.h"

#include "platform/base/PrivateProfile.h"
#include "platform/base/StrUtil.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace {
constexpr std::string_view kEntryPrefix = "LDB ";

// The entry number of a key "LDB n <word>" with n written as the entry keys are (decimal, no leading zero);
// 0 for any other key. Keys compare without case, as the profile reads them.
int EntryNumberOf(std::string_view key) {
    if (key.size() <= kEntryPrefix.size() ||
        !str::EqualsNoCase(key.substr(0, kEntryPrefix.size()), kEntryPrefix))
        return 0;
    const std::string_view rest = key.substr(kEntryPrefix.size());
    if (rest.empty() || rest.front() == '0')
        return 0;
    int number = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (ec != std::errc() || end == rest.data() + rest.size() || *end != ' ')
        return 0;
    return number;
}
} // namespace

std::vector<int> RecordedEntryNumbers(const std::string& controlFile, const std::string& section, int count) {
    std::vector<int> numbers;
    for (const std::string& key : GetPrivateProfileKeys(section, controlFile))
        if (const int n = EntryNumberOf(key); n >= 1 && n <= count)
            numbers.push_back(n);
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}
