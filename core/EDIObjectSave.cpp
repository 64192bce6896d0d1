// CEDIObject: its rows and the save sequence. A save writes the object's own rows (deletes, then inserts,
// then updates) and then the child objects row by row, all inside the transaction that the object manager
// opens around it; nothing here undoes a row's marks, so a failed save can be repeated as it stands. New
// rows are read for their key only where one SELECT per object finds it may be stored; their INSERTs go in
// batches.
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObSet.h"
#include "core/EDIObject.h"
#include "core/StoredKeyCheck.h"
#include "core/TypedValue.h"
#include "platform/base/StrUtil.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <unordered_set>

namespace {
// The first message is a question whose answer decides; the other three tell why a row was not
// written. kHeaderExists is used for header types, kDataExists for the rest.
constexpr UINT kAskReplace = 11681;
constexpr UINT kHeaderExists = 11652;
constexpr UINT kDataExists = 11656;
constexpr UINT kHeldByOther = 11661;

// OK, Retry and Yes all count as consent; any other answer, Cancel and No among them, refuses.
BOOL IsReplaceAnswer(int answer) {
    return answer == IDOK || answer == IDRETRY || answer == IDYES;
}
} // namespace

// ---- rows ----

CEDIObRow* CEDIObject::CurrentOrStoredRow(std::unique_ptr<CEDIObRow>& loaded) {
    // Without a current row the set's current record is loaded into a new row, which the caller's
    // loaded pointer then owns. The result is valid only as long as that pointer.
    if (m_pCurrentRow != nullptr)
        return m_pCurrentRow;
    loaded.reset(NewRow());
    return loaded && LoadRow(loaded.get()) ? loaded.get() : nullptr;
}

// A row enters m_rows only after its Init has succeeded. It is declared outside the try block so
// that the handler can delete it if Init or push_back throws.
CEDIObRow* CEDIObject::NewRow() {
    for (;;) {
        CEDIObRow* row = nullptr;
        try {
            row = new CEDIObRow;
            if (!row->Init(this)) {
                delete row;
                return nullptr;
            }
            m_rows.push_back(row);
            return row;
        } catch (...) {
            delete row;
            if (ReportCurrentException(kSourceName, __LINE__) != IDRETRY)
                return nullptr;
        }
    }
}

BOOL CEDIObject::CreateNewRow(CEDIObRow*& row, BOOL markOwner) {
    row = NewRow();
    if (!row)
        return FALSE;
    if (!row->InitNew(markOwner, nullptr, nullptr, nullptr, TRUE)) {
        delete row;
        row = nullptr;
        return FALSE;
    }
    row->SetEditable(TRUE);
    // Nothing is written here: the mark goes with the lock text that WriteRow stores when the row
    // is inserted.
    if (IsHeaderType() && m_nOperation != opBrowse && m_bLockable && LockColumnSelected())
        row->SetLockedByMe(TRUE);
    return TRUE;
}

// While the flag is set, DetachRow leaves m_rows alone; otherwise the list would lose entries in
// the middle of this loop.
void CEDIObject::FreeRows() {
    m_bFreeingRows = TRUE;
    for (CEDIObRow*& row : m_rows) {
        CEDIObRow* owned = row;
        // The slot is emptied before the delete, so the list does not point to a row that is being
        // destroyed.
        row = nullptr;
        delete owned;
    }
    m_rows.clear();
    m_bFreeingRows = FALSE;
}

void CEDIObject::DeleteReadRows(std::vector<CEDIObRow*>& rows) {
    // The rows passed in must all be in m_rows. Equal counts then mean that they are the whole
    // list, and no search is needed.
    if (m_rows.size() == rows.size()) {
        FreeRows();
    } else {
        // The list of rows loses them all in one pass; deleted, they do not look themselves up in it again.
        const std::unordered_set<const CEDIObRow*> going(rows.begin(), rows.end());
        std::erase_if(m_rows, [&going](const CEDIObRow* row) { return going.contains(row); });
        m_bFreeingRows = TRUE;
        for (CEDIObRow* row : rows)
            delete row;
        m_bFreeingRows = FALSE;
    }
    rows.clear();
}

// The current and the walk row are cleared even during a mass delete; only the search through
// m_rows is skipped then.
void CEDIObject::DetachRow(CEDIObRow* row) {
    if (m_pCurrentRow == row)
        m_pCurrentRow = nullptr;
    if (m_pWalkRow == row)
        m_pWalkRow = nullptr;
    if (m_bFreeingRows)
        return;
    for (auto it = m_rows.begin(); it != m_rows.end(); ++it) {
        if (*it == row) {
            m_rows.erase(it);
            return;
        }
    }
}

// Accepts null, which simply does not take part.
BOOL CEDIObject::TakesPart(const CEDIObRow* row) const {
    return row && row->IsEditable() && row->HasData();
}

// A negative column number means that the set has no lock column.
BOOL CEDIObject::LockColumnSelected() const {
    const int lock = m_pSet->GetLockColumn();
    return lock >= 0 && m_pSet->IsColumnSelected(lock);
}

// ---- parent keys ----

BOOL CEDIObject::SetKeysFromParent() {
    // Rows are given the parent's key if they are new, or if the whole object is renamed or
    // copied. Every row that takes part then passes its key on to its children, with or without a
    // parent row. The loops run on ok rather than returning, so that the values are freed at the
    // end.
    BOOL ok = TRUE;
    BOOL filterBuilt = FALSE;
    std::vector<void*> values;
    std::vector<int> fields;
    std::vector<int> types;
    for (std::size_t i = 0; ok && i < m_rows.size(); ++i) {
        CEDIObRow* row = m_rows[i];
        if (row->IsExcluded() || row->IsGone() || !TakesPart(row))
            continue;
        if (m_pParentRow && (row->IsNew() || m_nOperation == opRename || m_nOperation == opCopy)) {
            if (IsCommentType()) {
                ok = SetKeysFromLink(row);
            } else {
                // The parent's key values are the same for all rows, so they are fetched once,
                // when the first row needs them.
                if (!filterBuilt) {
                    ok = m_pParentRow->GetLinkFilter(this, values, fields, types);
                    filterBuilt = TRUE;
                }
                for (std::size_t k = 0; ok && k < values.size(); ++k)
                    ok = row->SetValue(fields[k], types[k], values[k], FALSE, TRUE);
            }
        }
        if (ok)
            ok = row->SetChildKeys();
    }
    FreeTypedValueArray(values, types);
    return ok;
}

BOOL CEDIObject::SetKeysFromLink(CEDIObRow* row) {
    std::vector<void*> values;
    std::vector<int> fields;
    std::vector<int> types;
    BOOL ok = m_pParentRow && GetLinkKeyValues(m_pParentRow, values, fields, types);
    for (std::size_t k = 0; ok && k < values.size(); ++k)
        ok = row->SetValue(fields[k], types[k], values[k], TRUE, TRUE);
    // The lists are brought to one length before freeing, as a failed call may leave them
    // different.
    types.resize(values.size(), tcText);
    FreeTypedValueArray(values, types);
    return ok;
}

// Gives two text values for the fields 0 and 1: the short name of the parent's kind, and the
// parent's key. Values that the caller passes in are freed and replaced.
BOOL CEDIObject::GetLinkKeyValues(CEDIObRow* parentRow, std::vector<void*>& values, std::vector<int>& fields,
                                  std::vector<int>& types) {
    // The comment key: the short name of the parent's kind and its key texts run together, 65 at most.
    constexpr std::size_t kLinkKeyLength = 65;
    CEDIObject* parent = parentRow->GetObject();
    std::vector<int> keyFields;
    if (!parent->GetKeyFields(keyFields))
        return FALSE;
    return RunWithRetry(kSourceName, __LINE__, [&] {
        try {
            std::string key;
            // The limit applies to the key texts alone, without the short name, and is tested
            // after each field. Texts of 40 and 30 characters make 70, are cut to 65, and a third
            // field is not looked at.
            for (int field : keyFields) {
                key += FormatTypedValue(parent->GetFieldType(field), parentRow->GetValue(field), FALSE);
                if (key.size() >= kLinkKeyLength) {
                    key.resize(kLinkKeyLength);
                    break;
                }
            }
            // Also clears what an earlier attempt left, so a repeated run does not append a second
            // pair.
            types.resize(values.size(), tcText);
            FreeTypedValueArray(values, types);
            fields = {0, 1};
            types = {tcText, tcText};
            const std::string shortName = parent->GetShortName();
            values.push_back(nullptr);
            values.back() = AllocTypedValue(tcText, 0);
            ConvertTypedValue(tcText, values.back(), tcText, &shortName);
            values.push_back(nullptr);
            values.back() = AllocTypedValue(tcText, 0);
            ConvertTypedValue(tcText, values.back(), tcText, &key);
        } catch (...) {
            // All three lists are emptied before the exception goes on, so the caller never gets
            // values without fields.
            types.resize(values.size(), tcText);
            FreeTypedValueArray(values, types);
            fields.clear();
            types.clear();
            throw;
        }
        return TRUE;
    });
}

// ---- the save sequence ----

BOOL CEDIObject::Save(BOOL unlock) {
    m_bInsertRefused = FALSE;
    // An unmodified object that is not the root writes no rows of its own, but its children are
    // still saved, as changes may lie further down.
    if (m_bModified || m_pRoot == this) {
        if (m_nOperation == opImport) {
            // An import prepares its set once and reuses it for later saves. Display texts stay
            // off until CommitRows turns them on again.
            if (!m_bImportPrepared) {
                m_pSet->SetKeepDisplayTexts(FALSE);
                if (!PrepareSetForWrite())
                    return FALSE;
                m_bImportPrepared = TRUE;
            }
        } else if (!PrepareSetForWrite()) {
            return FALSE;
        }
        // Deletes come before inserts, so that a key can be given up by one row and taken by
        // another within the same save.
        if (!DeleteMarkedRows(unlock))
            return FALSE;
        if (!InsertNewRows(unlock, m_nOperation != opImport && m_nOperation != opCopy))
            return FALSE;
        // A copy has already written its rows as inserts, the ones that are not new included, so
        // updating them would write them twice.
        if (m_nOperation != opCopy && !UpdateModifiedRows(unlock))
            return FALSE;
    }
    return SaveChildObjects(unlock, TRUE);
}

// CheckChildSave is asked for each row that takes part, also for those skipped afterwards. Save
// passes skipGone because the children of deleted rows were already saved by DeleteMarkedRows.
BOOL CEDIObject::SaveChildObjects(BOOL unlock, BOOL skipGone) {
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        CEDIObRow* row = m_rows[i];
        if (!TakesPart(row))
            continue;
        if (!CheckChildSave(row))
            return FALSE;
        if (skipGone && (row->IsExcluded() || row->IsRemovePending() || row->IsGone()))
            continue;
        if (!row->SaveChildren(unlock))
            return FALSE;
    }
    return TRUE;
}

BOOL CEDIObject::PrepareSetForWrite() {
    CloseSet();
    // A new or imported record needs all its columns, not just those that an earlier select list
    // named.
    if ((m_nOperation == opNew || m_nOperation == opImport) && !m_pSet->SetSelectColumns({}))
        return FALSE;
    std::vector<int> keyColumns;
    if (!m_pSet->GetKeyColumns(keyColumns))
        return FALSE;
    // The key filter set below replaces the one used for reading. If its columns differ, say keys
    // {0, 1} after a read by {0}, the next Open has to rebuild its query.
    if (keyColumns != m_filterColumns)
        m_bFilterBuilt = FALSE;
    return m_pSet->SetFilter(keyColumns, m_keyTypes, TRUE);
}

// Points the set at one record by its key. Without requery it only sets filter and parameters for
// the delete or update that follows; with it the record is also read.
BOOL CEDIObject::SeekRow(CEDIObRow* row, BOOL requery) {
    // Whatever the set holds from now on, it is no longer the result of Open.
    m_bSetHoldsOpenResult = FALSE;
    std::vector<const void*> values;
    std::vector<int> keyColumns;
    const BOOL collected = RunWithRetry(kSourceName, __LINE__, [&] {
        values.clear();
        // The original values are used because the stored record still has the old key when a
        // row's key was changed.
        for (int field : m_keyFields)
            values.push_back(row->GetOriginalValue(field));
        return m_pSet->GetKeyColumns(keyColumns);
    });
    if (!collected || !m_pSet->SetFilter(keyColumns, m_keyTypes, TRUE) || !m_pSet->SetParameterValues(values))
        return FALSE;
    return requery ? m_pSet->OpenOrRequery(1, 0) : TRUE;
}

// A new row that is gone was never stored and needs no delete. InsertNewRows uses the same test,
// so both agree on which keys this save has freed.
BOOL CEDIObject::IsDeletedBySave(const CEDIObRow* row) const {
    return !row->IsExcluded() && !row->IsRemovePending() && TakesPart(row) && row->IsGone() && !row->IsNew();
}

BOOL CEDIObject::DeleteMarkedRows(BOOL unlock) {
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        CEDIObRow* row = m_rows[i];
        if (!IsDeletedBySave(row))
            continue;
        // The record itself is deleted before the children are saved, and the first failure ends
        // the save.
        if (!SeekRow(row, FALSE) || !m_pSet->ExecuteDelete() || !row->SaveChildren(unlock))
            return FALSE;
    }
    return TRUE;
}

BOOL CEDIObject::InsertNewRows(BOOL unlock, BOOL checkExisting) {
    const int remembered = m_pRoot->m_nExistingPolicy;
    // Any policy other than refusing needs to know about existing records, so the check is made
    // even for an import or a copy.
    if (remembered != policyRefuse)
        checkExisting = TRUE;
    std::vector<CEDIObRow*> rows;
    // A copy inserts all its rows that take part, whether or not they are marked new.
    for (CEDIObRow* row : m_rows)
        if (!row->IsExcluded() && !row->IsGone() && TakesPart(row) &&
            (row->IsNew() || m_nOperation == opCopy))
            rows.push_back(row);
    // One flag per entry of rows, at the same position: whether that row is read for its key
    // before it is written.
    std::vector<char> check(rows.size(), char(checkExisting));
    BOOL ok = TRUE;
    if (checkExisting) {
        // Rows whose keys the last read of every record under the filter shows free are not read again;
        // the others are checked as one, and each one found stored is decided on its own.
        std::vector<const CEDIObRow*> deletedFirst;
        // Their records are gone by the time the inserts run, so their keys count as free.
        for (const CEDIObRow* row : m_rows)
            if (IsDeletedBySave(row))
                deletedFirst.push_back(row);
        const std::vector<char> known = m_storedKeysRead.NewForCertain(*this, rows, deletedFirst);
        std::vector<CEDIObRow*> unknown;
        std::vector<std::size_t> unknownAt;
        // Splits off the rows that are not known to be free and notes their positions. With three
        // rows and only the second unknown, unknown holds that row and unknownAt holds 1, so its
        // answer goes back to check[1].
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (known[i]) {
                check[i] = char(FALSE);
            } else {
                unknown.push_back(rows[i]);
                unknownAt.push_back(i);
            }
        }
        std::vector<char> unknownCheck(unknown.size(), char(TRUE));
        ok = unknown.empty() || MarkRowsToCheck(*this, unknown, unknownCheck);
        for (std::size_t k = 0; ok && k < unknown.size(); ++k)
            check[unknownAt[k]] = unknownCheck[k];
    }
    for (std::size_t i = 0; ok && i < rows.size(); ++i)
        ok = InsertOneRow(rows[i], unlock, check[i]);
    // A yes given during a failed save is not kept.
    if (!ok)
        m_pRoot->m_nExistingPolicy = remembered;
    return ok;
}

// A row whose key is new for certain is written without a read of its own.
BOOL CEDIObject::InsertOneRow(CEDIObRow* row, BOOL unlock, BOOL checkExisting) {
    if (!checkExisting)
        return WriteRow(row, unlock);
    if (!SeekRow(row, TRUE))
        return FALSE;
    if (!(m_pSet->IsBOF() && m_pSet->IsEOF())) {
        BOOL exists = FALSE;
        // That the query returned records is not enough: they are compared with the key value by
        // value before one counts as existing.
        if (!FindExistingRecord(exists))
            return FALSE;
        if (exists && !DecideOnExisting(row))
            return FALSE;
    }
    // WriteRow chooses between INSERT and UPDATE by the row's state at this point, which
    // DecideOnExisting may have changed.
    return WriteRow(row, unlock);
}

// TRUE means that the write may go on. The policy is kept at the root, so one answer holds for the
// whole tree of objects being saved.
BOOL CEDIObject::DecideOnExisting(CEDIObRow* row) {
    int policy = m_pRoot->m_nExistingPolicy;
    // The root switches to replacing before the question is put. Of three existing rows the first
    // one asks, and after a yes the other two are replaced without asking. A no fails the save,
    // and InsertNewRows then restores the old policy.
    if (policy == policyAskOnce) {
        m_pRoot->m_nExistingPolicy = policyReplace;
        policy = policyAskEach;
    }
    if (policy == policyAskEach) {
        if (!IsReplaceAnswer(ReportObjectMessage(__LINE__, kAskReplace, row)))
            return FALSE;
    } else if (policy != policyReplace) {
        // The flag tells this refusal apart from other failures, also where no message is shown: a
        // new object with m_bReportExisting off stays silent.
        m_bInsertRefused = TRUE;
        if (!(m_nOperation == opNew && !m_bReportExisting))
            ReportObjectMessage(__LINE__, IsHeaderType() ? kHeaderExists : kDataExists, row);
        return FALSE;
    }
    // Consent to replace does not reach a record that someone else holds.
    if (IsLockedByOther()) {
        const CEDILogicalDB* system = GetLogicalDB();
        GetMessageLog().ReportMessage(kSourceName, __LINE__, kHeldByOther, m_pSet->GetLockOwner(),
                                      GetKeyText(row), GetTypeName(),
                                      system ? system->GetSystemName() : std::string());
        return FALSE;
    }
    // The row now updates the stored record and leaves its key columns alone.
    row->ClearNew();
    for (int field : m_keyFields)
        row->ClearColumnModified(field);
    return TRUE;
}

// Returns the user's answer, which DecideOnExisting evaluates. The system name is empty if the
// object has no logical database.
int CEDIObject::ReportObjectMessage(int line, UINT id, CEDIObRow* row) {
    const CEDILogicalDB* system = GetLogicalDB();
    return GetMessageLog().ReportMessage(kSourceName, line, id, GetKeyText(row), GetTypeName(),
                                         system ? system->GetSystemName() : std::string());
}

// Walks from the current record until one matches all parameter values. The return value tells
// whether reading worked, and exists whether a match was found; reaching the end gives TRUE with
// exists FALSE.
BOOL CEDIObject::FindExistingRecord(BOOL& exists) {
    std::vector<int> columns;
    std::vector<int> types;
    std::vector<void*> values;
    exists = FALSE;
    if (!m_pSet->GetParameterColumns(columns) || !m_pSet->GetParameterValues(values, types))
        return FALSE;
    BOOL moved = TRUE;
    for (;;) {
        // Each record counts as a match until one of its columns differs.
        exists = TRUE;
        for (std::size_t i = 0; exists && i < columns.size(); ++i) {
            const int column = columns[i];
            const int type = m_pSet->GetColumnType(column);
            if (IsCharacterType(type)) {
                const std::string* stored = m_pSet->GetColumnString(column, TRUE, TRUE);
                // Trailing blanks do not count in the wanted key: "K1  " is compared as "K1".
                const std::string wanted = str::TrimRight(FormatTypedValue(types[i], values[i], FALSE), " ");
                exists = stored && *stored == wanted;
            } else {
                exists = CompareTypedValues(type, values[i], m_pSet->GetColumnValue(column), FALSE) == 0;
            }
        }
        // The recordset stays on the match: the replace decision reads that record's lock.
        if (exists)
            break;
        moved = m_pSet->MoveNext();
        if (!moved || m_pSet->IsEOF())
            break;
    }
    // Reached on a match, at the end and after a failed move, so the values are freed in each
    // case.
    FreeTypedValueArray(values, types);
    return moved;
}

// Rows inserted as new are still marked new at this point and are passed over.
BOOL CEDIObject::UpdateModifiedRows(BOOL unlock) {
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        CEDIObRow* row = m_rows[i];
        if (row->IsExcluded() || row->IsGone() || row->IsNew() || !TakesPart(row))
            continue;
        // The root writes its unmodified rows too, which lets WriteRow set or clear their lock
        // column.
        if (!row->IsModified() && m_pRoot != this)
            continue;
        if (!SeekRow(row, FALSE) || !WriteRow(row, unlock))
            return FALSE;
    }
    return TRUE;
}

// Moves the row's values into the set's column buffers, settles the lock column and runs the
// statement. For an update, SeekRow must have set the record's key before.
BOOL CEDIObject::WriteRow(CEDIObRow* row, BOOL unlock) {
    const BOOL insert = row->IsNew() || m_nOperation == opCopy;
    // No value of a record read or written before may reach a new record through the shared buffers.
    if (insert)
        m_pSet->ClearColumnValues();
    if (!StoreRowValues(row, insert))
        return FALSE;
    const BOOL lockSelected = LockColumnSelected();
    const int lock = m_pSet->GetLockColumn();
    const std::string lockText = GetLockText(m_nObjectType);
    // Unlocking, or an object that does not keep its lock, stores an empty lock text. Otherwise a
    // new row of the root stores the lock text and is marked as locked by this client; any other
    // row leaves the lock column as it is.
    if (lockSelected) {
        if (unlock || !m_bKeepLock) {
            const std::string empty;
            if (!m_pSet->SetFieldValue(lock, tcTrimmedText, &empty, nullptr, nullptr))
                return FALSE;
        } else if (row->IsNew() && m_pRoot == this) {
            if (!m_pSet->SetFieldValue(lock, tcTrimmedText, &lockText, nullptr, nullptr))
                return FALSE;
            row->SetLockedByMe(TRUE);
        }
    }
    m_pSet->SetWriting(TRUE);
    // A batch that refuses the row names it by its key; the import names its rows by their records.
    if (insert && m_nOperation != opImport)
        m_pSet->SetInsertRowName(GetKeyText(row));
    const BOOL written = insert ? m_pSet->ExecuteInsert() : m_pSet->ExecuteUpdate();
    // The emptied lock was not written, so the buffer gets the lock text back. The result stays
    // that of the failed write.
    if (!written && unlock && lockSelected)
        m_pSet->SetFieldValue(lock, tcTrimmedText, &lockText, nullptr, nullptr);
    return written;
}

// An insert stores every bound field that can be stored, an update only the changed ones: if just
// field 2 of three was modified, only its column is set. Key columns that DecideOnExisting marked
// unmodified are left out this way.
BOOL CEDIObject::StoreRowValues(CEDIObRow* row, BOOL all) {
    for (int f = 0; f < m_nFieldCount; ++f) {
        const FieldMapEntry& entry = m_fields[f];
        if (!IsFieldBound(f) || (entry.field.flags & FIELD_NOT_STORED) || entry.column == FIELD_NO_COLUMN)
            continue;
        if (!all && !row->IsColumnModified(f))
            continue;
        if (!m_pSet->SetFieldValue(entry.column, m_fieldTypes[f], row->GetValue(f), nullptr, nullptr))
            return FALSE;
    }
    return TRUE;
}

// ---- after the commit ----

BOOL CEDIObject::CommitRows() {
    // What was read no longer tells what is stored.
    m_storedKeysRead.Forget();
    // Undoes the switch that Save made when it prepared the import.
    if (m_nOperation == opImport)
        m_pSet->SetKeepDisplayTexts(TRUE);
    // If a row fails here, the object stays marked as modified and keeps its operation.
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (TakesPart(m_rows[i]) && !m_rows[i]->AcceptChanges())
            return FALSE;
    m_bModified = FALSE;
    // Once stored, a new object is an ordinary open one, and its later saves follow the rules for
    // those.
    if (m_nOperation == opNew)
        m_nOperation = opOpen;
    return TRUE;
}

// Marking passes over rows that are already gone, unmarking over excluded ones. Rows that do not
// take part are left alone both ways.
void CEDIObject::MarkRowsRemoved(BOOL mark) {
    // Unmarking must reach the rows that the mark made gone.
    for (CEDIObRow* row : m_rows) {
        const BOOL eligible = mark ? !row->IsGone() : !row->IsExcluded();
        if (eligible && TakesPart(row))
            row->MarkRemoved(mark);
    }
}

// Asks for data alone, not for TakesPart, so the sets below rows that are not editable are closed
// too.
void CEDIObject::CloseChildSets() {
    for (CEDIObRow* row : m_rows)
        if (row->HasData())
            row->CloseChildSets();
}

// Accepts every row. SaveChildObjects calls it before a row's children are saved, and FALSE would
// end the save there.
BOOL CEDIObject::CheckChildSave(CEDIObRow*) {
    return TRUE;
}
