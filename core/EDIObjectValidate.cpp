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
    if (!CheckFieldNumber(row, field, sourceType, value, GetColumnNumberRange(GetFieldType(field))))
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
                                  const std::optional<WholeNumberRange>& range) {
    const std::optional<std::int64_t> number = GetConvertedNumber(GetFieldType(field), sourceType, value);
    if (!range || !number || range->Holds(*number))
        return TRUE;
    GetMessageLog().ReportMessage(kSourceName, __LINE__, kNumberOutsideColumn, *number,
                                  GetFieldCaption(field), range->low, range->high, GetTypeName(),
                                  GetKeyText(row));
    return FALSE;
}

void CEDIObject::SetValidator(int field, CValidate* validator) {
    delete m_validators[field];
    m_validators[field] = validator;
}
