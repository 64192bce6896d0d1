// CEDIObject: validation of key strokes, field values and rows, and what the validation rules ask of the
// rows they check.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/RuleHost.h"
#include "editor/Validate.h"

namespace {

// The answers of the stored objects to the validation rules.
class CObjectRuleHost : public CRuleHost {
public:
    std::string GetFieldCaption(CEDIObRow* row, int field) override { return row->GetFieldCaption(field); }
    int GetMinimumLength(CEDIObRow* row, int field) override {
        return row->GetObject()->GetRequiredLength(field);
    }
    int GetMaximumLength(CEDIObRow* row, int field) override { return row->GetBufferLength(field); }
    std::string GetFieldText(CEDIObRow* row, int field) override {
        const void* value = row->GetValue(field);
        return value ? FormatTypedValue(row->GetColumnType(field), value, FALSE) : std::string();
    }
    int GetObjectType(CEDIObRow* row) override { return row->GetObjectType(); }
    BOOL IsImporting(CEDIObRow* row) override {
        return row->GetObject()->GetAction() == CEDIObject::opImport;
    }
    BOOL StoreValue(CEDIObRow* row, int field, int sourceType, const void* value) override {
        void* target = row->GetValue(field);
        return target && ConvertTypedValue(row->GetColumnType(field), target, sourceType, value);
    }
    ChildLookup FindChildRecord(CEDIObRow* row, int relation) override {
        CEDIObject* child = row->OpenChild(relation, CEDIObject::opBrowse, TRUE, nullptr, nullptr, TRUE);
        if (!child)
            return ChildLookup::NotOpened;
        const ChildLookup found = child->HasRecords() ? ChildLookup::Found : ChildLookup::NoRecord;
        delete row->TakeChildObject(relation);
        return found;
    }
    ChildLookup ReadChildFirstRowInteger(CEDIObRow* row, int relation, int field, LONG& value) override {
        CEDIObject* child = nullptr;
        CEDIObRow* first = nullptr;
        if (!row->OpenChildFirstRow(relation, child, first, FALSE, CEDIObject::opBrowse, TRUE, nullptr,
                                    nullptr))
            return ChildLookup::NotOpened;
        ChildLookup found = ChildLookup::NoRecord;
        if (first && first->GetValue(field)) {
            ConvertTypedValue(tcInteger, &value, first->GetColumnType(field), first->GetValue(field));
            found = ChildLookup::Found;
        }
        delete row->TakeChildObject(relation);
        return found;
    }
};

CObjectRuleHost g_objectRuleHost;
const bool g_hostInstalled = [] {
    SetRuleHost(&g_objectRuleHost);
    return true;
}();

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
