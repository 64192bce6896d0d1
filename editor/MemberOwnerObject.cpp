#include "editor/MemberOwnerObject.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CMemberOwnerObject, CEDIObject)

CMemberRows CMemberOwnerObject::Members() {
    return CMemberRows(*this);
}

BOOL CMemberOwnerObject::DeleteRecord() {
    CEDIObRow* row = GetCurrentRow();
    CMemberRows members = Members();
    const CMemberRows::KeyTexts keys = members.KeysOf(row);
    if (!CEDIObject::DeleteRecord() || !members.CheckNoneHeld(keys))
        return FALSE;
    return Schedule(row, [keys](CMemberRows& rows) { return rows.DeleteAll(keys); });
}

BOOL CMemberOwnerObject::RenameRecord(CEDIObRow* oldRow, CEDIObRow* newRow) {
    CMemberRows members = Members();
    const CMemberRows::KeyTexts oldKeys = members.KeysOf(oldRow);
    const CMemberRows::KeyTexts newKeys = members.KeysOf(newRow);
    if (!CEDIObject::RenameRecord(oldRow, newRow) || !members.CheckNoneHeld(oldKeys))
        return FALSE;
    return Schedule(GetCurrentRow(),
                    [oldKeys, newKeys](CMemberRows& rows) { return rows.Rekey(oldKeys, newKeys); });
}

BOOL CMemberOwnerObject::RenameNamingRows(CEDIObRow* oldRow, CEDIObRow* newRow,
                                          std::span<const int> relations) {
    for (int relation : relations) {
        CEDIObject* rows = GetCurrentRow()->OpenChild(relation, opRename, FALSE, nullptr, nullptr, TRUE);
        if (rows == nullptr || !rows->RenameAllRows(oldRow, newRow))
            return FALSE;
    }
    return TRUE;
}

BOOL CMemberOwnerObject::Schedule(CEDIObRow* row, Statement statement) {
    const CEDILogicalDB* system = GetLogicalDB();
    if (system != nullptr && system->IsInTransaction()) {
        CMemberRows members = Members();
        return statement(members);
    }
    m_pending.emplace_back(row, std::move(statement));
    return TRUE;
}

BOOL CMemberOwnerObject::Save(BOOL unlock) {
    // Taken before they run: a failed save rolls back, and the action that repeats it schedules them again.
    const auto pending = std::exchange(m_pending, {});
    CMemberRows members = Members();
    for (const auto& [row, statement] : pending)
        if (!statement(members))
            return FALSE;
    return CEDIObject::Save(unlock);
}

void CMemberOwnerObject::DetachRow(CEDIObRow* row) {
    std::erase_if(m_pending, [row](const auto& entry) { return entry.first == row; });
    CEDIObject::DetachRow(row);
}
