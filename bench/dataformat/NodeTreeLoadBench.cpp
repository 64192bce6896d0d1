// Walking a whole data format: a raw-data format of 200 records, each with 24 field members of its own and
// one member structure out of 40 shared ones (5 fields each). Loaded into the compiler's node tree (one node
// per path, each node requerying the set of its table) and into the map editors' document definition (one
// element per name, each table's prepared query re-run per element) against a plain ODBC read of the same
// rows (one SELECT per table); and made into a fixed standard (create standard and its save) against plain INSERTs of
// as many rows of each standard table. Prints the times, the statements each sent (ours by table) and the
// ratios.
#include "bench/support/BenchSystem.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObject.h"
#include "dataformat/DataFormatKinds.h"
#include "dataformat/ADFHeaderDetails.h"
#include "dataformat/ADFTreeNodes.h"
#include "dataformat/OldADFTree.h"
#include "objmgr/EDIObManager.h"
#include "platform/odbc/Database.h"
#include "tests/support/DataFormatFixture.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kFormatKind = 402;
constexpr const char* kDictionary = "BENCHDICT";
constexpr const char* kFormat = "TREEFORMAT";
constexpr DataFormatFixture::FormatSize kSize{200, 24};
constexpr int kStructures = 40;
constexpr int kFieldsPerStructure = 5;
constexpr int kRounds = 5;

constexpr const char* kStandard = "BENCHSTD";
// The standard's tables and the columns the plain INSERTs fill.
struct StandardTable {
    const char* table;
    const char* columns;
};
constexpr StandardTable kStandardTables[] = {
    {"EDISTDSTH", "STDID, DESCRIPT, PURPOSE, ENVNAME"},
    {"EDISTDTXH", "STDID, TRNID, PURPOSE, DESCRIPT"},
    {"EDISTDSGH", "STDID, SEGID, DESCRIPT, PURPOSE"},
    {"EDISTDTXD", "STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, UNLIMMAXUSE, LOOPREP, UNLIMLOOPREP, "
                  "LOOPLVL"},
    {"EDISTDDEH", "STDID, DEID, DESCRIPT, PURPOSE, DATATYPE, MINLEN, MAXLEN, CODELIST"},
    {"EDISTDSGD", "STDID, SEGID, POSNO, DEID, REQUIRED"},
};

std::string TableOf(const std::string& sql) {
    for (const char* word : {" FROM ", "INTO ", "UPDATE "}) {
        const std::size_t at = sql.find(word);
        if (at == std::string::npos)
            continue;
        const std::size_t start = at + std::string(word).size();
        return sql.substr(start, sql.find_first_of(" (", start) - start);
    }
    return "other";
}

// One row of plain values for the table's columns: texts keyed by the row number, numbers as numbers.
std::string PlainRow(const StandardTable& table, long row) {
    std::string values;
    std::string columns = table.columns;
    for (std::size_t start = 0; start <= columns.size();) {
        const std::size_t end = std::min(columns.find(", ", start), columns.size());
        const std::string column = columns.substr(start, end - start);
        const bool number = column == "TABLENO" || column == "POSNO" || column == "MAXUSE" ||
                            column == "UNLIMMAXUSE" || column == "LOOPREP" || column == "UNLIMLOOPREP" ||
                            column == "LOOPLVL" || column == "MINLEN" || column == "MAXLEN";
        values += (values.empty() ? "" : ", ") +
                  (column == "STDID" ? std::string("'PLAIN'")
                                     : number ? std::to_string(row) : "'V" + std::to_string(row) + "'");
        start = end + 2;
    }
    return values;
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
    db.ExecuteSQL(std::string("UPDATE EDIADFHEADER SET DDNAME = '") + kStandard + "' WHERE ADFNAME = '" + kFormat +
                  "'");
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

    const std::map<std::string, long> nodeStatements = statements;
    const long nodeTotal = total;
    std::map<std::string, long> definitionStatements;
    long definitionTotal = 0;
    double definition = 0;
    {
        auto manager = std::make_unique<CEDIObManager>();
        manager->m_bAutoDelete = FALSE;
        const std::string dictionary = kDictionary;
        const std::string format = kFormat;
        loaded = loaded && manager->Init(&system, kFormatKind, nullptr) &&
                 manager->InitSelectionKeys(nullptr, nullptr, FALSE) &&
                 manager->AddSelection({&dictionary, &format}) && manager->LoadFirst(FALSE);
        std::vector<CEDIObRow*> rows;
        loaded = loaded && manager->GetObject()->ReadAllRows(rows) && rows.size() == 1;
        CEDIObRow* row = loaded ? rows.front() : nullptr;
        for (int round = 1; round <= kRounds && row; ++round) {
            statements.clear();
            total = 0;
            CADFHeaderDetails details;
            const auto start = BenchClock::now();
            loaded = loaded && details.InitLabels(nullptr, dictionary, format, -1) && details.Load(row);
            definition += SecondsSince(start) / kRounds;
            definitionStatements = statements;
            definitionTotal = total;
        }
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
                kRounds, kSize.records, kSize.fieldsPerRecord, kFieldsPerStructure, nodes, ours, nodeTotal);
    for (const auto& [table, count] : nodeStatements)
        std::printf("    %-16s %ld\n", table.c_str(), count);
    std::printf("plain ODBC read of the same tables (mean of %d): %ld rows in %.3f s, 7 statements\n", kRounds,
                plainRows, plain);
    std::printf("ratio node tree load / plain read: %.2f\n", ours / plain);
    std::printf("document definition load (mean of %d): %.3f s, %ld statements:\n", kRounds, definition,
                definitionTotal);
    for (const auto& [table, count] : definitionStatements)
        std::printf("    %-16s %ld\n", table.c_str(), count);
    std::printf("ratio document definition load / plain read: %.2f\n", definition / plain);

    // Create standard, once (a second run would ask to replace the standard).
    auto manager = std::make_unique<CEDIObManager>();
    manager->m_bAutoDelete = FALSE;
    const std::string dictionary = kDictionary;
    const std::string format = kFormat;
    statements.clear();
    total = 0;
    const auto created = BenchClock::now();
    const bool made = manager->Init(&system, kFormatKind, nullptr) &&
                      manager->InitSelectionKeys(nullptr, nullptr, FALSE) &&
                      manager->AddSelection({&dictionary, &format}) && manager->LoadFirst(FALSE) &&
                      manager->GetObject()->CreateStandard();
    const double standard = SecondsSince(created);
    manager.reset();
    std::printf("create standard with its save: %.3f s, %ld statements:\n", standard, total);
    for (const auto& [table, count] : statements)
        std::printf("    %-16s %ld\n", table.c_str(), count);

    CDatabase db;
    db.Open(BenchSystem::DataSource());
    long plainInserts = 0;
    const auto inserted = BenchClock::now();
    db.BeginTrans();
    for (const StandardTable& table : kStandardTables) {
        const long rows = FetchPlain(BenchSystem::DataSource(), std::string("SELECT STDID FROM ") + table.table +
                                                                    " WHERE STDID = '" + kStandard + "'");
        for (long row = 1; row <= rows; ++row, ++plainInserts)
            db.ExecuteSQL(std::string("INSERT INTO ") + table.table + " (" + table.columns + ") VALUES (" +
                          PlainRow(table, row) + ")");
    }
    db.CommitTrans();
    const double plainWrite = SecondsSince(inserted);
    std::printf("plain INSERTs of as many rows of each standard table: %ld rows in %.3f s, %ld statements\n",
                plainInserts, plainWrite, plainInserts);
    std::printf("ratio create standard / plain INSERTs: %.2f\n", standard / plainWrite);
    system.Disconnect();
    return loaded && made ? 0 : 1;
}
