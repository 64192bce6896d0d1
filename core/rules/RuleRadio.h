// Rule 13: a radio-button group. The value is the index of the chosen button; -1 (none chosen) is refused,
// and with a button count the index must be below it.
#pragma once

#include "core/rules/Rule.h"

class CRuleRadio : public CRule {
    DECLARE_DYNAMIC(CRuleRadio)

public:
    static constexpr LONG kNoButton = 16071;
    static constexpr LONG kInvalidButton = 16072;
    static constexpr LONG kAnyCount = -1;

    // The button count, or nullptr for any count.
    explicit CRuleRadio(const int* buttonCount) : m_nButtonCount(buttonCount ? *buttonCount : kAnyCount) {}

    BOOL CheckValue(CEDIObRow* row, int field, int valueType, void* value) override;
    void ReportError(CEDIObRow* row, int field) override;

private:
    LONG m_nButtonCount;
};
