/*
 * Lets a grid row edit fields that live in several stored rows. An item number leads to its
 * section's row and to a field of that row; reading converts the typed value to text, and storing
 * hands the text to the row and keeps its verdict as the item's valid flag. Key changes and
 * deletions work through marks on the stored rows, which take effect when the objects are saved.
 */
#include "editor/EDIJoinRow.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/JoinSection.h"
#include "platform/base/Exceptions.h"

#include <new>

IMPLEMENT_DYNCREATE(CEDIJoinRow, CJoinRow)

CEDIJoinRow::CEDIJoinRow(int sectionCount, int itemCount, const CRuntimeClass* sectionClass,
                         const CRuntimeClass* itemClass)
    : CJoinRow(sectionCount, itemCount, sectionClass, itemClass) {}

CEDIJoinRow::~CEDIJoinRow() {
    m_cellTexts.RemoveAll();
}

std::string* CEDIJoinRow::GetCellText(int item) {
    CEDIObRow* row = GetObject(item);
    if (!row)
        return nullptr;
    const int field = GetItemColumn(item);
    void* value = row->GetValue(field);
    if (!value)
        return nullptr;
    const int type = row->GetColumnType(field);
    // The grid reads a character field's live value; only other types need a text of their own.
    if (IsCharacterType(type))
        return static_cast<std::string*>(value);
    try {
        // The text is kept per item because the caller gets a pointer to it, which must outlast
        // this call.
        std::string& text = m_cellTexts.TextFor(WORD(item));
        return ConvertTypedValue(tcText, &text, type, value) ? &text : nullptr;
    } catch (const CMemoryException&) {
        return nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

BOOL CEDIJoinRow::SetCellText(int item, const std::string& text, BOOL validate, BOOL markModified) {
    CEDIObRow* row = GetObject(item);
    if (!row || !IsItemEditable(item))
        return TRUE;
    const BOOL stored = row->SetValue(GetItemColumn(item), tcText, &text, validate, markModified);
    SetItemValid(item, stored);
    return stored;
}

BOOL CEDIJoinRow::CheckKey(int item, std::string* text, int* ch, int selStart, int selEnd) {
    CEDIObRow* row = GetObject(item);
    // Without a row or its object there are no rules to ask, so the edit is allowed. A null text
    // or ch is replaced by a local empty value for the call.
    if (!row || !row->GetObject())
        return TRUE;
    std::string noText;
    int noChar = 0;
    return row->GetObject()->ValidateFieldEdit(row, GetItemColumn(item), text ? *text : noText,
                                               ch ? *ch : noChar, selStart, selEnd);
}

void CEDIJoinRow::AttachSectionRow(int section, CEDIObRow* row, BOOL owned, BOOL editable,
                                   BOOL deleteWithRow) {
    CJoinSection* target = Section(section);
    // Only a CEDIJoinSection can hold the editable and delete-with-row settings; with a section of
    // another class nothing is attached.
    if (target && target->IsKindOf(RUNTIME_CLASS(CEDIJoinSection)))
        static_cast<CEDIJoinSection*>(target)->AttachRowWithState(row, owned, editable, deleteWithRow);
}

BOOL CEDIJoinRow::CloneItemRow(int item) {
    CEDIObRow* old = GetObject(item);
    CEDIJoinSection* section = EDISection(item);
    CEDIObject* object = old ? old->GetObject() : nullptr;
    if (!object || !section)
        return FALSE;
    CEDIObRow* copy = nullptr;
    if (!object->CreateNewRow(copy, TRUE))
        return FALSE;
    // The new row already sits in its object: a copy that failed half-way must not be inserted by the save.
    if (!copy->CopyWithChildren(*old)) {
        delete copy;
        return FALSE;
    }
    // No new key value is written here, only the field's modified flag is set. The key change
    // becomes the deletion of the old row plus the insertion of the copy.
    copy->SetColumnModified(GetItemColumn(item), TRUE);
    old->MarkDeleted(TRUE, TRUE);
    section->AttachRow(copy);
    return TRUE;
}

// Handles each section by itself, as one join row can mix new and stored rows. With m_bDropNewRows
// FALSE, a new row is treated like a stored one: marked if its section deletes with the join row,
// otherwise left alone.
void CEDIJoinRow::MarkDeleted() {
    for (int s = 0; s < GetSectionCount(); ++s) {
        CJoinSection* section = Section(s);
        CEDIObRow* row = section->GetRow();
        if (!row)
            continue;
        const BOOL deleteWithRow = section->IsKindOf(RUNTIME_CLASS(CEDIJoinSection)) &&
                                   static_cast<CEDIJoinSection*>(section)->GetDeleteWithRow();
        if (row->IsNew() && m_bDropNewRows) {
            // A row the section does not own stays in its object after the release; marked, the save
            // leaves it out instead of inserting what the user deleted.
            if (!section->IsOwned() && deleteWithRow)
                row->MarkDeleted(TRUE, TRUE);
            section->Release();
        } else if (deleteWithRow) {
            row->MarkDeleted(TRUE, TRUE);
        }
    }
    SetRemoved(TRUE);
}
