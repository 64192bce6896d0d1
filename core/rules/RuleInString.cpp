/*
 * Compares a text with the allowed set in CheckText, which the key check and the value check
 * share, so CRuleFirstChar changes both by overriding that one method.
 */
#include "core/rules/RuleInString.h"

IMPLEMENT_DYNAMIC(CRuleInString, CRule)
IMPLEMENT_DYNAMIC(CRuleFirstChar, CRuleInString)

BOOL CRuleInString::CheckChar(CEDIObRow*, int, std::string* text, int*) {
    return text ? CheckText(*text) : TRUE;
}

BOOL CRuleInString::CheckValue(CEDIObRow*, int, int valueType, void* value) {
    std::string text;
    if (!GetValueText(valueType, value, text))
        return FALSE;
    return CheckText(text);
}

BOOL CRuleInString::CheckText(const std::string& text) {
    return text.find_first_not_of(m_allowed) == std::string::npos ? TRUE : Refuse(kInvalidCharacter);
}

void CRuleInString::ReportError(CEDIObRow* row, int field) {
    ReportWithCaption(row, field);
}

BOOL CRuleFirstChar::CheckText(const std::string& text) {
    // The empty test comes first because front() needs a character; an empty text passes, as in
    // rule 4.
    if (text.empty() || m_allowed.find(text.front()) != std::string_view::npos)
        return TRUE;
    return Refuse(kInvalidFirstCharacter);
}
