/*
 * Converts the value to an integer index and tests it against the stored count: with 3 buttons,
 * index 2 passes and index 3 is refused as kInvalidButton.
 */
#include "core/rules/RuleRadio.h"

#include "core/TypedValue.h"

IMPLEMENT_DYNAMIC(CRuleRadio, CRule)

BOOL CRuleRadio::CheckValue(CEDIObRow*, int, int valueType, void* value) {
    LONG index = -1;
    if (!ConvertTypedValue(tcInteger, &index, valueType, value))
        return Refuse(kNoMessage);
    if (index == -1)
        return Refuse(kNoButton);
    if (m_nButtonCount != kAnyCount && index >= m_nButtonCount)
        return Refuse(kInvalidButton);
    return TRUE;
}

void CRuleRadio::ReportError(CEDIObRow* row, int field) {
    ReportWithCaption(row, field);
}
