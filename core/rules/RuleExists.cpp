/*
 * Accepts a value when one of the listed child relations has a record for the row. The lookup goes
 * by row and relation number; the converted text serves the tests for empty or predefined values
 * and the message.
 */
#include "core/rules/RuleExists.h"

#include "core/TypedValue.h"
#include "core/rules/RuleCharList.h"

IMPLEMENT_DYNAMIC(CRuleExists, CRule)
IMPLEMENT_DYNAMIC(CRulePredefExists, CRuleExists)

BOOL CRuleExists::CheckValue(CEDIObRow* row, int, int valueType, void* value) {
    std::string text;
    if (!GetValueText(valueType, value, text))
        return FALSE;
    // Only character types may skip the lookup when empty; a value of another type is looked up
    // even if its text is empty.
    if (text.empty() && IsCharacterType(valueType))
        return TRUE;
    return CheckRelations(row, valueType, text);
}

BOOL CRuleExists::CheckRelations(CEDIObRow* row, int valueType, const std::string& text) {
    for (const int relation : m_relations) {
        if (relation == kEndOfRelations)
            break;
        // The first record found accepts the value, while a relation that cannot be opened refuses
        // at once, without trying the later ones. With {4, 7, -1}, 7 is asked only when 4 has no
        // record.
        switch (GetRuleHost().FindChildRecord(row, relation)) {
        case ChildLookup::NotOpened:
            return Refuse(kNoMessage);
        case ChildLookup::Found:
            return TRUE;
        case ChildLookup::NoRecord:
            break;
        }
    }
    m_refusedText = text;
    return Refuse(IsCharacterType(valueType) ? kTextNotFound : kValueNotFound);
}

void CRuleExists::ReportError(CEDIObRow* row, int field) {
    // Only the message for texts takes the refused value as a further argument.
    if (m_nMessageId == kTextNotFound)
        ReportWithCaption(row, field, m_refusedText);
    else
        ReportWithCaption(row, field);
}

BOOL CRulePredefExists::CheckValue(CEDIObRow* row, int, int valueType, void* value) {
    std::string text;
    if (!GetValueText(valueType, value, text))
        return FALSE;
    // Here empty text passes for every type.
    if (text.empty() || IsListedValue(m_predefined, text))
        return TRUE;
    return CheckRelations(row, valueType, text);
}
