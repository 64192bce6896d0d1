/*
 * Checks field input against a character mask, both per keystroke and as a whole value. CheckKey
 * tests one character at its position; CheckValue converts the value to text, passes it to
 * MatchText and converts the result back. CRuleADFIDMask extends MatchText with a test of the last
 * character.
 */
#include "editor/RuleMask.h"

#include "core/TypedValue.h"

IMPLEMENT_DYNAMIC(CRuleMask, CRule)
IMPLEMENT_DYNAMIC(CRuleADFIDMask, CRuleMask)

BOOL CRuleMask::CheckKey(CEDIObRow*, int, std::string* text, int* ch, int selStart, int) {
    if (!ch)
        return TRUE;
    if (selStart < 0 || *ch < 0 || *ch > 0xFF)
        return Refuse(kInvalidCharacter);
    char c = static_cast<char>(*ch);
    // Whatever Match leaves in c is written back to ch and text, for ch through unsigned char so
    // that a byte such as 0xE9 does not come out negative.
    if (!m_mask.Match(static_cast<std::size_t>(selStart), c))
        return Refuse(kInvalidCharacter);
    *ch = static_cast<unsigned char>(c);
    if (text && static_cast<std::size_t>(selStart) < text->size())
        (*text)[static_cast<std::size_t>(selStart)] = c;
    return TRUE;
}

BOOL CRuleMask::MatchText(std::string& text) {
    if (text.size() > m_mask.Size())
        return Refuse(kInvalidCharacter);
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!m_mask.Match(i, text[i]))
            return Refuse(kInvalidCharacter);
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
    if (!CRuleMask::MatchText(text))
        return FALSE;
    // back() needs a non-empty text; CheckValue returns before calling MatchText when the text is
    // empty.
    return m_mask.MatchLast(text.back()) ? TRUE : Refuse(kInvalidCharacter);
}
