// The length rules: rule 6 (not longer than the field), rule 7 (also at least the field's minimum length),
// rule 20 (rule 7 for record ids whose record-ID information asks for one) and rule 22 (no leading blank).
// The rules built on rule 6 check a text in CheckText, which serves the key check (on the text after the
// key stroke) and, unless a rule says otherwise, the value check.
#pragma once

#include "core/rules/Rule.h"

class CRuleLength : public CRule {
    DECLARE_DYNCREATE(CRuleLength)

public:
    static constexpr LONG kTooLong = 16001;

    CRuleLength() = default;

    BOOL CheckChar(CEDIObRow* row, int field, std::string* text, int* ch) override;
    BOOL CheckValue(CEDIObRow* row, int field, int valueType, void* value) override;
    // A value that is too long beeps in an open editor and is named with the limit elsewhere (an import, a
    // save); the other messages of the family name only the field.
    void ReportError(CEDIObRow* row, int field) override;

protected:
    virtual BOOL CheckText(CEDIObRow* row, int field, const std::string& text);
    BOOL CheckMaximum(CEDIObRow* row, int field, const std::string& text);
};

class CRuleLengthMandatory : public CRuleLength {
    DECLARE_DYNCREATE(CRuleLengthMandatory)

public:
    static constexpr LONG kTooShort = 16011;

    CRuleLengthMandatory() = default;

    BOOL CheckValue(CEDIObRow* row, int field, int valueType, void* value) override;
    void ReportError(CEDIObRow* row, int field) override;

protected:
    BOOL CheckMandatory(CEDIObRow* row, int field, const std::string& text);
};

class CRuleADF_RecordID_LengthMandatory : public CRuleLengthMandatory {
    DECLARE_DYNCREATE(CRuleADF_RecordID_LengthMandatory)

public:
    // The record-ID information of a record: its child relation and the field that tells its type.
    static constexpr int kRecordIdRelation = 2;
    static constexpr int kRecordIdTypeField = 2;

    CRuleADF_RecordID_LengthMandatory() = default;

    BOOL CheckValue(CEDIObRow* row, int field, int valueType, void* value) override;
};

class CRuleBlnk : public CRuleLength {
    DECLARE_DYNCREATE(CRuleBlnk)

public:
    static constexpr LONG kLeadingBlank = 16076;

    CRuleBlnk() = default;

protected:
    BOOL CheckText(CEDIObRow* row, int field, const std::string& text) override;
};
