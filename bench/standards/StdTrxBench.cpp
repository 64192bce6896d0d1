// A transaction's definition and its Details save, on SQLite and on the PostgreSQL server of the pg tests:
// CStdTrxDetails::Load of a transaction of the size of the common EDI standards' (150 usages in three
// tables, loops three deep) against one plain SELECT of the same usage rows, and against plain SELECTs of
// every row the load reads (the segment layer of the 150 segments used as well); and a change to every row of
// a 500-row transaction's Details grid saved as the page saves it (the structure check, then the object)
// against a prepared UPDATE loop in one transaction. Prints the times, the statements each sent and the
// ratios.
//   bench_std_trx
#include "bench/support/BenchFigure.h"
#include "bench/support/BenchSystem.h"
#include "bench/support/ClientBench.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/StrUtil.h"
#include "platform/odbc/Database.h"
#include "shell/OdbcStatement.h"
#include "standards/StandardsKinds.h"
#include "standards/StdPartFields.h"
#include "standards/StdTXDetailTable.h"
#include "standards/StdTrxDetails.h"
#include "tests/support/StandardsFixture.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kDictionary = "BIG";
constexpr const char* kLoadedTransaction = "X150";
constexpr int kLoadedRows = 150;
constexpr const char* kSavedTransaction = "X500";
constexpr int kSavedRows = 500;
constexpr int kRounds = 5;
// Rows in runs of ten: a segment at level 0, a loop holding a loop holding a third, the levels closing
// again; the loops' first rows repeat.
constexpr int kLevels[10] = {0, 1, 1, 2, 2, 3, 3, 2, 1, 0};
constexpr const char* kLoopIds[10] = {"", "A", "A", "B", "B", "C", "C", "B", "A", ""};

// The transaction's header and rows, tables of rowsPerTable rows, each row a use of one of the dictionary's
// 150 segments.
void StoreTransaction(CDatabase& db, const std::string& prefix, const char* id, int rows, int rowsPerTable) {
    db.BeginTrans();
    OdbcStatement(db,
                  "INSERT INTO " + prefix +
                      "EDISTDTXH (STDID, TRNID, FNGRPID, DESCRIPT, LOGLOCK) VALUES (?, ?, 'PO', 'Big', '')")
        .Execute({kDictionary, id});
    OdbcStatement usage(db,
                        "INSERT INTO " + prefix +
                            "EDISTDTXD (STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, UNLIMMAXUSE, "
                            "LOOPID, LOOPREP, UNLIMLOOPREP, LOOPLVL) VALUES (?, ?, ?, ?, ?, 'M', 1, 0, ?, ?, "
                            "0, ?)");
    for (int i = 0; i < rows; ++i) {
        char segment[8];
        std::snprintf(segment, sizeof segment, "S%03d", i % StandardsFixture::kBenchmark.segments + 1);
        const int run = i % 10;
        const bool opens = run == 1 || run == 3 || run == 5;
        usage.Execute({kDictionary, id, std::to_string(1 + i / rowsPerTable),
                       std::to_string(10 * (i % rowsPerTable + 1)), segment, kLoopIds[run],
                       opens ? "10" : "0", std::to_string(kLevels[run])});
    }
    db.CommitTrans();
}

std::unique_ptr<CEDIObManager> Selected(CEDILogicalDB& system, const std::string& id) {
    auto manager = std::make_unique<CEDIObManager>();
    manager->m_bAutoDelete = FALSE;
    const std::string dictionary = kDictionary;
    if (!manager->Init(&system, stdkind::kTransaction, nullptr) ||
        !manager->InitSelectionKeys(nullptr, nullptr, FALSE) || !manager->AddSelection({&dictionary, &id}) ||
        !manager->LoadFirst(FALSE))
        return nullptr;
    return manager;
}

// The definition loaded kRounds times from the transaction's header: usages, tables and loops, then the
// segment layer of every segment used; the mean of the rounds.
BenchFigure LoadDefinition(CEDILogicalDB& system, long& statements) {
    BenchFigure figure;
    auto manager = Selected(system, kLoadedTransaction);
    CEDIObRow* header = nullptr;
    if (!manager || !manager->GetObject()->ReadFirstRow(header, FALSE, FALSE) || header == nullptr)
        return {0, 0, 0, false};
    for (int round = 0; round < kRounds; ++round) {
        statements = 0;
        const auto start = BenchClock::now();
        CStdTrxDetails detail;
        figure.ok = figure.ok && detail.InitLabels(nullptr, kDictionary, kLoadedTransaction, 0) &&
                    detail.Load(header) && detail.GetRootElement()->GetChildCount() == 3;
        figure.seconds += SecondsSince(start);
        figure.statements = statements;
    }
    figure.seconds /= kRounds;
    figure.rows = kLoadedRows;
    return figure;
}

// The loaded transaction's usage rows in the load's order, read by one plain SELECT; their count.
long SelectUsageRows(CDatabase& db, const std::string& prefix) {
    const std::string select =
        "SELECT * FROM " + prefix + "EDISTDTXD WHERE STDID = ? AND TRNID = ? ORDER BY TABLENO, POSNO";
    return long(OdbcStatement::Rows(db, select, {kDictionary, kLoadedTransaction}).size());
}

BenchFigure SelectUsagesPlain(CDatabase& db, const std::string& prefix) {
    BenchFigure figure;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = BenchClock::now();
        figure.rows = SelectUsageRows(db, prefix);
        figure.seconds += SecondsSince(start);
    }
    figure.seconds /= kRounds;
    figure.statements = 1;
    return figure;
}

// Every row the load reads, one plain SELECT per table: the usages, and the segment layer of the 150
// segments they use (segment headers, their element rows, the elements and composites those name).
BenchFigure SelectLoadedRowsPlain(CDatabase& db, const std::string& prefix) {
    BenchFigure figure;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = BenchClock::now();
        figure.rows = SelectUsageRows(db, prefix);
        for (const char* table : {"EDISTDSGH", "EDISTDSGD", "EDISTDDEH", "EDISTDDED"})
            figure.rows += long(
                OdbcStatement::Rows(db, "SELECT * FROM " + prefix + table + " WHERE STDID = ?", {kDictionary})
                    .size());
        figure.seconds += SecondsSince(start);
    }
    figure.seconds /= kRounds;
    figure.statements = 5;
    return figure;
}

// The transaction opened for editing and its Details table loaded as the page loads it, every row's
// requirement changed in the table, then saved as the page saves: the structure check, then the object.
BenchFigure SaveDetails(CEDILogicalDB& system, long& statements) {
    BenchFigure figure;
    auto manager = Selected(system, kSavedTransaction);
    CEDIObRow* root =
        manager && manager->GetObject()->OpenForEdit() ? manager->GetObject()->GetCurrentRow() : nullptr;
    CEDIObject* usages = nullptr;
    CEDIObject* views = nullptr;
    std::vector<CEDIObRow*> usageRows;
    std::vector<CEDIObRow*> viewRows;
    CStdTXDetailTable table;
    figure.ok = root &&
                root->ReadChildRows(stdpart::kTransactionUsagesRelation, usages, usageRows, -1, FALSE,
                                    nullptr, nullptr) &&
                root->ReadChildRows(stdpart::kTransactionUsageViewRelation, views, viewRows, -1, FALSE,
                                    nullptr, nullptr) &&
                table.Load(root, usages, usageRows, std::move(viewRows), TRUE);
    for (int i = 0; figure.ok && i < table.GetSize(); ++i)
        figure.ok = table.GetUsageRow(i)->SetCellText(CStdTXDetailRow::kRequiredItem, "O", TRUE, TRUE);
    statements = 0;
    const auto start = BenchClock::now();
    figure.ok = figure.ok && table.CheckStructure() && manager->SaveObject(TRUE, FALSE);
    figure.seconds = SecondsSince(start);
    figure.statements = statements;
    figure.rows = table.GetSize();
    table.DeleteAll();
    return figure;
}

BenchFigure UpdateUsagesPlain(CDatabase& db, const std::string& prefix) {
    BenchFigure figure;
    const auto start = BenchClock::now();
    db.BeginTrans();
    OdbcStatement update(db,
                         "UPDATE " + prefix +
                             "EDISTDTXD SET REQUIRED = ? WHERE STDID = ? AND TRNID = ? AND TABLENO = ? AND "
                             "POSNO = ?");
    for (int i = 0; i < kSavedRows; ++i)
        update.Execute({"C", kDictionary, kSavedTransaction, std::to_string(1 + i / 100),
                        std::to_string(10 * (i % 100 + 1))});
    db.CommitTrans();
    figure.seconds = SecondsSince(start);
    figure.rows = kSavedRows;
    figure.statements = kSavedRows;
    return figure;
}

long CountRequired(CDatabase& db, const std::string& prefix, const char* requirement) {
    return std::atol(OdbcStatement::Rows(db,
                                         "SELECT COUNT(*) FROM " + prefix +
                                             "EDISTDTXD WHERE STDID = ? AND TRNID = ? AND REQUIRED = ?",
                                         {kDictionary, kSavedTransaction, requirement})
                         .at(0)
                         .at(0)
                         .c_str());
}

void Run(const char* driver, const BenchTarget& target) {
    const std::string prefix = target.qualifier.empty() ? "" : target.qualifier + ".";
    CDatabase db;
    db.OpenEx(target.connect);
    StandardsFixture(db, target.qualifier).WriteDictionary(kDictionary, StandardsFixture::kBenchmark);
    StoreTransaction(db, prefix, kLoadedTransaction, kLoadedRows, kLoadedRows / 3);
    StoreTransaction(db, prefix, kSavedTransaction, kSavedRows, kSavedRows / 5);
    CEDILogicalDB system;
    if (!system.SetDefinition(target.dataSource, target.dataSource, str::Lower(target.qualifier))) {
        std::fprintf(stderr, "%s: the system cannot be opened\n", driver);
        return;
    }
    long statements = 0;
    for (int kind : {stdkind::kTransaction, stdkind::kSegment, stdkind::kCompositeElement})
        system.GetDatabaseFor(kind)->SetStatementObserver([&](const std::string&) { ++statements; });
    std::printf("%s (means of %d rounds where loaded)\n", driver, kRounds);
    const BenchFigure loaded = LoadDefinition(system, statements);
    PrintFigures("CStdTrxDetails::Load of 150 usages in loops, with their segments", loaded,
                 "one plain SELECT of the usage rows", SelectUsagesPlain(db, prefix), 4);
    const BenchFigure read = SelectLoadedRowsPlain(db, prefix);
    std::printf(
        "  the same load against one plain SELECT per table of all %ld rows it reads: %.4f s, ratio %.2f\n",
        read.rows, read.seconds, loaded.seconds / read.seconds);
    BenchFigure saved = SaveDetails(system, statements);
    saved.ok = saved.ok && CountRequired(db, prefix, "O") == kSavedRows;
    BenchFigure plain = UpdateUsagesPlain(db, prefix);
    plain.ok = CountRequired(db, prefix, "C") == kSavedRows;
    PrintFigures("Details of 500 changed rows saved (structure check and save)", saved,
                 plain.ok ? "prepared UPDATE loop in one transaction" : "prepared UPDATE loop (FAILED)",
                 plain, 4);
    system.Disconnect();
}

} // namespace

int main() {
    return RunClientBench("vlbench-stdtrx", "STDTRX", Run);
}
