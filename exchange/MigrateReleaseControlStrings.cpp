// CMigrateRelease: the control-string headers an import brings. A header's table-file record carries its
// key alone, and the table-file import stores it as it stands, so every migrated header would lose the
// generation date and time the control-string list shows. Its rows repeat them in every record: once the
// tables are in, each header takes them from the first row of its control string, one statement per
// header table however many control strings there are.
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObSet.h"
#include "exchange/ControlStringHeaderKindTable.h"
#include "exchange/MigrateRelease.h"
#include "services/RetryLoop.h"

#include <algorithm>

namespace {
struct TableNames {
    std::string qualified;
    std::string bare;
};

// The names of the kind's table; empty when the system has no set for it.
TableNames NamesOf(CEDILogicalDB* database, int objectType) {
    CEDIObSet* set = database->GetSet(objectType);
    if (set == nullptr)
        return {};
    TableNames names{set->GetTableName(TRUE), set->GetTableName(FALSE)};
    database->ReleaseSet(set);
    return names;
}

// Inside the subqueries the header row being updated is named by its bare table name, which both SQLite
// (an attached qualifier) and PostgreSQL (a schema) accept for a qualified target.
std::string StampSQL(const TableNames& headers, const TableNames& rows) {
    const std::string ofHeader = "D.MAPID=" + headers.bare + ".MAPID";
    const std::string firstRow =
        " FROM " + rows.qualified + " D WHERE " + ofHeader + " ORDER BY D.CSLINUM, D.CSTYPE LIMIT 1)";
    return "UPDATE " + headers.qualified + " SET GENDATE=(SELECT D.GENDATE" + firstRow +
           ", GENTIME=(SELECT D.GENTIME" + firstRow + " WHERE EXISTS (SELECT 1 FROM " + rows.qualified +
           " D WHERE " + ofHeader + ")";
}
} // namespace

BOOL CMigrateRelease::StampControlStringHeaders(CEDILogicalDB* database, BOOL trial) {
    const auto imported = [this](int objectType) {
        return std::find(m_importedTypes.begin(), m_importedTypes.end(), objectType) != m_importedTypes.end();
    };
    std::vector<ControlStringHeaderKind> kinds;
    for (const ControlStringHeaderKind& kind : kControlStringHeaderKinds)
        if (imported(kind.headerType) || imported(kind.detailType))
            kinds.push_back(kind);
    if (kinds.empty())
        return TRUE;
    // A trial runs inside the transaction its caller rolls back; the import commits the headers together.
    if (!trial && !database->BeginTrans())
        return FALSE;
    for (const ControlStringHeaderKind& kind : kinds) {
        CEDIDatabase* link = database->GetDatabaseFor(kind.headerType);
        const TableNames headers = NamesOf(database, kind.headerType);
        const TableNames rows = NamesOf(database, kind.detailType);
        const BOOL stamped = link != nullptr && !headers.qualified.empty() && !rows.qualified.empty() &&
                             link->FlushInserts({}) && RunWithRetry(kSourceName, __LINE__, [&] {
                                 const std::string sql = StampSQL(headers, rows);
                                 link->ExecuteSQL(sql);
                                 link->NoteStatement(sql);
                                 link->MarkWritten();
                                 return TRUE;
                             });
        if (!stamped) {
            if (!trial)
                database->Rollback();
            return FALSE;
        }
    }
    return trial || database->CommitTrans();
}
