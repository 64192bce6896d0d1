/*
 * Carries a delete or rename of an owner over to its member rows. Both actions read the key texts,
 * let the base class act on the owner's row, check that no member is held, and hand a statement to
 * Schedule. That statement runs at once inside an open transaction; otherwise it waits in
 * m_pending until Save runs it ahead of the base save, or DetachRow drops it.
 */
#include "editor/MemberOwnerObject.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CMemberOwnerObject, CEDIObject)

CMemberRows CMemberOwnerObject::Members() {
    return CMemberRows(*this);
}

// Goes through the virtual Members, so a kind that overrides only that one has its extra rows
// re-keyed as well.
CMemberRows CMemberOwnerObject::RenamedRows() {
    return Members();
}

BOOL CMemberOwnerObject::DeleteRecord() {
    CEDIObRow* row = GetCurrentRow();
    CMemberRows members = Members();
    const CMemberRows::KeyTexts keys = members.KeysOf(row);
    if (!CEDIObject::DeleteRecord() || !members.CheckNoneHeld(keys))
        return FALSE;
    // The statement holds copies of the key texts and asks for Members again when it runs, so it
    // needs neither this local list nor the row. Both calls must yield the same relations in the
    // same order, since keys are matched by position.
    return Schedule(row, [this, keys] { return Members().DeleteAll(keys); });
}

BOOL CMemberOwnerObject::RenameRecord(CEDIObRow* oldRow, CEDIObRow* newRow) {
    CMemberRows renamed = RenamedRows();
    const CMemberRows::KeyTexts oldKeys = renamed.KeysOf(oldRow);
    const CMemberRows::KeyTexts newKeys = renamed.KeysOf(newRow);
    if (!CEDIObject::RenameRecord(oldRow, newRow) || !renamed.CheckNoneHeld(oldKeys))
        return FALSE;
    return Schedule(GetCurrentRow(), [this, oldKeys, newKeys] { return RenamedRows().Rekey(oldKeys, newKeys); });
}

BOOL CMemberOwnerObject::RenameNamingRows(CEDIObRow* oldRow, CEDIObRow* newRow,
                                          std::span<const int> relations) {
    for (int relation : relations) {
        // These renames run at once, not through Schedule; the first relation that fails ends the
        // loop with the earlier ones already renamed.
        CEDIObject* rows = GetCurrentRow()->OpenChild(relation, opRename, FALSE, nullptr, nullptr, TRUE);
        if (rows == nullptr || !rows->RenameAllRows(oldRow, newRow))
            return FALSE;
    }
    return TRUE;
}

BOOL CMemberOwnerObject::Schedule(CEDIObRow* row, Statement statement) {
    const CEDILogicalDB* system = GetLogicalDB();
    if (system != nullptr && system->IsInTransaction())
        return statement();
    // TRUE here means only that the statement is queued; its own failure shows up in Save. An
    // object without a logical database queues too.
    m_pending.emplace_back(row, std::move(statement));
    return TRUE;
}

BOOL CMemberOwnerObject::Save(BOOL unlock) {
    // Taken before they run: a failed save rolls back, and the action that repeats it schedules them again.
    const auto pending = std::exchange(m_pending, {});
    for (const auto& [row, statement] : pending)
        if (!statement())
            return FALSE;
    return CEDIObject::Save(unlock);
}

void CMemberOwnerObject::DetachRow(CEDIObRow* row) {
    // The row pointer serves as a tag compared by address and is not followed here.
    std::erase_if(m_pending, [row](const auto& entry) { return entry.first == row; });
    CEDIObject::DetachRow(row);
}
