/*
 * Checks a value's text against a list and remembers a message id when it refuses; ReportError
 * later turns that id into a message. Each check first converts the value with GetValueText, whose
 * failure is a refusal without a message, so reporting then stays silent.
 */
#include "core/rules/RuleCharList.h"

#include "platform/base/StrUtil.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CRuleCharList, CRule)
IMPLEMENT_DYNAMIC(CRuleNotCharList, CRule)
IMPLEMENT_DYNAMIC(CRulePredefined, CRule)

bool IsListedValue(std::span<const std::string_view> values, std::string_view text) {
    // Case counts here: "Y" in the list does not admit "y".
    return std::find(values.begin(), values.end(), text) != values.end();
}

BOOL CRuleCharList::CheckValue(CEDIObRow* row, int field, int valueType, void* value) {
    std::string text;
    if (!GetValueText(valueType, value, text))
        return FALSE;
    // Empty text is decided by the field's minimum length alone and never reaches the list: 0
    // accepts it, any other length refuses it with kEmpty.
    if (text.empty())
        return GetRuleHost().GetMinimumLength(row, field) == 0 ? TRUE : Refuse(kEmpty);
    return IsListedValue(m_allowed, text) ? TRUE : Refuse(kNotInList);
}

void CRuleCharList::ReportError(CEDIObRow* row, int field) {
    ReportWithCaption(row, field);
}

BOOL CRuleNotCharList::CheckValue(CEDIObRow* row, int field, int valueType, void* value) {
    std::string text;
    if (!GetValueText(valueType, value, text))
        return FALSE;
    if (text.empty())
        return GetRuleHost().GetMinimumLength(row, field) == 0 ? TRUE : Refuse(kEmpty);
    // Unlike the list of allowed values, reserved words match in any case, so "Select" is refused
    // when the list holds "SELECT".
    const bool reserved = std::any_of(m_reserved.begin(), m_reserved.end(),
                                      [&](std::string_view word) { return str::EqualsNoCase(word, text); });
    return reserved ? Refuse(kReserved) : TRUE;
}

void CRuleNotCharList::ReportError(CEDIObRow* row, int field) {
    ReportWithCaption(row, field);
}

BOOL CRulePredefined::CheckValue(CEDIObRow*, int, int valueType, void* value) {
    std::string text;
    if (!GetValueText(valueType, value, text))
        return FALSE;
    if (text.empty() || IsListedValue(m_values, text))
        return TRUE;
    // Kept because ReportError gets only the row and field, not the value.
    m_refusedText = text;
    return Refuse(kNotPredefined);
}

// This message names the value before the field.
void CRulePredefined::ReportError(CEDIObRow* row, int field) {
    if (m_nMessageId != kNoMessage)
        GetMessageLog().ReportMessage(__FILE__, __LINE__, static_cast<UINT>(m_nMessageId), m_refusedText,
                                      GetRuleHost().GetFieldCaption(row, field));
}
