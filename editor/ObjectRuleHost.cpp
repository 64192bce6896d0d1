/*
 * Answers the rules' questions by asking the row, its object and the object's manager; nothing is
 * kept between calls. Rows are used unchecked, so they must not be null. The two child lookups
 * open a child through the row, read what they need, then take the child back from the row and
 * delete it.
 */
#include "editor/ObjectRuleHost.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/Edit.h"

std::string CObjectRuleHost::GetFieldCaption(CEDIObRow* row, int field) {
    return row->GetFieldCaption(field);
}

int CObjectRuleHost::GetMinimumLength(CEDIObRow* row, int field) {
    return row->GetObject()->GetRequiredLength(field);
}

int CObjectRuleHost::GetMaximumLength(CEDIObRow* row, int field) {
    return row->GetBufferLength(field);
}

// A field without a value gives an empty text rather than a formatted one.
std::string CObjectRuleHost::GetFieldText(CEDIObRow* row, int field) {
    const void* value = row->GetValue(field);
    return value ? FormatTypedValue(row->GetColumnType(field), value, FALSE) : std::string();
}

int CObjectRuleHost::GetObjectType(CEDIObRow* row) {
    return row->GetObjectType();
}

BOOL CObjectRuleHost::IsImporting(CEDIObRow* row) {
    return row->GetObject()->GetAction() == CEDIObject::opImport;
}

BOOL CObjectRuleHost::HasEditorView(CEDIObRow* row) {
    const auto* manager = dynamic_cast<const CEDIObManager*>(row->GetObject()->GetManager());
    // The cast gives null for a manager that is not a CEDIObManager, and the answer is then FALSE.
    return manager && manager->GetEditorPages() ? TRUE : FALSE;
}

BOOL CObjectRuleHost::IsSaving(CEDIObRow* row) {
    const auto* manager = dynamic_cast<const CEDIObManager*>(row->GetObject()->GetManager());
    return manager && manager->IsSaving() ? TRUE : FALSE;
}

// Converts from the caller's type to the column's own type, straight into the row's storage; FALSE
// when the field has no storage or the conversion fails.
BOOL CObjectRuleHost::StoreValue(CEDIObRow* row, int field, int sourceType, const void* value) {
    void* target = row->GetValue(field);
    return target && ConvertTypedValue(row->GetColumnType(field), target, sourceType, value);
}

ChildLookup CObjectRuleHost::FindChildRecord(CEDIObRow* row, int relation) {
    CEDIObject* child = row->OpenChild(relation, CEDIObject::opBrowse, TRUE, nullptr, nullptr, TRUE);
    if (!child)
        return ChildLookup::NotOpened;
    // Read before the delete below, after which the child pointer is dangling.
    const ChildLookup found = child->HasRecords() ? ChildLookup::Found : ChildLookup::NoRecord;
    delete row->TakeChildObject(relation);
    return found;
}

// NoRecord covers both a missing first row and a first row with no value in the field. In those
// cases, and for NotOpened, this function does not convert anything into the caller's value.
ChildLookup CObjectRuleHost::ReadChildFirstRowInteger(CEDIObRow* row, int relation, int field, LONG& value) {
    CEDIObject* child = nullptr;
    CEDIObRow* first = nullptr;
    if (!row->OpenChildFirstRow(relation, child, first, FALSE, CEDIObject::opBrowse, TRUE, nullptr, nullptr))
        return ChildLookup::NotOpened;
    ChildLookup found = ChildLookup::NoRecord;
    if (first && first->GetValue(field)) {
        ConvertTypedValue(tcInteger, &value, first->GetColumnType(field), first->GetValue(field));
        found = ChildLookup::Found;
    }
    delete row->TakeChildObject(relation);
    return found;
}

void CObjectRuleHost::Beep() {
    MessageBeep(MB_OK);
}
