/*
 * The base rule accepts every key and value and reports nothing. CheckKey drops the selection and
 * passes on to CheckChar, so a subclass that does not need the selection can override CheckChar
 * alone.
 */
#include "core/rules/Rule.h"

#include "core/TypedValue.h"
#include "core/TypedValueRep.h"

IMPLEMENT_DYNCREATE(CRule, CObject)

BOOL CRule::CheckKey(CEDIObRow* row, int field, std::string* text, int* ch, int, int) {
    return CheckChar(row, field, text, ch);
}

BOOL CRule::CheckChar(CEDIObRow*, int, std::string*, int*) {
    return TRUE;
}

BOOL CRule::CheckValue(CEDIObRow*, int, int, void*) {
    return TRUE;
}

void CRule::ReportError(CEDIObRow*, int) {}

BOOL CRule::GetValueText(int valueType, const void* value, std::string& text) {
    // Every field of every saved row passes here, most of them texts already.
    if (IsCharacterType(valueType)) {
        text = tv::Text(value);
        return TRUE;
    }
    if (ConvertTypedValue(tcText, &text, valueType, value))
        return TRUE;
    // Replaces the id of an earlier refusal, so a failed conversion is not explained with an old
    // message.
    return Refuse(kNoMessage);
}
