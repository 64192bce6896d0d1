// CObjectRuleHost: what the stored objects answer the validation rules about the rows they check: the
// field's caption, limits and text from the object's descriptor, the object's child records, whether an
// editor shows the object (where a refusal beeps instead of explaining itself) and whether it is saving.
#pragma once

#include "core/rules/RuleHost.h"

class CObjectRuleHost : public CRuleHost {
public:
    std::string GetFieldCaption(CEDIObRow* row, int field) override;
    int GetMinimumLength(CEDIObRow* row, int field) override;
    int GetMaximumLength(CEDIObRow* row, int field) override;
    std::string GetFieldText(CEDIObRow* row, int field) override;
    int GetObjectType(CEDIObRow* row) override;
    BOOL IsImporting(CEDIObRow* row) override;
    // TRUE while the object's document has its editor view.
    BOOL HasEditorView(CEDIObRow* row) override;
    // TRUE while the object's document saves it.
    BOOL IsSaving(CEDIObRow* row) override;
    BOOL StoreValue(CEDIObRow* row, int field, int sourceType, const void* value) override;
    ChildLookup FindChildRecord(CEDIObRow* row, int relation) override;
    ChildLookup ReadChildFirstRowInteger(CEDIObRow* row, int relation, int field, LONG& value) override;
    void Beep() override;
};
