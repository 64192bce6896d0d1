// Rule 0: the field holds upper-case text. Typed characters are upper-cased as they come; a value with
// lower-case letters is stored back upper-cased.
#pragma once

#include "core/rules/Rule.h"

class CRuleCaps : public CRule {
    DECLARE_DYNCREATE(CRuleCaps)

public:
    CRuleCaps() = default;

    BOOL CheckChar(CEDIObRow* row, int field, std::string* text, int* ch) override;
    BOOL CheckValue(CEDIObRow* row, int field, int valueType, void* value) override;
};
