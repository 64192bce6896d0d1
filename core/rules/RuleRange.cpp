/*
 * Adds a range test to the numeric rules. A value first passes the length and digit checks of its
 * base rule; GetRuleNumber then reads it as a number, and GetRangeRefusal returns 0 or the message
 * to refuse with. That message stays in the rule, and ReportError later chooses its report by it.
 * The order matters because GetRuleNumber does not itself refuse a text with other characters in
 * it.
 */
#include "core/rules/RuleRange.h"

#include "core/TypedValue.h"
#include "platform/base/StrUtil.h"

#include <algorithm>
#include <charconv>
#include <limits>

IMPLEMENT_DYNAMIC(CRuleRange, CRuleNumeric)
IMPLEMENT_DYNAMIC(CRuleRangeOpt, CRuleNumOpt)
IMPLEMENT_DYNAMIC(CRuleADF_SpecialMaxUse_Range, CRuleRange)
IMPLEMENT_DYNAMIC(CRuleADF_FieldLen_Range, CRuleRange)

std::int64_t GetRuleNumber(int valueType, const void* value) {
    if (IsBinaryNumberType(valueType)) {
        LONG number = 0;
        ConvertTypedValue(tcInteger, &number, valueType, value);
        return number;
    }
    std::string text;
    if (!ConvertTypedValue(tcText, &text, valueType, value) || text.empty())
        return 0;
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // On overflow from_chars leaves number at 0, which a range might hold. The limit of the
    // matching sign is returned instead, so a text of twenty nines counts as the largest 64-bit
    // number.
    if (error == std::errc::result_out_of_range)
        return text.front() == '-' ? std::numeric_limits<std::int64_t>::min()
                                   : std::numeric_limits<std::int64_t>::max();
    return number;
}

LONG GetRangeRefusal(const RangeList& ranges, std::int64_t number) {
    if (ranges.Contains(number))
        return 0;
    // Only a list with one range has a single pair of bounds for ReportRangeError to name.
    return ranges.Count() == 1 ? kRuleOutOfRange : kRuleOutOfRanges;
}

BOOL ReportRangeError(LONG messageId, const RangeList& ranges, const std::string& caption) {
    if (messageId == kRuleOutOfRange && ranges.Count() == 1)
        GetMessageLog().ReportMessage(__FILE__, __LINE__, kRuleOutOfRange, caption, ranges.Low(0),
                                      ranges.High(0));
    else if (messageId == kRuleOutOfRanges)
        GetMessageLog().ReportMessage(__FILE__, __LINE__, kRuleOutOfRanges, caption);
    else
        return FALSE;
    return TRUE;
}

BOOL CRuleRange::CheckRanges(int valueType, const void* value) {
    const LONG refusal = GetRangeRefusal(m_ranges, GetRuleNumber(valueType, value));
    return refusal == 0 ? TRUE : Refuse(refusal);
}

BOOL CRuleRange::CheckValue(CEDIObRow* row, int field, int valueType, void* value) {
    return CRuleNumeric::CheckValue(row, field, valueType, value) && CheckRanges(valueType, value);
}

void CRuleRange::ReportError(CEDIObRow* row, int field) {
    // FALSE means the refusal came from the length or digit checks, whose messages the base class
    // reports.
    if (!ReportRangeError(m_nMessageId, m_ranges, GetRuleHost().GetFieldCaption(row, field)))
        CRuleNumeric::ReportError(row, field);
}

BOOL CRuleRangeOpt::CheckValue(CEDIObRow* row, int field, int valueType, void* value) {
    std::string text;
    if (!GetValueText(valueType, value, text))
        return FALSE;
    // This must come before the range test, where an empty text would count as 0 and fail a range
    // such as 1 to 99.
    if (text.empty())
        return TRUE;
    // This runs CRuleLength::CheckValue with the digit test of CRuleNumOpt, so a text such as "-5"
    // is refused here, whatever the ranges hold.
    if (!CRuleNumOpt::CheckValue(row, field, valueType, value))
        return FALSE;
    const LONG refusal = GetRangeRefusal(m_ranges, GetRuleNumber(valueType, value));
    return refusal == 0 ? TRUE : Refuse(refusal);
}

void CRuleRangeOpt::ReportError(CEDIObRow* row, int field) {
    if (!ReportRangeError(m_nMessageId, m_ranges, GetRuleHost().GetFieldCaption(row, field)))
        CRuleNumOpt::ReportError(row, field);
}

BOOL CRuleADF_SpecialMaxUse_Range::CheckValue(CEDIObRow* row, int field, int valueType, void* value) {
    CRuleHost& host = GetRuleHost();
    const int kind = host.GetObjectType(row);
    // For kind 5203 or 5204 with a member type other than "STRUCT", the value passes without the
    // length and digit checks too; for other kinds the member type is not read.
    if (std::ranges::find(kMemberKinds, kind) != std::end(kMemberKinds) &&
        str::TrimRight(host.GetFieldText(row, kMemberTypeField)) != "STRUCT")
        return TRUE;
    return CRuleRange::CheckValue(row, field, valueType, value);
}

// A time field ("TM") has the lengths 4, 6 and 8 in place of the ranges. Unless the object is importing,
// a record whose record-ID information is missing or of type 0 also needs the field's minimum length.
BOOL CRuleADF_FieldLen_Range::CheckValue(CEDIObRow* row, int field, int valueType, void* value) {
    if (!CRuleNumeric::CheckValue(row, field, valueType, value))
        return FALSE;
    CRuleHost& host = GetRuleHost();
    if (str::TrimRight(host.GetFieldText(row, kDataTypeField)) == "TM") {
        const std::int64_t length = GetRuleNumber(valueType, value);
        // The message without bounds is used even if the list holds one range, because that range
        // does not describe these three lengths.
        if (length != 4 && length != 6 && length != 8)
            return Refuse(kRuleOutOfRanges);
    } else if (!CheckRanges(valueType, value)) {
        return FALSE;
    }
    if (host.IsImporting(row))
        return TRUE;
    LONG recordIdType = 0;
    const ChildLookup info =
        host.ReadChildFirstRowInteger(row, kRecordIdRelation, kRecordIdTypeField, recordIdType);
    // Unlike in rule 20, NoRecord goes on to the minimum length check. That check matters for
    // binary numbers, which CRuleNumeric::CheckValue accepted without looking at their length; a
    // text has already passed it there.
    if (info == ChildLookup::NotOpened || (info == ChildLookup::Found && recordIdType != 0))
        return TRUE;
    std::string text;
    return GetValueText(valueType, value, text) && CheckMandatory(row, field, text);
}
