// CMemberOwnerObject: a stored object whose member rows live under its key (a standard dictionary, code list,
// translation table or trading partner). Deleting or renaming it deletes or re-keys them in the same transaction as
// its own row, with one statement per member relation; a member held by another user stops either action
// before anything changes (11661).
#pragma once

#include "core/EDIObject.h"
#include "editor/MemberRows.h"

#include <functional>
#include <span>
#include <utility>
#include <vector>

class CMemberOwnerObject : public CEDIObject {
    DECLARE_DYNAMIC(CMemberOwnerObject)

public:
    BOOL DeleteRecord() override;
    BOOL RenameRecord(CEDIObRow* oldRow, CEDIObRow* newRow) override;
    // The member statements of the deletes and renames since the last save run first.
    BOOL Save(BOOL unlock) override;
    void DetachRow(CEDIObRow* row) override;

protected:
    // The member rows a delete or rename reaches: those of the kind's copied part relations, and any a kind adds.
    virtual CMemberRows Members();
    // The rows a rename re-keys: the members, and rows of other kinds that only name the owner (a kind adds
    // them; a delete leaves them).
    virtual CMemberRows RenamedRows();
    // After the owner's rename: the rows of each relation (in order) that name the owner take the new name.
    BOOL RenameNamingRows(CEDIObRow* oldRow, CEDIObRow* newRow, std::span<const int> relations);
    // A kind's own statement, run as the member statements are.
    BOOL ScheduleStatement(CEDIObRow* row, std::function<BOOL()> statement) {
        return Schedule(row, std::move(statement));
    }

private:
    using Statement = std::function<BOOL()>;
    // Runs at once inside a transaction already open (an import's), otherwise with the row's save; a row
    // that goes before its save takes its statements along.
    BOOL Schedule(CEDIObRow* row, Statement statement);

    std::vector<std::pair<CEDIObRow*, Statement>> m_pending;
};
