#include "core/rules/RuleCaps.h"

#include "core/TypedValue.h"
#include "platform/base/Utf8Text.h"

IMPLEMENT_DYNCREATE(CRuleCaps, CRule)

BOOL CRuleCaps::CheckChar(CEDIObRow*, int, std::string* text, int* ch) {
    if (text)
        *text = utf8::Upper(*text);
    if (ch && *ch >= 0)
        *ch = int(utf8::Upper(char32_t(*ch)));
    return TRUE;
}

BOOL CRuleCaps::CheckValue(CEDIObRow* row, int field, int valueType, void* value) {
    std::string text;
    if (!GetValueText(valueType, value, text))
        return FALSE;
    const std::string upper = utf8::Upper(text);
    if (upper == text)
        return TRUE;
    // The upper-cased text goes back as text: the row converts it into the field's own type.
    if (GetRuleHost().StoreValue(row, field, tcText, &upper))
        return TRUE;
    return Refuse(kNoMessage);
}
