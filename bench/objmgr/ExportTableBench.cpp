// Speed of a whole-table export (the release migration's kind): 100,000 code-list entries (object type 5400)
// written by CEDIObManager::ExportToFile into an export file in each record layout, against a plain ODBC
// loop that runs the export's statement, reads every column with SQLGetData and writes the same record
// lines with one fwrite each. The two run in turn for every round; each round prints both times, their
// ratio and the statements the export ran, the ranges over the rounds follow. The files go to the
// benchmark's own folder.
//   bench_export_table [pg] [rows=N] [rounds=N]
#include "bench/support/BenchSystem.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "exchange/EIFile.h"
#include "exchange/ExportLayout.h"
#include "objmgr/EDIObManager.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kCodeListEntries = 5400;

struct Layout {
    int code;
    const char* name;
};

constexpr Layout kLayouts[] = {
    {kLayoutFixed, "fixed"}, {kLayoutTagged, "tagged"}, {kLayoutCsv, "comma-separated"}};

// The whole table exported into a new file of the layout; the seconds it took, or -1 when it failed.
double ExportTable(CEDILogicalDB& system, int layout, const std::string& path) {
    std::filesystem::remove(path);
    CEIFile file;
    if (!file.OpenPath(path, TRUE) || !file.PrepareFile(nullptr, layout))
        return -1;
    CEDIObManager manager;
    manager.m_bAutoDelete = FALSE;
    if (!manager.Init(&system, kCodeListEntries, nullptr))
        return -1;
    const auto start = BenchClock::now();
    const BOOL exported = manager.ExportToFile(CEDIObManager::exportWholeTable, &file);
    file.Close();
    const double seconds = SecondsSince(start);
    return exported ? seconds : -1;
}

// The records of an export file, each with its CR LF: everything after the header record. Every record of
// every layout ends with CR LF; only a fixed-layout value may hold a lone LF, so records are cut at CR LF.
std::vector<std::string> Records(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> records;
    std::size_t from = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", from)) {
        records.push_back(text.substr(from, end + 2 - from));
        from = end + 2;
    }
    if (records.empty())
        return {};
    records.erase(records.begin());
    return records;
}

double WritePlain(const std::string& select, const std::vector<std::string>& lines, const std::string& path,
                  long& rows) {
    const auto start = BenchClock::now();
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr)
        return -1;
    rows = FetchPlain(BenchSystem::DataSource(), select, [&](long row) {
        const std::string& line = lines[std::size_t(row) % lines.size()];
        std::fwrite(line.data(), 1, line.size(), out);
    });
    std::fclose(out);
    return SecondsSince(start);
}

int Run(const BenchOptions& options) {
    BenchSystem bench(options.driver);
    if (!bench.IsReady())
        return 1;
    bench.FillCodeListEntries(options.rows);

    CEDILogicalDB system;
    if (!bench.Open(system))
        return 1;
    // The baseline runs the export's statement over the entries; the statements of each export are counted.
    std::string select;
    long statements = 0;
    system.GetDatabaseFor(kCodeListEntries)->SetStatementObserver([&](const std::string& sql) {
        ++statements;
        if (sql.rfind("SELECT", 0) == 0 && sql.find("EDIPSTV") != std::string::npos)
            select = sql;
    });
    const std::string ours = bench.Folder() + "/export.eif";
    const std::string plainPath = bench.Folder() + "/plain.txt";
    bool allWritten = true;
    for (const Layout& layout : kLayouts) {
        // One round each first, so both read a warm file; our records are what the baseline writes.
        if (ExportTable(system, layout.code, ours) < 0) {
            std::fprintf(stderr, "layout %s: the export failed\n", layout.name);
            return 1;
        }
        const std::vector<std::string> records = Records(ours);
        long plainRows = 0;
        if (records.empty() || select.empty() || WritePlain(select, records, plainPath, plainRows) < 0)
            return 1;
        std::printf("%s, %ld entries, layout %s; statement: %s\n", bench.DriverName(), options.rows,
                    layout.name, select.c_str());
        BenchRounds rounds;
        for (int round = 1; round <= options.rounds; ++round) {
            double plain = -1;
            double exported = -1;
            long exportStatements = 0;
            RunInTurn(
                round, [&] { plain = WritePlain(select, records, plainPath, plainRows); },
                [&] {
                    statements = 0;
                    exported = ExportTable(system, layout.code, ours);
                    exportStatements = statements;
                });
            // The file holds the header record, one record per entry and the trailer record.
            const long ourRows = long(Records(ours).size()) - 1;
            allWritten = allWritten && exported >= 0 && ourRows == options.rows && plainRows == options.rows;
            rounds.Add("plain fetch, fwrite s", plain);
            rounds.Add("ExportToFile s", exported);
            rounds.Add("ratio", exported / plain);
            rounds.Add("statements of the export", double(exportStatements));
            rounds.Add("records written", double(ourRows));
            rounds.Add("plain rows", double(plainRows));
            rounds.PrintRound(round);
        }
        rounds.PrintRanges();
    }
    system.Disconnect();
    return allWritten ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return RunBench(argc, argv, &Run);
}
