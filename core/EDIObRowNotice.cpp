// CEDIObRow: the change notice of a saved record, which lets the open list and editor windows update the
// row they show without reading the database again.
#include "core/EDIObRow.h"

#include "core/EDIObSet.h"
#include "core/EDIObject.h"
#include "core/KeyChange.h"
#include "core/ObjectChange.h"
#include "core/ObjectNoticeRoute.h"
#include "core/TypedValue.h"
#include "services/ObjectNotice.h"
#include "services/RetryLoop.h"

namespace {
constexpr const char* kModule = "Ediobrow";

// The column's type, or text for a field without a column.
int ColumnTypeOf(const CEDIObject& owner, int field) {
    return owner.GetFieldColumn(field) == FIELD_NO_COLUMN ? int(tcText) : owner.GetFieldColumnType(field);
}

// One of the stamp columns with the recordset's display text of it: empty when the table has no such
// column or it is not selected.
void TakeColumnText(CEDIObSet& set, int column, int& number, std::string& text) {
    number = column;
    text.clear();
    // The sign is tested first because stamp column numbers are -1 when the table has no such
    // column, and IsColumnSelected would use that as an index.
    if (column < 0 || !set.IsColumnSelected(column))
        return;
    if (const std::string* shown = set.GetColumnStringRaw(column, TRUE, FALSE))
        text = *shown;
}
} // namespace

// Fills the list with one entry per field that has a saved original, holding the old and new value
// both in the field's type and as ConvertForColumn renders them for the column. Fields with a null
// original are skipped, so an empty list with TRUE means that no original was kept. A refused
// conversion gives up at once, while an exception is reported and may be retried.
BOOL CEDIObRow::BuildKeyChangeList(std::vector<std::unique_ptr<CKeyChange>>& list) {
    CEDIObject& owner = *m_pOwner;
    list.clear();
    for (;;) {
        try {
            for (std::size_t f = 0; f < m_originals.size(); ++f) {
                if (!m_originals[f])
                    continue;
                const int field = int(f);
                auto change = std::make_unique<CKeyChange>();
                change->m_nField = field;
                change->m_nFieldType = owner.GetFieldType(field);
                change->m_nColumn = owner.GetFieldColumn(field);
                change->m_nColumnType = ColumnTypeOf(owner, field);
                change->m_strCaption = owner.GetFieldCaption(field);
                change->m_bIdentifier = owner.IsIdentifierField(field);
                change->m_pOldValue = AllocTypedValue(change->m_nFieldType, 0);
                CopyTypedValue(change->m_nFieldType, change->m_pOldValue, m_originals[f]);
                change->m_pNewValue = AllocTypedValue(change->m_nFieldType, 0);
                CopyTypedValue(change->m_nFieldType, change->m_pNewValue, m_values[f]);
                if (!owner.ConvertForColumn(change->m_nColumn, change->m_nFieldType, change->m_pOldValue,
                                            change->m_pOldColumnValue, &change->m_strOldText) ||
                    !owner.ConvertForColumn(change->m_nColumn, change->m_nFieldType, change->m_pNewValue,
                                            change->m_pNewColumnValue, &change->m_strNewText)) {
                    // The entries built so far are dropped along with the failing one, so the
                    // caller gets the complete list or an empty one.
                    list.clear();
                    return FALSE;
                }
                list.push_back(std::move(change));
            }
            return TRUE;
        } catch (...) {
            // A retry starts again at field 0; entries left from the broken run would then appear
            // twice.
            list.clear();
            if (ReportCurrentException(kModule, __LINE__) != IDRETRY)
                return FALSE;
        }
    }
}

// Builds the notice in three stages: the operation, the key changes, then the stamp texts and
// field values. It is sent when all of them succeeded; otherwise FALSE comes back and no window
// hears of the change.
BOOL CEDIObRow::NotifyRowChange() {
    CEDIObject& owner = *m_pOwner;
    CEDIObSet& set = *owner.GetObSet();
    ObjectNotice notice(ObjectNotice::recordChanged);
    CObjectChange change;
    notice.sender = this;
    // The row's own state goes before the object's action. A row that is neither gone nor new
    // while the object's action is opDelete is announced as opOpen, because that row still exists.
    if (IsGone())
        notice.operation = CEDIObject::opDelete;
    else if (IsNew())
        notice.operation = CEDIObject::opNew;
    else
        notice.operation = owner.GetAction() == CEDIObject::opDelete ? CEDIObject::opOpen : owner.GetAction();
    // The notice carries the address of a local that is destroyed when this method returns, so a
    // receiver has to copy whatever it wants to keep.
    notice.data = &change;
    if (!BuildKeyChangeList(change.m_keyChanges))
        return FALSE;
    change.m_nObjectType = owner.GetObjectType();
    change.m_pSystem = owner.GetLogicalDB();
    // Import and copy send each field that has a value; for other actions the column must also be
    // marked modified.
    const BOOL everyField =
        owner.GetAction() == CEDIObject::opImport || owner.GetAction() == CEDIObject::opCopy;
    // The body may run more than once, so it first resets everything an earlier attempt put into
    // the change.
    const BOOL built = RunWithRetry(kModule, __LINE__, [&] {
        TakeColumnText(set, set.GetLockColumn(), change.m_nLockColumn, change.m_strLock);
        TakeColumnText(set, set.GetUserColumn(), change.m_nUserColumn, change.m_strUser);
        TakeColumnText(set, set.GetTimeColumn(), change.m_nTimeColumn, change.m_strTime);
        // The type lists are cleared further down because freeing a value needs its type code.
        FreeTypedValueArray(change.m_newValues, change.m_fieldTypes);
        FreeTypedValueArray(change.m_columnValues, change.m_columnTypes);
        change.m_texts.clear();
        change.m_fieldTypes.clear();
        change.m_columnTypes.clear();
        change.m_columns.clear();
        change.m_fields.clear();
        for (std::size_t f = 0; f < m_values.size(); ++f) {
            const int field = int(f);
            if (!m_values[f] || !(everyField || IsColumnModified(field)))
                continue;
            const int fieldType = owner.GetFieldType(field);
            const int column = owner.GetFieldColumn(field);
            void* newValue = AllocTypedValue(fieldType, 0);
            void* columnValue = nullptr;
            std::string text;
            // Until AddField takes it, the new value belongs to this loop, so a failed copy or a
            // refused conversion has to free it here.
            try {
                CopyTypedValue(fieldType, newValue, m_values[f]);
            } catch (...) {
                FreeTypedValue(fieldType, newValue);
                throw;
            }
            if (!owner.ConvertForColumn(column, fieldType, newValue, columnValue, &text)) {
                FreeTypedValue(fieldType, newValue);
                return FALSE;
            }
            change.AddField(field, column, fieldType, ColumnTypeOf(owner, field), newValue, columnValue,
                            text);
        }
        return TRUE;
    });
    if (built)
        SendObjectNotice(notice);
    return built;
}
