// Loading a data format for the compiler: a raw-data format of 200 records, each with 24 field members of
// its own and one member structure out of 40 shared ones (5 fields each), loaded into the node tree (one
// node per path, each node requerying the set of its table), against a plain ODBC read of the same rows
// (one SELECT per table). Prints both times, the statements each sent (ours by table) and the ratio.
#include "bench/support/BenchSystem.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObject.h"
#include "dataformat/ADFTreeNodes.h"
#include "dataformat/OldADFTree.h"
#include "platform/odbc/Database.h"
#include "tests/support/DataFormatFixture.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int kFormatKind = 402;
constexpr const char* kDictionary = "BENCHDICT";
constexpr const char* kFormat = "TREEFORMAT";
constexpr DataFormatFixture::FormatSize kSize{200, 24};
constexpr int kStructures = 40;
constexpr int kFieldsPerStructure = 5;
constexpr int kRounds = 5;

std::string TableOf(const std::string& sql) {
    const std::size_t at = sql.find(" FROM ");
    if (at == std::string::npos)
        return "other";
    const std::size_t start = at + 6;
    return sql.substr(start, sql.find_first_of(" (", start) - start);
}

void WriteFormat() {
    CDatabase db;
    db.Open(BenchSystem::DataSource());
    DataFormatFixture writer(db, "");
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
}

} // namespace

int main() {
    BenchSystem bench;
    if (!bench.IsReady())
        return 1;
    WriteFormat();

    CEDILogicalDB system;
    if (!OpenBenchSystem(system))
        return 1;
    std::map<std::string, long> statements;
    long total = 0;
    system.GetDatabaseFor(kFormatKind)->SetStatementObserver([&](const std::string& sql) {
        ++statements[TableOf(sql)];
        ++total;
    });

    EDIObjectContext context{nullptr, &system};
    bool loaded = true;
    int nodes = 0;
    double ours = 0;
    for (int round = 1; round <= kRounds; ++round) {
        statements.clear();
        total = 0;
        COldADFTree tree(&context, kDictionary, kFormat);
        const auto start = BenchClock::now();
        loaded = loaded && tree.LoadTree();
        ours += SecondsSince(start) / kRounds;
        nodes = tree.GetNodeCount();
    }

    const std::string where = std::string(" WHERE DICTIONARYNAME = '") + kDictionary + "'";
    long plainRows = 0;
    double plain = 0;
    for (int round = 1; round <= kRounds; ++round) {
        const auto start = BenchClock::now();
        plainRows = 0;
        for (const char* table : {"EDIADFHEADER", "EDIADFHDRMEM", "EDIADFRECORD", "EDIADFRECMEM", "EDIADFSTRUCT",
                                  "EDIADFSTRUCTMEM", "EDIADFFIELD"})
            plainRows += FetchPlain(BenchSystem::DataSource(), std::string("SELECT * FROM ") + table + where);
        plain += SecondsSince(start) / kRounds;
    }

    std::printf("node tree load (mean of %d): %d records of %d fields and a structure of %d, %d nodes in %.3f s, "
                "%ld statements:\n",
                kRounds, kSize.records, kSize.fieldsPerRecord, kFieldsPerStructure, nodes, ours, total);
    for (const auto& [table, count] : statements)
        std::printf("    %-16s %ld\n", table.c_str(), count);
    std::printf("plain ODBC read of the same tables (mean of %d): %ld rows in %.3f s, 7 statements\n", kRounds,
                plainRows, plain);
    std::printf("ratio node tree load / plain read: %.2f\n", ours / plain);
    system.Disconnect();
    return loaded ? 0 : 1;
}
