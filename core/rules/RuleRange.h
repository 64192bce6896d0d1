// The range rules: rule 14 (a required number inside one of the ranges), rule 15 (the same, or nothing),
// and the two data-format rules built on rule 14: rule 19 (the maximum use of a structure member) and
// rule 21 (a field length, with its own lengths for time fields).
#pragma once

#include "core/rules/RangeList.h"
#include "core/rules/RuleNumeric.h"

#include <cstdint>
#include <span>

inline constexpr LONG kRuleOutOfRange = 16041;
inline constexpr LONG kRuleOutOfRanges = 16042;

class CRuleRange : public CRuleNumeric {
    DECLARE_DYNAMIC(CRuleRange)

public:
    explicit CRuleRange(std::span<const int> ranges) : m_ranges(ranges) {}

    BOOL CheckValue(CEDIObRow* row, int field, int valueType, void* value) override;
    void ReportError(CEDIObRow* row, int field) override;

protected:
    // The number check after the checks of rule 9.
    BOOL CheckRanges(int valueType, const void* value);

    RangeList m_ranges;
};

class CRuleRangeOpt : public CRuleNumOpt {
    DECLARE_DYNAMIC(CRuleRangeOpt)

public:
    explicit CRuleRangeOpt(std::span<const int> ranges) : m_ranges(ranges) {}

    BOOL CheckValue(CEDIObRow* row, int field, int valueType, void* value) override;
    void ReportError(CEDIObRow* row, int field) override;

private:
    RangeList m_ranges;
};

class CRuleADF_SpecialMaxUse_Range : public CRuleRange {
    DECLARE_DYNAMIC(CRuleADF_SpecialMaxUse_Range)

public:
    // Structure members of these object kinds are checked only when their member type is a structure.
    static constexpr int kMemberKinds[] = {5203, 5204};
    static constexpr int kMemberTypeField = 4;

    explicit CRuleADF_SpecialMaxUse_Range(std::span<const int> ranges) : CRuleRange(ranges) {}

    BOOL CheckValue(CEDIObRow* row, int field, int valueType, void* value) override;
};

class CRuleADF_FieldLen_Range : public CRuleRange {
    DECLARE_DYNAMIC(CRuleADF_FieldLen_Range)

public:
    static constexpr int kDataTypeField = 3;
    static constexpr int kRecordIdRelation = 2;
    static constexpr int kRecordIdTypeField = 2;

    explicit CRuleADF_FieldLen_Range(std::span<const int> ranges) : CRuleRange(ranges) {}

    BOOL CheckValue(CEDIObRow* row, int field, int valueType, void* value) override;
};

// The value as a number: binary numbers converted to 32 bits, texts read as an optional "-" and digits
// (an empty text is 0). A text beyond 32 bits keeps its size, so that no range holds it.
std::int64_t GetRuleNumber(int valueType, const void* value);
// 0 for a number inside one of the ranges, else the message of the refusal: 16041 (the list holds one
// range) or 16042 (several).
LONG GetRangeRefusal(const RangeList& ranges, std::int64_t number);
// Reports a range refusal; FALSE when the message is not one of the two range messages.
BOOL ReportRangeError(LONG messageId, const RangeList& ranges, const std::string& caption);
