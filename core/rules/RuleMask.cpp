/*
 * Matches a text against a compiled mask character by character and keeps the character as Match
 * leaves it. CheckKey does this for one typed character; CheckValue converts a whole value to
 * text, matches it and converts the result back. Positions count characters, not bytes, so the
 * code steps through the UTF-8 text with Next and ByteOffset.
 */
#include "core/rules/RuleMask.h"

#include "core/TypedValue.h"
#include "platform/base/Utf8Text.h"

IMPLEMENT_DYNAMIC(CRuleMask, CRule)
IMPLEMENT_DYNAMIC(CRuleADFIDMask, CRuleMask)

BOOL CRuleMask::CheckKey(CEDIObRow*, int, std::string* text, int* ch, int selStart, int) {
    if (!ch)
        return TRUE;
    if (selStart < 0 || *ch < 0)
        return Refuse(kInvalidCharacter);
    auto c = static_cast<char32_t>(*ch);
    if (!m_mask.Match(static_cast<std::size_t>(selStart), c))
        return Refuse(kInvalidCharacter);
    *ch = static_cast<int>(c);
    // With "ABC" and selStart 1 the bytes of B are replaced; at selStart 3 there is no character
    // to replace, and the text stays as it is.
    if (text && static_cast<std::size_t>(selStart) < utf8::CharCount(*text)) {
        const std::size_t begin = utf8::ByteOffset(*text, static_cast<std::size_t>(selStart));
        std::size_t end = begin;
        utf8::Next(*text, end);
        text->replace(begin, end - begin, utf8::Encode(c));
    }
    return TRUE;
}

BOOL CRuleMask::MatchText(std::string& text) {
    if (utf8::CharCount(text) > m_mask.Size())
        return Refuse(kInvalidCharacter);
    std::string matched;
    std::size_t position = 0;
    for (std::size_t offset = 0; offset < text.size(); ++position) {
        char32_t c = utf8::Next(text, offset);
        if (!m_mask.Match(position, c))
            return Refuse(kInvalidCharacter);
        matched += utf8::Encode(c);
    }
    text = std::move(matched);
    return TRUE;
}

BOOL CRuleMask::CheckValue(CEDIObRow*, int, int valueType, void* value) {
    std::string text;
    if (!ConvertTypedValue(m_nTextType, &text, valueType, value))
        return Refuse(kNoMessage);
    if (text.empty())
        return TRUE;
    if (!MatchText(text))
        return FALSE;
    return ConvertTypedValue(valueType, value, m_nTextType, &text) ? TRUE : Refuse(kNoMessage);
}

void CRuleMask::ReportError(CEDIObRow* row, int field) {
    ReportWithCaption(row, field);
}

BOOL CRuleADFIDMask::MatchText(std::string& text) {
    // CheckValue accepts an empty text before it calls this method, so the text has at least one
    // character here and CharCount - 1 cannot wrap around.
    if (!CRuleMask::MatchText(text))
        return FALSE;
    // The last character, wherever its bytes start.
    std::size_t offset = utf8::ByteOffset(text, utf8::CharCount(text) - 1);
    char32_t last = utf8::Next(text, offset);
    return m_mask.MatchLast(last) ? TRUE : Refuse(kInvalidCharacter);
}
