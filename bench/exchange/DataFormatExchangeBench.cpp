// Import and export speed of a data format dictionary of 1,250, 2,500 and 5,000 records with ten fields
// each: the export walk writing it from a system, CEIImport::ImportObject storing it into an empty system,
// against plain prepared INSERTs of the same rows in one transaction (a row per execution, and as parameter
// arrays of the client's batch size) and a plain read of them, over three
// rounds. Then one data format exported alone, whose header members name every record of such a dictionary:
// imported new into an empty system and then over itself twice (the replace question answered OK), each
// import against the same plain INSERTs of the rows it brings. On SQLite always, on PostgreSQL when the
// cluster script of tests/support can start a server.
// Prints each round's times and ratios, their lowest, median and highest, the statements the import sent and
// the growth of the medians from one size to the next.
//   bench_dataformat_exchange [dictionary|format] [sqlite|pg] [sizes=1250,2500,...] [rounds=N]
#include "bench/support/BenchSystem.h"
#include "bench/support/BenchTargets.h"
#include "bench/support/PlainCopy.h"
#include "bench/support/RootExchange.h"
#include "core/EDILogicalDB.h"
#include "exchange/EIFile.h"
#include "exchange/ExportLayout.h"
#include "exchange/exportoptions/ExportOptionsDlg.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/Seams.h"
#include "platform/base/StrUtil.h"
#include "platform/odbc/Database.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/UiTestDriver.h"
#include "shell/CompositionRoot.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kDictionary = 400;
constexpr int kDataFormat = 402;
constexpr int kFieldsPerRecord = 10;
// The tables the dictionary fills, parents before members.
constexpr const char* kTables[] = {"EDIADFDICT", "EDIADFRECIDINFO", "EDIADFRECORD", "EDIADFRECMEM",
                                   "EDIADFFIELD"};
// The tables a data format naming every record of the dictionary brings.
constexpr const char* kFormatTables[] = {"EDIADFDICT",   "EDIADFRECIDINFO", "EDIADFHEADER", "EDIADFHDRMEM",
                                         "EDIADFRECORD", "EDIADFRECMEM",    "EDIADFFIELD"};
// The three imports of the data format: into an empty system, then twice over what the earlier one stored.
constexpr const char* kFormatImports[] = {"new", "replace 1", "replace 2"};
constexpr const char* kAskReplace = "Following object already exists.";
// Rows per execution of the client's batched INSERTs.
constexpr int kBatchRows = 500;

// Nobody answers a benchmark: the replace question of an import over stored objects is answered OK, as a
// user replacing them would; every other message is printed and answered Cancel, so nothing is retried.
class ReplaceOnOk : public IMessageBoxSink {
public:
    ReplaceOnOk() { SetMessageBoxSink(this); }
    ~ReplaceOnOk() override { SetMessageBoxSink(nullptr); }
    ReplaceOnOk(const ReplaceOnOk&) = delete;
    ReplaceOnOk& operator=(const ReplaceOnOk&) = delete;

    int ShowMessageBox(const std::string& text, const std::string&, UINT, UINT) override {
        if (text.rfind(kAskReplace, 0) == 0)
            return IDOK;
        std::fprintf(stderr, "%s\n", text.c_str());
        return IDCANCEL;
    }
};

struct Options {
    bool dictionary = true;
    bool format = true;
    bool sqlite = true;
    bool postgres = true;
    std::vector<int> sizes{1250, 2500, 5000};
    int rounds = 3;
};

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "dictionary" || argument == "format") {
            options.dictionary = argument == "dictionary";
            options.format = argument == "format";
        } else if (argument == "sqlite" || argument == "pg") {
            options.sqlite = argument == "sqlite";
            options.postgres = argument == "pg";
        } else if (argument.rfind("sizes=", 0) == 0) {
            options.sizes.clear();
            std::istringstream list(argument.substr(6));
            for (std::string size; std::getline(list, size, ',');)
                if (std::atoi(size.c_str()) > 0)
                    options.sizes.push_back(std::atoi(size.c_str()));
        } else if (argument.rfind("rounds=", 0) == 0) {
            options.rounds = std::max(1, std::atoi(argument.c_str() + 7));
        } else {
            std::fprintf(stderr, "ignored argument %s\n", argument.c_str());
        }
    }
    return options;
}

std::string Series(int count) {
    return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
           std::to_string(count) + ") ";
}

// The dictionary DF of `records` records, each with its own ten fields.
void FillDictionary(CDatabase& db, int records) {
    db.ExecuteSQL("INSERT INTO EDIADFDICT (DICTIONARYNAME, DESCRIPT) VALUES ('DF', 'Bench')");
    db.ExecuteSQL(
        "INSERT INTO EDIADFRECIDINFO (RECIDINFONAME, DESCRIPT, ADFTYPE, RECIDPOS, RECIDLEN, RECIDTYPE) "
        "VALUES ('RID1', 'Ids', 0, 1, 3, 'AN')");
    db.ExecuteSQL(
        "INSERT INTO EDIADFRECORD (DICTIONARYNAME, RECORDNAME, RECIDINFONAME, DESCRIPT, RECORDID) " +
        Series(records) + "SELECT 'DF', 'R' || i, 'RID1', 'Record ' || i, 'B' || i FROM n");
    for (int field = 1; field <= kFieldsPerRecord; ++field) {
        const std::string name = "'F' || i || '_" + std::to_string(field) + "'";
        db.ExecuteSQL("INSERT INTO EDIADFRECMEM (DICTIONARYNAME, RECORDNAME, SEQNUM, MEMBERNAME, MEMBERTYPE, "
                      "MAXUSE) " +
                      Series(records) + "SELECT 'DF', 'R' || i, " + std::to_string(field) + ", " + name +
                      ", 'FIELD', 1 FROM n");
        db.ExecuteSQL("INSERT INTO EDIADFFIELD (DICTIONARYNAME, FIELDNAME, DATATYPE, FIELDLEN, SENDMAP, "
                      "RECEIVEMAP) " +
                      Series(records) + "SELECT 'DF', " + name + ", 'AN', " + std::to_string(field) +
                      ", 0, 0 FROM n");
    }
}

// The data format FQ of the dictionary DF, whose header members name each of its `records` records.
void FillFormat(CDatabase& db, int records) {
    db.ExecuteSQL("INSERT INTO EDIADFHEADER (DICTIONARYNAME, ADFNAME, RECIDINFONAME, DESCRIPT) "
                  "VALUES ('DF', 'FQ', 'RID1', 'Format')");
    db.ExecuteSQL("INSERT INTO EDIADFHDRMEM (DICTIONARYNAME, ADFNAME, SEQNUM, MEMBERNAME, MEMBERTYPE, AREA, "
                  "MAXUSE, INFLOOP) " +
                  Series(records) + "SELECT 'DF', 'FQ', i, 'R' || i, 'REC', 'DETAIL', 1, 0 FROM n");
}

// The data format FQ written as a user exports it from the Data Formats list (File > Export To File...,
// the file chosen, the options dialog confirmed): its dictionary's header record first, then the format.
bool ExportFormatToFile(CEDILogicalDB& system, const std::string& path) {
    CEIFile header;
    if (!header.OpenPath(path, TRUE) || !header.PrepareFile(nullptr, kLayoutTagged))
        return false;
    header.Close();
    ScriptedDialogs scripts;
    scripts.On(kFileDialogScriptId, [path](CWnd& open) {
        auto& dialog = dynamic_cast<CFileDialog&>(open);
        dialog.SetPathName(path);
        dialog.EndDialog(IDOK);
    });
    scripts.On(CExportOptionsDlg::kDataFormatTemplateId,
               [](CWnd& open) { open.SendMessage(WM_COMMAND, IDOK); });
    CEDIObManager manager;
    manager.m_bAutoDelete = FALSE;
    const std::string dictionary = "DF";
    const std::string format = "FQ";
    return manager.Init(&system, kDataFormat, nullptr) &&
           manager.InitSelectionKeys(nullptr, nullptr, FALSE) &&
           manager.AddSelection({&dictionary, &format}) &&
           manager.ExportToFile(CEDIObManager::exportChosenFile, nullptr);
}

template <std::size_t N>
std::vector<TableCopy> ReadTables(CDatabase& db, const std::string& qualifier,
                                  const char* const (&tables)[N]) {
    std::vector<TableCopy> copies;
    for (const char* table : tables)
        copies.push_back(ReadTable(db, table, qualifier));
    return copies;
}

std::vector<TableCopy> ReadDictionary(CDatabase& db, const std::string& qualifier) {
    return ReadTables(db, qualifier, kTables);
}

using TargetOf = std::function<BenchTarget(const std::string& name)>;

// One size on one driver, round after round, each round in systems of its own: the import of the file into
// an empty system and its export from there, against the baselines on another (INSERTs of the rows read
// from the source, then a read of them back), taken in turn so neither always meets the other's caches.
BenchRounds Measure(const char* driver, int records, const std::string& path, const std::string& folder,
                    const TargetOf& targetOf, std::vector<TableCopy>& copies, int roundCount) {
    std::printf("%s, %d records\n", driver, records);
    BenchRounds rounds;
    for (int round = 1; round <= roundCount; ++round) {
        const std::string suffix = std::to_string(records) + "R" + std::to_string(round);
        const BenchTarget imported = targetOf("IMPORTED" + suffix);
        const BenchTarget plain = targetOf("PLAIN" + suffix);
        double exportSeconds = 0;
        bool exported = false;
        double readSeconds = 0;
        long readRows = 0;
        const ImportRound figures = RunImportRound(
            round, kDictionary, path, imported, plain, targetOf("ARRAYS" + suffix), copies,
            [&](CEDILogicalDB& system) {
                const auto start = BenchClock::now();
                exported = ExportRootToFile(system, kDictionary, "DF", folder + "/again.eif");
                exportSeconds = SecondsSince(start);
            },
            [&](CDatabase& target) {
                const auto start = BenchClock::now();
                for (const TableCopy& copy : ReadDictionary(target, plain.qualifier))
                    readRows += long(copy.rows.size());
                readSeconds = SecondsSince(start);
            });
        const TimedImport& run = figures.import;
        if (!run.imported || !exported)
            std::printf("round %d: the %s FAILED\n", round, run.imported ? "export" : "import");
        if (round == 1)
            std::printf("%ld rows; the import sent %ld statements\n", readRows, run.statements);
        rounds.Add("import s", run.seconds);
        rounds.Add("plain prepared INSERTs s", figures.insertSeconds);
        rounds.Add("import / INSERTs", run.seconds / figures.insertSeconds);
        rounds.Add("plain INSERT arrays s", figures.arraysSeconds);
        rounds.Add("import / arrays", run.seconds / figures.arraysSeconds);
        rounds.Add("export s", exportSeconds);
        rounds.Add("plain read s", readSeconds);
        rounds.Add("export / read", exportSeconds / readSeconds);
        rounds.PrintRound(round);
    }
    rounds.PrintRanges();
    return rounds;
}

// The plain INSERTs of the copies into the emptied baseline targets: row by row, then as arrays.
void InsertBaselines(const BenchTarget& plain, const BenchTarget& arrays, std::vector<TableCopy>& copies,
                     double& insertSeconds, double& arraysSeconds) {
    std::vector<std::string> tables;
    for (const TableCopy& copy : copies)
        tables.push_back(copy.table);
    CDatabase target;
    target.OpenEx(plain.connect);
    DeleteRows(target, plain.qualifier, tables);
    const auto start = BenchClock::now();
    InsertPlain(target, plain.qualifier, copies);
    insertSeconds = SecondsSince(start);
    CDatabase arraysTarget;
    arraysTarget.OpenEx(arrays.connect);
    DeleteRows(arraysTarget, arrays.qualifier, tables);
    const auto arraysStart = BenchClock::now();
    InsertPlainArrays(arraysTarget, arrays.qualifier, copies, kBatchRows);
    arraysSeconds = SecondsSince(arraysStart);
}

// Whether the target's tables hold as many rows as the copies of them.
bool HoldsRowsOf(const BenchTarget& target, const std::vector<TableCopy>& copies) {
    CDatabase db;
    db.OpenEx(target.connect);
    for (const TableCopy& copy : copies)
        if (ReadTable(db, copy.table, target.qualifier).rows.size() != copy.rows.size())
            return false;
    return true;
}

// One size of the data format on one driver: each round in systems of its own, the file imported new and
// then twice over itself, each import taken in turn with the plain INSERTs of the rows it brings.
BenchRounds MeasureFormat(const char* driver, int records, const std::string& path, const TargetOf& targetOf,
                          std::vector<TableCopy>& copies, int roundCount) {
    long rows = 0;
    for (const TableCopy& copy : copies)
        rows += long(copy.rows.size());
    std::printf("%s, data format of %d records (%ld rows)\n", driver, records, rows);
    BenchRounds rounds;
    for (int round = 1; round <= roundCount; ++round) {
        const std::string suffix = std::to_string(records) + "F" + std::to_string(round);
        const BenchTarget imported = targetOf("IMPORTED" + suffix);
        const BenchTarget plain = targetOf("PLAIN" + suffix);
        const BenchTarget arrays = targetOf("ARRAYS" + suffix);
        CEDILogicalDB system;
        if (!system.SetDefinition(imported.dataSource, imported.dataSource, str::Lower(imported.qualifier))) {
            std::printf("round %d: the system cannot be opened\n", round);
            return rounds;
        }
        for (const char* import : kFormatImports) {
            TimedImport run;
            double insertSeconds = 0;
            double arraysSeconds = 0;
            RunInTurn(
                round, [&] { InsertBaselines(plain, arrays, copies, insertSeconds, arraysSeconds); },
                [&] { run = ImportTimed(system, kDataFormat, path, kDataFormat); });
            if (!run.imported)
                std::printf("round %d: the %s import FAILED\n", round, import);
            else if (!HoldsRowsOf(imported, copies))
                std::printf("round %d: the %s import left other rows than the source's\n", round, import);
            if (round == 1)
                std::printf("%s: the import sent %ld statements\n", import, run.statements);
            const std::string name = import;
            rounds.Add(name + " s", run.seconds);
            rounds.Add(name + ": INSERTs s", insertSeconds);
            rounds.Add(name + ": arrays s", arraysSeconds);
            rounds.Add(name + " / INSERTs", run.seconds / insertSeconds);
            rounds.Add(name + " / arrays", run.seconds / arraysSeconds);
        }
        rounds.PrintRound(round);
    }
    rounds.PrintRanges();
    return rounds;
}

// Each figure's median at one size over its median at the size before.
void PrintGrowth(const char* driver, const std::vector<int>& sizes, const std::vector<BenchRounds>& measured,
                 const std::vector<const char*>& figures) {
    for (std::size_t i = 1; i < measured.size(); ++i) {
        std::printf("%s growth of the medians %d -> %d records:", driver, sizes[i - 1], sizes[i]);
        for (const char* figure : figures)
            std::printf(" %s x%.2f", figure, measured[i].MedianOf(figure) / measured[i - 1].MedianOf(figure));
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);
    const BenchFolder bench("vlbench-dataformat");
    if (!bench.IsReady())
        return 1;
    const std::string& folder = bench.Path();
    ui::StartHeadless();
    ComposeClientParts();
    ReplaceOnOk boxes;

    // Per size: the dictionary's file and rows, and the file and rows of the data format exported alone
    // from a dictionary of its own.
    std::vector<std::string> paths;
    std::vector<std::vector<TableCopy>> copies;
    std::vector<std::string> formatPaths;
    std::vector<std::vector<TableCopy>> formatCopies;
    for (const int records : options.sizes) {
        const std::string size = std::to_string(records);
        const BenchTarget source = SqliteTarget(folder, "SOURCE" + size);
        const BenchTarget formatSource = SqliteTarget(folder, "FORMATSOURCE" + size);
        const std::string path = folder + "/dictionary" + size + ".eif";
        const std::string formatPath = folder + "/format" + size + ".eif";
        CDatabase db;
        db.OpenEx(source.connect);
        FillDictionary(db, records);
        CDatabase formatDb;
        formatDb.OpenEx(formatSource.connect);
        FillDictionary(formatDb, records);
        FillFormat(formatDb, records);
        CEDILogicalDB system;
        CEDILogicalDB formatSystem;
        if (!system.SetDefinition(source.dataSource, source.dataSource) ||
            !ExportRootToFile(system, kDictionary, "DF", path) ||
            !formatSystem.SetDefinition(formatSource.dataSource, formatSource.dataSource) ||
            !ExportFormatToFile(formatSystem, formatPath)) {
            std::fprintf(stderr, "the dictionary of %d records cannot be exported\n", records);
            return 1;
        }
        paths.push_back(path);
        copies.push_back(ReadDictionary(db, ""));
        formatPaths.push_back(formatPath);
        formatCopies.push_back(ReadTables(formatDb, "", kFormatTables));
    }

    const auto measureAll = [&](const char* driver, const TargetOf& targetOf) {
        if (options.dictionary) {
            std::vector<BenchRounds> sizes;
            for (std::size_t i = 0; i < options.sizes.size(); ++i)
                sizes.push_back(
                    Measure(driver, options.sizes[i], paths[i], folder, targetOf, copies[i], options.rounds));
            PrintGrowth(driver, options.sizes, sizes,
                        {"import s", "plain INSERT arrays s", "export s", "plain read s"});
        }
        if (options.format) {
            std::vector<BenchRounds> sizes;
            for (std::size_t i = 0; i < options.sizes.size(); ++i)
                sizes.push_back(MeasureFormat(driver, options.sizes[i], formatPaths[i], targetOf,
                                              formatCopies[i], options.rounds));
            PrintGrowth(driver, options.sizes, sizes,
                        {"new s", "replace 1 s", "replace 2 s", "new: arrays s", "replace 2: arrays s"});
        }
    };
    if (options.sqlite)
        measureAll("SQLite", [&](const std::string& name) { return SqliteTarget(folder, name); });
    if (options.postgres)
        RunOnPostgres(folder, "PGSERVER", [&](const BenchTarget& server) {
            measureAll("PostgreSQL", [&](const std::string& name) {
                return PostgresTarget(folder, server.connect, "PG" + name);
            });
        });
    return 0;
}
