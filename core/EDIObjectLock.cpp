// CEDIObject: the record lock in LOGLOCK. Reading a header for editing writes the user's ID into it;
// saving with unlock (or without keep lock) and closing an editor unsaved clear it again. Lock and unlock
// writes change LOGLOCK only, and every change is announced to the open windows.
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObSet.h"
#include "core/EDIObject.h"
#include "core/KeyChange.h"
#include "core/ObjectChange.h"
#include "core/ObjectManager.h"
#include "core/ObjectNoticeRoute.h"
#include "core/RecordLock.h"
#include "core/TypedValue.h"
#include "services/MessageLog.h"
#include "services/ObjectNotice.h"

#include <memory>

namespace {
constexpr UINT kUnlockFailed = 11662;
constexpr const char* kUnlockedText = "No";
} // namespace

std::string CEDIObject::GetLockText(int objectType) const {
    const CEDILogicalDB* system = GetLogicalDB();
    return system ? system->GetUserIDFor(objectType) : std::string();
}

BOOL CEDIObject::IsLockedByOther() {
    if (!LockColumnSelected())
        return FALSE;
    const std::string* lock = m_pSet->GetColumnString(m_pSet->GetLockColumn(), TRUE, FALSE);
    return lock && !lock->empty();
}

// Reading and writing are one statement: the UPDATE changes the record only while LOGLOCK is still empty,
// and its row count says whether this client won. A client that lost learns the winner from the record.
BOOL CEDIObject::LockRow(CEDIObRow* row) {
    BOOL editable = TRUE;
    std::string holder;
    if (LockColumnSelected()) {
        const int lock = m_pSet->GetLockColumn();
        const std::string* held = m_pSet->GetColumnString(lock, TRUE, FALSE);
        holder = held ? *held : std::string();
        editable = holder.empty();
        if (editable) {
            const std::string text = GetLockText(m_nObjectType);
            CRecordLock recordLock(*m_pSet);
            BOOL won = FALSE;
            if (!recordLock.Take(text, won))
                return FALSE;
            if (won) {
                // The record now holds the lock; the set's buffer says so too, without a pending change.
                m_pSet->SetFieldValue(lock, tcTrimmedText, &text, nullptr, nullptr);
                m_pSet->ClearChangedColumns();
                NotifyLockChange(TRUE, row);
                row->SetLockedByMe(TRUE);
            } else {
                // Another client took it since the record was read: the buffer learns the real holder.
                editable = FALSE;
                if (!recordLock.ReadHolder(holder))
                    return FALSE;
                m_pSet->SetFieldValue(lock, tcTrimmedText, &holder, nullptr, nullptr);
                m_pSet->ClearChangedColumns();
            }
        }
    }
    if (!editable && m_pRoot == this) {
        if (m_pManager)
            m_pManager->SetEditable(FALSE);
        m_strLockOwner = holder.substr(0, holder.find_last_not_of(' ') + 1);
    }
    row->SetEditable(editable);
    return TRUE;
}

BOOL CEDIObject::UnlockRow(CEDIObRow* row) {
    const int lock = m_pSet->GetLockColumn();
    if (lock < 0) {
        if (row->IsLockedByMe() && m_nOperation != opNew)
            row->SetLockedByMe(FALSE);
        return TRUE;
    }
    if (!row->IsLockedByMe() || m_nOperation == opNew)
        return TRUE;
    const std::string empty;
    // Values a failed save left in the set's buffer are not the unlock's to write: it would send them again
    // and, refused again, leave the record locked.
    BOOL unlocked = PrepareSetForWrite() && SeekRow(row, FALSE);
    if (unlocked) {
        m_pSet->ClearChangedColumns();
        unlocked =
            m_pSet->SetFieldValue(lock, tcTrimmedText, &empty, nullptr, nullptr) && m_pSet->ExecuteUpdate();
    }
    if (unlocked) {
        NotifyLockChange(FALSE, row);
        row->SetLockedByMe(FALSE);
    }
    CloseSet();
    if (!unlocked)
        ReportObjectMessage(__LINE__, kUnlockFailed, row);
    return unlocked;
}

BOOL CEDIObject::UnlockHeldRows() {
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        CEDIObRow* row = m_rows[i];
        if (!row->IsExcluded() && row->IsLockedByMe() && row->HasData() && !UnlockRow(row))
            return FALSE;
    }
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        CEDIObRow* row = m_rows[i];
        if (row->IsEditable() && row->HasData() && !row->UnlockChildren())
            return FALSE;
    }
    return TRUE;
}

void CEDIObject::NotifyLockChange(BOOL locked, CEDIObRow* row) {
    ObjectNotice notice(ObjectNotice::lockChanged);
    CObjectChange change;
    notice.sender = this;
    notice.operation = locked ? ObjectNotice::locked : ObjectNotice::unlocked;
    notice.data = &change;
    change.m_nObjectType = m_nObjectType;
    change.m_pSystem = GetLogicalDB();
    change.m_nLockColumn = m_pSet->GetLockColumn();
    if (locked) {
        // With the lock column's display exit this reads "Yes - " and the holder.
        if (const std::string* shown = m_pSet->GetColumnStringRaw(change.m_nLockColumn, TRUE, TRUE))
            change.m_strLock = *shown;
    } else {
        change.m_strLock = kUnlockedText;
    }
    if (row->BuildKeyChangeList(change.m_keyChanges))
        SendObjectNotice(notice);
}

BOOL CEDIObject::RereadLockedRow(CEDIObRow* row, BOOL& gone) {
    gone = FALSE;
    if (!m_pSet->Requery())
        return FALSE;
    gone = m_pSet->IsBOF() || m_pSet->IsEOF();
    if (gone)
        return FALSE;
    // The record the query found is looked at in a row of its own first: should it not be the locked one,
    // the row keeps its key, which the unlock needs.
    std::unique_ptr<CEDIObRow> fresh(NewRow());
    if (!fresh || !LoadRow(fresh.get()))
        return FALSE;
    gone = GetKeyText(fresh.get()) != GetKeyText(row);
    fresh.reset();
    if (gone)
        return FALSE;
    const BOOL lockedByMe = row->IsLockedByMe();
    row->Clear();
    if (!LoadRow(row))
        return FALSE;
    row->SetLockedByMe(lockedByMe);
    return TRUE;
}
