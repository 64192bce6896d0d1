// What the validation rules need of the row they check, of its object and of the screen. The program's
// composition root installs the stored objects' answers (CObjectRuleHost); without them every rule sees a
// row without caption, limits, children or editor (the answers of this base class), so a rule can also run
// on its own, outside any object.
#pragma once

#include "platform/base/Types.h"

#include <climits>
#include <string>

class CEDIObRow;

// The outcome of looking for a record of one child relation of a row.
enum class ChildLookup {
    NotOpened, // the child object could not be opened or read
    NoRecord,  // opened, and it has no record
    Found,     // opened, and it has a record
};

class CRuleHost {
public:
    virtual ~CRuleHost() = default;

    // The field's caption, the first argument of every message.
    virtual std::string GetFieldCaption(CEDIObRow* row, int field);
    // The least length of the field's text (0: the field may be empty).
    virtual int GetMinimumLength(CEDIObRow* row, int field);
    // The greatest length of the field's text.
    virtual int GetMaximumLength(CEDIObRow* row, int field);
    // The field's current value as text.
    virtual std::string GetFieldText(CEDIObRow* row, int field);
    // The object type of the row's object.
    virtual int GetObjectType(CEDIObRow* row);
    // TRUE while the row's object is being imported.
    virtual BOOL IsImporting(CEDIObRow* row);
    // TRUE when the document of the row's object shows it in an editor view.
    virtual BOOL HasEditorView(CEDIObRow* row);
    // TRUE while the row's object is being validated for a save.
    virtual BOOL IsSaving(CEDIObRow* row);
    // Stores a value into the field without validating it or marking it modified; FALSE when refused.
    virtual BOOL StoreValue(CEDIObRow* row, int field, int sourceType, const void* value);
    // Opens the child object of the relation, filtered by the row's keys, for browsing, and tells whether
    // it found a record; the child is destroyed before the answer.
    virtual ChildLookup FindChildRecord(CEDIObRow* row, int relation);
    // Reads the first row of the child object of the relation and, when there is one, the integer value of
    // one of its fields.
    virtual ChildLookup ReadChildFirstRowInteger(CEDIObRow* row, int relation, int field, LONG& value);
    // The warning beep of a refused key stroke or an over-long value.
    virtual void Beep();
};

// The installed host (the base answers when none is installed). The caller keeps the host alive.
void SetRuleHost(CRuleHost* host);
CRuleHost& GetRuleHost();
