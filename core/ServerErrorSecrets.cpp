#include "core/ServerErrorSecrets.h"

#include "core/SecretColumnNames.h"

namespace {
constexpr const char* kMask = "****";

// Masks, after every occurrence of the lead-in, the values up to the ")" that closes the list: the last ")"
// of that line, since a value may hold parentheses of its own.
void MaskValueLists(std::string& text, std::string_view leadIn) {
    for (std::size_t at = text.find(leadIn); at != std::string::npos; at = text.find(leadIn, at + 1)) {
        const std::size_t start = at + leadIn.size();
        const std::size_t lineEnd = std::min(text.find_first_of("\r\n", start), text.size());
        const std::size_t close = text.rfind(')', lineEnd == 0 ? 0 : lineEnd - 1);
        const std::size_t end = close != std::string::npos && close >= start ? close : lineEnd;
        text.replace(start, end - start, kMask);
    }
}
} // namespace

std::string MaskServerErrorSecrets(std::string_view tableName, const std::string& error) {
    const std::size_t dot = tableName.rfind('.');
    if (!TableHasSecretColumn(dot == std::string_view::npos ? tableName : tableName.substr(dot + 1)))
        return error;
    std::string masked = error;
    MaskValueLists(masked, "Failing row contains (");
    MaskValueLists(masked, ")=(");
    return masked;
}
