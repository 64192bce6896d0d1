// Walking a whole data format: a raw-data format of 200 records, each with 24 field members of its own and
// one member structure out of 40 shared ones (5 fields each). Loaded into the compiler's node tree (one node
// per path, each table read once) and into the map editors' document definition (one
// element per name, each table's prepared query re-run per element) against a plain ODBC read of the same
// rows (one SELECT per table); and made into a fixed standard (create standard and its save) against plain
// ODBC that inserts the very rows the save stored, one prepared INSERT per table sending parameter arrays of
// as many rows as the client's batches, in one transaction. Ours and the baseline run in turn for every
// round; each round prints the times, their ratios and the statements sent, the first one by table; the end
// prints each figure's range and median.
//   bench_dataformat_node_tree [pg] [rounds=N]
#include "bench/support/BenchSystem.h"
#include "bench/support/PlainCopy.h"
#include "bench/support/StatementTable.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObject.h"
#include "dataformat/ADFHeaderDetails.h"
#include "dataformat/DataFormatKinds.h"
#include "dataformat/OldADFTree.h"
#include "objmgr/EDIObManager.h"
#include "platform/odbc/Database.h"
#include "tests/support/DataFormatFixture.h"

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kFormatKind = 402;
constexpr const char* kDictionary = "BENCHDICT";
constexpr const char* kFormat = "TREEFORMAT";
constexpr DataFormatFixture::FormatSize kSize{200, 24};
constexpr int kStructures = 40;
constexpr int kFieldsPerStructure = 5;
constexpr const char* kStandard = "BENCHSTD";
// The rows the client sends in one execution of a batched INSERT.
constexpr int kBatchRows = 500;

void WriteFormat(CDatabase& db, const std::string& qualifier) {
    DataFormatFixture writer(db, qualifier);
    db.BeginTrans();
    writer.WriteRecordsFormat(kDictionary, kFormat, kSize);
    for (int s = 1; s <= kStructures; ++s) {
        const std::string structure = "S" + std::to_string(s);
        writer.Structure(kDictionary, structure);
        for (int f = 1; f <= kFieldsPerStructure; ++f) {
            const std::string field = structure + "F" + std::to_string(f);
            writer.Field(kDictionary, field);
            writer.Member(5204, kDictionary, structure, f, field, "FIELD");
        }
    }
    for (int r = 1; r <= kSize.records; ++r) {
        char record[8];
        std::snprintf(record, sizeof record, "R%04d", r);
        writer.Member(5203, kDictionary, record, kSize.fieldsPerRecord + 1,
                      "S" + std::to_string((r - 1) % kStructures + 1), "STRUCT");
    }
    db.CommitTrans();
    db.ExecuteSQL("UPDATE " + (qualifier.empty() ? "" : qualifier + ".") + "EDIADFHEADER SET DDNAME = '" +
                  kStandard + "' WHERE ADFNAME = '" + kFormat + "'");
}

// Statements counted by table while a step runs.
struct StatementCount {
    std::map<std::string, long> byTable;
    long total = 0;
    void Clear() {
        byTable.clear();
        total = 0;
    }
    void Print() const {
        for (const auto& [table, count] : byTable)
            std::printf("    %-16s %ld\n", table.c_str(), count);
    }
};

// The format's manager, loaded on the format's row.
std::unique_ptr<CEDIObManager> LoadFormat(CEDILogicalDB& system) {
    auto manager = std::make_unique<CEDIObManager>();
    manager->m_bAutoDelete = FALSE;
    const std::string dictionary = kDictionary;
    const std::string format = kFormat;
    if (!manager->Init(&system, kFormatKind, nullptr) ||
        !manager->InitSelectionKeys(nullptr, nullptr, FALSE) ||
        !manager->AddSelection({&dictionary, &format}) || !manager->LoadFirst(FALSE))
        return nullptr;
    return manager;
}

int Run(const BenchOptions& options) {
    BenchSystem bench(options.driver);
    if (!bench.IsReady())
        return 1;
    const std::string& qualifier = bench.Qualifier();
    CDatabase plain;
    plain.Open(BenchSystem::DataSource());
    WriteFormat(plain, qualifier);

    CEDILogicalDB system;
    if (!bench.Open(system))
        return 1;
    StatementCount statements;
    std::set<std::string> written; // the tables the create standard inserted into
    system.GetDatabaseFor(kFormatKind)->SetStatementObserver([&](const std::string& sql) {
        ++statements.byTable[StatementTable(sql)];
        ++statements.total;
        if (sql.rfind("INSERT", 0) == 0)
            written.insert(StatementTable(sql));
    });
    std::printf("%s: %d records of %d fields and a structure of %d, %d rounds\n", bench.DriverName(),
                kSize.records, kSize.fieldsPerRecord, kFieldsPerStructure, options.rounds);

    EDIObjectContext context{nullptr, &system};
    BenchRounds loads;
    bool complete = true;
    for (int round = 1; round <= options.rounds; ++round) {
        statements.Clear();
        COldADFTree tree(&context, kDictionary, kFormat);
        auto start = BenchClock::now();
        complete = complete && tree.LoadTree();
        const double nodeTree = SecondsSince(start);
        const StatementCount nodeStatements = statements;

        statements.Clear();
        double definition = 0;
        {
            auto manager = LoadFormat(system);
            std::vector<CEDIObRow*> rows;
            complete = complete && manager && manager->GetObject()->ReadAllRows(rows) && rows.size() == 1;
            CADFHeaderDetails details;
            start = BenchClock::now();
            complete = complete && details.InitLabels(nullptr, kDictionary, kFormat, -1) &&
                       details.Load(rows.front());
            definition = SecondsSince(start);
        }
        const StatementCount definitionStatements = statements;

        // The plain read runs on the connection the benchmark keeps open, as ours do.
        long plainRows = 0;
        double read = 0;
        for (const char* table : {"EDIADFHEADER", "EDIADFHDRMEM", "EDIADFRECORD", "EDIADFRECMEM",
                                  "EDIADFSTRUCT", "EDIADFSTRUCTMEM", "EDIADFFIELD"}) {
            const PlainFetch fetch = FetchTablePlainTimed(plain, qualifier.empty() ? "" : qualifier + ".",
                                                          table, "DICTIONARYNAME", kDictionary);
            plainRows += fetch.rows;
            read += fetch.seconds;
        }

        loads.Add("node tree load s", nodeTree);
        loads.Add("document definition load s", definition);
        loads.Add("plain read s", read);
        loads.Add("ratio node tree / plain", nodeTree / read);
        loads.Add("ratio definition / plain", definition / read);
        loads.Add("node tree statements", double(nodeStatements.total));
        loads.Add("definition statements", double(definitionStatements.total));
        loads.PrintRound(round);
        if (round == 1) {
            std::printf("  %d nodes; node tree statements:\n", tree.GetNodeCount());
            nodeStatements.Print();
            std::printf("  document definition statements:\n");
            definitionStatements.Print();
            std::printf("  plain read: %ld rows, 7 statements\n", plainRows);
        }
    }
    loads.PrintRanges();

    // Create standard, every round on a system without the standard: its rows go between rounds.
    BenchRounds creates;
    for (int round = 1; round <= options.rounds; ++round) {
        auto manager = LoadFormat(system);
        statements.Clear();
        auto start = BenchClock::now();
        const bool made = manager && manager->GetObject()->CreateStandard();
        const double standard = SecondsSince(start);
        manager.reset();
        const StatementCount createStatements = statements;

        std::vector<TableCopy> copies;
        for (const std::string& table : written)
            copies.push_back(ReadTable(plain, table, qualifier));
        const std::vector<std::string> tables(written.begin(), written.end());
        DeleteRows(plain, qualifier, tables);
        start = BenchClock::now();
        const long plainRows = InsertPlainArrays(plain, qualifier, copies, kBatchRows);
        const double arrays = SecondsSince(start);
        DeleteRows(plain, qualifier, tables);
        long stored = 0;
        for (const TableCopy& copy : copies)
            stored += long(copy.rows.size());
        complete = complete && made && plainRows == stored;

        creates.Add("create standard with its save s", standard);
        creates.Add("plain parameter arrays s", arrays);
        creates.Add("ratio", standard / arrays);
        creates.Add("rows stored", double(stored));
        creates.Add("statements", double(createStatements.total));
        creates.PrintRound(round);
        if (round == 1) {
            createStatements.Print();
            std::printf("    all              %ld statements for %ld rows\n", createStatements.total, stored);
        }
    }
    creates.PrintRanges();
    plain.Close();
    system.Disconnect();
    return complete ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return RunBench(argc, argv, &Run);
}
