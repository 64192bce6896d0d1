#include "core/rules/RuleLength.h"

#include "platform/base/Utf8Text.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CRuleLength, CRule)
IMPLEMENT_DYNCREATE(CRuleLengthMandatory, CRuleLength)
IMPLEMENT_DYNCREATE(CRuleADF_RecordID_LengthMandatory, CRuleLengthMandatory)
IMPLEMENT_DYNCREATE(CRuleBlnk, CRuleLength)

BOOL CRuleLength::CheckMaximum(CEDIObRow* row, int field, const std::string& text) {
    const auto maximum = static_cast<std::size_t>(std::max(0, GetRuleHost().GetMaximumLength(row, field)));
    // A text never has more characters than bytes, so only a longer one needs counting.
    return text.size() <= maximum || utf8::CharCount(text) <= maximum ? TRUE : Refuse(kTooLong);
}

BOOL CRuleLength::CheckText(CEDIObRow* row, int field, const std::string& text) {
    return CheckMaximum(row, field, text);
}

BOOL CRuleLength::CheckChar(CEDIObRow* row, int field, std::string* text, int*) {
    return text ? CheckText(row, field, *text) : TRUE;
}

BOOL CRuleLength::CheckValue(CEDIObRow* row, int field, int valueType, void* value) {
    std::string text;
    return GetValueText(valueType, value, text) && CheckText(row, field, text);
}

void CRuleLength::ReportError(CEDIObRow* row, int field) {
    if (m_nMessageId != kTooLong) {
        ReportWithCaption(row, field);
        return;
    }
    // While the user types, the key check keeps a field within its length, so a beep is enough. A save
    // refused by a value nobody typed (a row from an older system, longer than its column is today) has to
    // name the field and its limit, or the user sees nothing happen and cannot tell what to correct.
    CRuleHost& host = GetRuleHost();
    if (host.HasEditorView(row) && !host.IsSaving(row))
        host.Beep();
    else
        ReportWithCaption(row, field, host.GetMaximumLength(row, field));
}

BOOL CRuleLengthMandatory::CheckMandatory(CEDIObRow* row, int field, const std::string& text) {
    const auto minimum = static_cast<std::size_t>(std::max(0, GetRuleHost().GetMinimumLength(row, field)));
    if (utf8::CharCount(text) < minimum)
        return Refuse(kTooShort);
    return CheckMaximum(row, field, text);
}

BOOL CRuleLengthMandatory::CheckValue(CEDIObRow* row, int field, int valueType, void* value) {
    std::string text;
    return GetValueText(valueType, value, text) && CheckMandatory(row, field, text);
}

void CRuleLengthMandatory::ReportError(CEDIObRow* row, int field) {
    if (m_nMessageId == kTooShort)
        ReportWithCaption(row, field, GetRuleHost().GetMinimumLength(row, field));
    else
        CRuleLength::ReportError(row, field);
}

// Only a record whose record-ID information has type 0 needs an id; an import brings its records as they
// were, and a record without readable information is not held up.
BOOL CRuleADF_RecordID_LengthMandatory::CheckValue(CEDIObRow* row, int field, int valueType, void* value) {
    CRuleHost& host = GetRuleHost();
    if (host.IsImporting(row))
        return TRUE;
    LONG recordIdType = 0;
    if (host.ReadChildFirstRowInteger(row, kRecordIdRelation, kRecordIdTypeField, recordIdType) !=
            ChildLookup::Found ||
        recordIdType != 0)
        return TRUE;
    return CRuleLengthMandatory::CheckValue(row, field, valueType, value);
}

BOOL CRuleBlnk::CheckText(CEDIObRow* row, int field, const std::string& text) {
    if (!CheckMaximum(row, field, text))
        return FALSE;
    return !text.empty() && text.front() == ' ' ? Refuse(kLeadingBlank) : TRUE;
}
