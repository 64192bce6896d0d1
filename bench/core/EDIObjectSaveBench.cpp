// Saving speed of a stored object: a new code list with 5,000 new entries saved through the object manager
// (one transaction: the header, then the entries), against plain ODBC that inserts the same header and
// entries in one transaction with one prepared INSERT per table, its rows sent as parameter arrays of as
// many rows as the client's batches. Both run in turn for every round, each on a code list of its own; each
// round prints both times, their ratio and the statements the save sent, by table; the end prints each
// figure's range and median.
//   bench_object_save [pg] [rounds=N]
#include "bench/support/BenchSystem.h"
#include "bench/support/PlainCopy.h"
#include "bench/support/StatementTable.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "objmgr/EDIObManager.h"
#include "platform/odbc/Database.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kEntries = 5000;
constexpr int kCodeList = 304;
constexpr int kEntryRelation = 1;
// The rows the client sends in one execution of a batched INSERT.
constexpr int kBatchRows = 500;

std::string EntryValue(int i) {
    return "E" + std::to_string(100000 + i);
}

std::string EntryText(int i) {
    return "Description of entry " + std::to_string(i);
}

bool Set(CEDIObRow* row, int field, const std::string& text) {
    return row->SetValue(field, tcText, &text, TRUE, TRUE);
}

// A new code list with its entries in the manager's object, ready to save.
bool BuildCodeList(CEDIObManager& manager, const std::string& name) {
    CEDIObject* list = manager.GetObject();
    list->SetOperation(CEDIObject::opNew);
    CEDIObRow* header = nullptr;
    if (!list->Reset() || !list->CreateNewRow(header, TRUE) || !Set(header, 0, name) ||
        !Set(header, 1, "Five thousand entries") || !Set(header, 6, "V") || !Set(header, 8, "CH"))
        return false;
    CEDIObject* entries = header->GetChild(TRUE, kEntryRelation, -1, FALSE, nullptr, nullptr);
    if (!entries)
        return false;
    for (int i = 0; i < kEntries; ++i) {
        CEDIObRow* entry = nullptr;
        if (!entries->CreateNewRow(entry, TRUE) || !Set(entry, 1, EntryValue(i)) ||
            !Set(entry, 2, EntryText(i)))
            return false;
    }
    return true;
}

ColumnValue Text(const std::string& text) {
    ColumnValue value;
    value.bytes.assign(text.begin(), text.end());
    value.bytes.push_back('\0');
    value.indicator = SQLLEN(text.size());
    return value;
}

// The same header and entries as plain rows.
std::vector<TableCopy> PlainCodeList(const std::string& name) {
    TableCopy header{"EDIPSTD", {"TBLID", "TBLDSC", "TBLTYPE"}, {false, false, false}, {}};
    header.rows.push_back({Text(name), Text("Five thousand entries"), Text("V")});
    TableCopy entries{"EDIPSTV", {"TBLID", "ENTRY", "FIELD"}, {false, false, false}, {}};
    for (int i = 0; i < kEntries; ++i)
        entries.rows.push_back({Text(name), Text(EntryValue(i)), Text(EntryText(i))});
    return {header, entries};
}

int Run(const BenchOptions& options) {
    BenchSystem bench(options.driver);
    if (!bench.IsReady())
        return 1;
    CEDILogicalDB system;
    if (!bench.Open(system))
        return 1;
    std::map<std::string, long> statements;
    system.GetDatabaseFor(kCodeList)->SetStatementObserver(
        [&](const std::string& sql) { ++statements[StatementTable(sql)]; });
    CDatabase plain;
    plain.Open(BenchSystem::DataSource());
    std::printf("%s: a code list and %d new entries, %d rounds\n", bench.DriverName(), kEntries,
                options.rounds);

    BenchRounds rounds;
    bool complete = true;
    for (int round = 1; round <= options.rounds; ++round) {
        // The object goes before the system that lends it its recordsets.
        auto manager = std::make_unique<CEDIObManager>();
        const std::string name = "BIG" + std::to_string(round);
        if (!manager->Init(&system, kCodeList, nullptr) || !BuildCodeList(*manager, name)) {
            std::fprintf(stderr, "the code list cannot be built\n");
            return 1;
        }
        statements.clear();
        auto start = BenchClock::now();
        const bool saved = manager->SaveObject(FALSE, FALSE);
        const double save = SecondsSince(start);
        manager.reset();
        const std::string stored = "SELECT ENTRY FROM " +
                                   (bench.Qualifier().empty() ? "" : bench.Qualifier() + ".") +
                                   "EDIPSTV WHERE TBLID = '" + name + "'";
        complete = complete && saved && FetchPlain(BenchSystem::DataSource(), stored) == kEntries;

        const std::vector<TableCopy> rows = PlainCodeList("PLAIN" + std::to_string(round));
        start = BenchClock::now();
        const long plainRows = InsertPlainArrays(plain, bench.Qualifier(), rows, kBatchRows);
        const double arrays = SecondsSince(start);
        complete = complete && plainRows == kEntries + 1;

        long total = 0;
        for (const auto& [table, count] : statements)
            total += count;
        rounds.Add("object save s", save);
        rounds.Add("plain parameter arrays s", arrays);
        rounds.Add("ratio", save / arrays);
        rounds.Add("save statements", double(total));
        rounds.PrintRound(round);
        if (round == 1) {
            for (const auto& [table, count] : statements)
                std::printf("    %-16s %ld statements\n", table.c_str(), count);
            std::printf("    all              %ld statements for %d rows\n", total, kEntries + 1);
        }
    }
    rounds.PrintRanges();
    plain.Close();
    system.Disconnect();
    return complete ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return RunBench(argc, argv, &Run);
}
