// CEDIObject: validation of key strokes, field values and rows.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/rules/Validate.h"
#include "services/MessageLog.h"

namespace {
// A number the field's column cannot hold.
constexpr UINT kNumberOutsideColumn = 11033;
} // namespace

BOOL CEDIObject::ValidateAll() {
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        CEDIObRow* row = m_rows[i];
        if (row->IsGone() || !TakesPart(row))
            continue;
        if (!row->ValidateChildren() || !ValidateRow(row))
            return FALSE;
    }
    return TRUE;
}

BOOL CEDIObject::ValidateRow(CEDIObRow*) {
    return TRUE;
}

BOOL CEDIObject::ValidateModifiedFields() {
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        CEDIObRow* row = m_rows[i];
        if (row->IsGone() || !TakesPart(row))
            continue;
        if (!row->ValidateModified())
            return FALSE;
    }
    return TRUE;
}

BOOL CEDIObject::ValidateFieldEdit(CEDIObRow* row, int field, std::string& text, int& key, int selectionStart,
                                   int selectionEnd) {
    const FieldDesc& desc = m_fields[field].field;
    CValidate* validator = m_validators[field];
    BOOL result = TRUE;
    if (!(desc.flags & FIELD_NO_EDIT_RULES) && validator)
        result = validator->ValidateKey(row, field, &text, &key, selectionStart, selectionEnd);
    if (desc.editExit)
        result = desc.editExit(row, field, text, UINT(key), validator, result);
    return result;
}

BOOL CEDIObject::ValidateField(CEDIObRow* row, int field, int sourceType, const void* value) {
    // Not a rule the field may go without: the database refuses, or worse keeps, a number its column
    // cannot hold.
    if (!CheckFieldNumber(row, field, sourceType, value, NumberBound::column))
        return FALSE;
    const FieldDesc& desc = m_fields[field].field;
    CValidate* validator = m_validators[field];
    BOOL result = TRUE;
    if (!(desc.flags & FIELD_NO_SAVE_RULES) && validator)
        result = validator->ValidateValue(row, field, sourceType, const_cast<void*>(value));
    // A save exit decides and reports its own refusals.
    if (desc.saveExit)
        return desc.saveExit(row, field, desc.type, value, validator, result);
    if (!result && validator)
        validator->ReportFailure(row, field);
    return result;
}

BOOL CEDIObject::CheckFieldNumber(CEDIObRow* row, int field, int sourceType, const void* value,
                                  NumberBound bound) {
    const int stored = GetFieldStoredType(field);
    const int target = bound == NumberBound::column ? stored : GetFieldType(field);
    const std::optional<WholeNumberRange> refused =
        bound == NumberBound::column ? GetColumnNumberRange(stored) : GetValueNumberRange(target);
    const std::optional<std::int64_t> number = GetConvertedNumber(target, sourceType, value);
    if (!refused || !number || refused->Holds(*number))
        return TRUE;
    // The value as it was given: a text past 64 bits has no number that would name it.
    ReportNumberOutsideColumn(row, field, FormatTypedValue(sourceType, value, FALSE),
                              GetColumnNumberRange(stored).value_or(*refused));
    return FALSE;
}

BOOL CEDIObject::CheckFieldText(CEDIObRow* row, int field, const std::string& text) {
    // A set exit gives the text its own meaning.
    const int stored = GetFieldStoredType(field);
    if (HasSetExit(field) || !GetConvertedNumber(stored, tcText, &text))
        return TRUE;
    if (IsWholeNumberText(text))
        return CheckFieldNumber(row, field, tcText, &text, NumberBound::column);
    // A number the field holds is a 32-bit one, so the value's range stands in for a column that names none.
    ReportNumberOutsideColumn(row, field, text,
                              GetColumnNumberRange(stored).value_or(*GetValueNumberRange(stored)));
    return FALSE;
}

int CEDIObject::GetFieldStoredType(int field) const {
    return GetFieldColumn(field) == FIELD_NO_COLUMN ? GetFieldType(field) : GetFieldColumnType(field);
}

void CEDIObject::ReportNumberOutsideColumn(CEDIObRow* row, int field, const std::string& value,
                                           const WholeNumberRange& range) {
    GetMessageLog().ReportMessage(kSourceName, __LINE__, kNumberOutsideColumn, value, GetFieldCaption(field),
                                  range.low, range.high, GetTypeName(), GetKeyText(row));
}

void CEDIObject::SetValidator(int field, CValidate* validator) {
    delete m_validators[field];
    m_validators[field] = validator;
}
