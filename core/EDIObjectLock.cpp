// CEDIObject: the row lock in LOGLOCK. Reading a header for editing writes the user's ID into it; saving
// with unlock (or without keep lock) and closing an editor unsaved clear it again.
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObSet.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "objmgr/EDIObManager.h"
#include "shell/MessageLog.h"

namespace {
constexpr UINT kUnlockFailed = 11662;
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

BOOL CEDIObject::LockRow(CEDIObRow* row) {
    BOOL editable = TRUE;
    if (LockColumnSelected()) {
        const int lock = m_pSet->GetLockColumn();
        const std::string* held = m_pSet->GetColumnString(lock, TRUE, FALSE);
        if (held && held->empty()) {
            const std::string text = GetLockText(m_nObjectType);
            if (!m_pSet->SetFieldValue(lock, tcTrimmedText, &text, nullptr, nullptr) ||
                !m_pSet->ExecuteUpdate())
                return FALSE;
            row->SetLockedByMe(TRUE);
        } else {
            editable = FALSE;
        }
    }
    if (!editable && m_pRoot == this) {
        if (m_pManager)
            m_pManager->SetEditable(FALSE);
        m_strLockOwner = m_pSet->GetLockOwner();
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
    const BOOL unlocked = PrepareSetForWrite() && SeekRow(row, FALSE) &&
                          m_pSet->SetFieldValue(lock, tcTrimmedText, &empty, nullptr, nullptr) &&
                          m_pSet->ExecuteUpdate();
    if (unlocked)
        row->SetLockedByMe(FALSE);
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
