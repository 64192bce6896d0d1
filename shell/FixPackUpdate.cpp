/*
 * Brings the built-in transaction-store queries in TQuery to the texts held in kFixPackQueryRows.
 * MigrateToFixPack opens one recordset filtered on query type and name, then moves it from row to
 * row by changing the name parameter and requerying. WriteQueryRow decides between update and
 * insert purely by whether that set stands on a record, so it must be called straight after the
 * set was opened or requeried for the same row. The first failure ends the loop.
 */
#include "shell/FixPackUpdate.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObSet.h"
#include "core/TableRegistry.h"
#include "core/TypedValue.h"
#include "services/RetryLoop.h"
#include "shell/FixPackQueries.h"

#include <memory>

IMPLEMENT_DYNCREATE(CDBUpdate, CObject)

namespace {
constexpr const char* kModule = "dbupdate";
constexpr int kQueryTableType = 4;

// TQuery columns.
constexpr int kQryType = 0;
constexpr int kQryName = 1;
constexpr int kSelColList = 7;
constexpr int kSortColList = 8;
constexpr int kSortDirList = 9;
constexpr int kFltrColList = 10;
constexpr int kFltrValList = 11;
constexpr int kFltrPrmtList = 12;
constexpr int kFltrOprList = 13;
constexpr int kQryFlags = 14;

// The cast relies on the column being held as a std::string; a numeric column must go through
// SetLong instead.
void SetText(CEDIObSet& set, int column, const char* text) {
    *static_cast<std::string*>(set.GetColumnValue(column)) = text;
}

void SetLong(CEDIObSet& set, int column, LONG value) {
    *static_cast<LONG*>(set.GetColumnValue(column)) = value;
}
} // namespace

BOOL CDBUpdate::WriteQueryRow(CEDIObSet& set, const FixPackQueryRow& row) {
    return RunWithRetry(kModule, __LINE__, [&] {
        try {
            // An empty result has both flags set, so standing on a record means the filtered type
            // and name already exist.
            const BOOL exists = !set.IsEOF() && !set.IsBOF();
            if (exists) {
                set.Edit();
            } else {
                // Type, name and flags are written only for a new row; an existing row keeps the
                // flags it has.
                set.AddNew();
                SetLong(set, kQryType, kTransactionStoreQueryType);
                SetText(set, kQryName, row.name);
                SetLong(set, kQryFlags, kFixPackQueryFlags);
            }
            SetText(set, kSelColList, row.selectColumns);
            SetText(set, kSortColList, row.sortColumns);
            SetText(set, kSortDirList, row.sortDirections);
            // filterColumns decides for all four filter columns: when it is null, an existing row
            // keeps its stored filter.
            if (row.filterColumns) {
                SetText(set, kFltrColList, row.filterColumns);
                SetText(set, kFltrValList, row.filterValues);
                SetText(set, kFltrPrmtList, row.filterPrompts);
                SetText(set, kFltrOprList, row.filterOperators);
            }
            // An existing row that already holds these values needs no write.
            set.Update();
        } catch (...) {
            // Drops the pending Edit or AddNew before the exception reaches RunWithRetry, so
            // another attempt starts from a clean edit state.
            set.CancelUpdate();
            throw;
        }
        return TRUE;
    });
}

BOOL CDBUpdate::MigrateToFixPack(CEDILogicalDB* configSystem) {
    if (configSystem == nullptr)
        return FALSE;
    std::unique_ptr<CEDIObSet> set;
    // Its own set on the link, not one of the pool: the pool's sets belong to the program's openers.
    if (!RunWithRetry(kModule, __LINE__, [&] {
            set = std::make_unique<CEDIObSet>(FindTableDesc(kQueryTableType),
                                              configSystem->GetDatabaseFor(kQueryTableType), kQueryTableType);
            return TRUE;
        }))
        return FALSE;

    const LONG type = kTransactionStoreQueryType;
    std::string name = kFixPackQueryRows.front().name;
    BOOL result = set->SetFilter({kQryType, kQryName}, {}, TRUE) && set->SetParameterValues({&type, &name}) &&
                  set->Open(CRecordset::dynaset, CRecordset::none);
    for (std::size_t i = 0; result && i < kFixPackQueryRows.size(); ++i) {
        const FixPackQueryRow& row = kFixPackQueryRows[i];
        // Open has already fetched the first row's record, so only later rows need the new name
        // and a requery.
        if (i > 0) {
            name = row.name;
            result = set->SetParameterValues({&type, &name}) && set->Requery();
        }
        result = result && WriteQueryRow(*set, row);
    }
    // Reached after a failure too, so the set is closed on either outcome and the result stays as
    // it was.
    if (set->IsOpen())
        set->Close();
    return result;
}
