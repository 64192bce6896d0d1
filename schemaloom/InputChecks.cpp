/*
 * Runs the rules of kInputRules over the input fields and turns the first failure into its
 * message. The character checks share one scan and differ only in the predicate they give it. The
 * character that scan rejects travels back through "invalid" into the rule's "%s".
 */
#include "schemaloom/InputChecks.h"

#include "schemaloom/InputRules.h"

#include "platform/base/StrUtil.h"

namespace {

bool IsAsciiAlnum(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The UTF-8 character that starts at the byte.
std::string CharacterAt(const std::string& text, size_t at) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so the end moves past them: for the bytes
    // C3 A9, a failure at C3 returns both.
    size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        ++end;
    return text.substr(at, end - at);
}

template <typename Passes> bool CheckChars(const std::string& text, std::string& invalid, Passes passes) {
    // The predicates accept ASCII bytes only, so a longer character fails at its first byte, where
    // CharacterAt has to start.
    for (size_t at = 0; at < text.size(); ++at) {
        if (!passes(text[at])) {
            invalid = CharacterAt(text, at);
            return false;
        }
    }
    return true;
}

} // namespace

bool IsNameChar(char c) {
    return IsAsciiAlnum(c) || c == '-' || c == '.' || c == ':' || c == '_';
}

bool CheckNameChars(const std::string& text, std::string& invalid) {
    return CheckChars(text, invalid, IsNameChar);
}

bool CheckAlnumChars(const std::string& text, std::string& invalid) {
    return CheckChars(text, invalid, IsAsciiAlnum);
}

bool CheckIdChars(const std::string& text, std::string& invalid) {
    return CheckChars(text, invalid, [](char c) { return IsNameChar(c) || c == '/' || c == '$'; });
}

std::string FirstInputError(const ConversionInput& input) {
    for (const InputRule& rule : kInputRules) {
        const std::string& value = input.*rule.value;
        std::string invalid;
        bool passes = true;
        switch (rule.check) {
        case InputCheck::NotEmpty:
            passes = !value.empty();
            break;
        case InputCheck::NameChars:
            passes = CheckNameChars(value, invalid);
            break;
        case InputCheck::AlnumChars:
            passes = CheckAlnumChars(value, invalid);
            break;
        case InputCheck::IdChars:
            passes = CheckIdChars(value, invalid);
            break;
        }
        // A NotEmpty failure leaves "invalid" empty; the messages of those rules have no "%s" to
        // fill.
        if (!passes)
            return str::Format(rule.message, invalid.c_str());
    }
    return {};
}
