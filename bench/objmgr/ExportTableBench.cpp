// Speed of a whole-table export (the release migration's kind): 100,000 code-list entries (object type 5400)
// written by CEDIObManager::ExportToFile into an export file in each record layout, against a plain ODBC
// loop that runs the export's statement, reads every column with SQLGetData and writes the same record
// lines with one fwrite each. Prints both times and their ratio per layout.
#include "bench/support/BenchSystem.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "exchange/EIFile.h"
#include "exchange/ExportLayout.h"
#include "objmgr/EDIObManager.h"
#include "platform/odbc/Database.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr long kEntries = 100000;
constexpr int kCodeListEntries = 5400;

struct Layout {
    int code;
    const char* name;
};

constexpr Layout kLayouts[] = {
    {kLayoutFixed, "fixed"}, {kLayoutTagged, "tagged"}, {kLayoutCsv, "comma-separated"}};

void FillEntries(const std::string& dataSource) {
    CDatabase db;
    db.Open(dataSource);
    db.ExecuteSQL("INSERT INTO EDIPSTD (TBLID, TBLDSC, FLAGS, KEYLN, RECLN, TBLTYPE) "
                  "VALUES ('CL1', 'Code list', X'00', 8, 80, 'V')");
    db.ExecuteSQL("INSERT INTO EDIPSTV (TBLID, ENTRY, FIELD) "
                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                  std::to_string(kEntries) + ") SELECT 'CL1', 'E' || i, 'Entry number ' || i FROM n");
}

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

// The record lines of the file: everything between its header and its trailer.
std::vector<std::string> RecordLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line + "\n");
    if (lines.size() < 2)
        return {};
    return std::vector<std::string>(lines.begin() + 1, lines.end() - 1);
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

} // namespace

int main() {
    BenchSystem bench;
    if (!bench.IsReady())
        return 1;
    FillEntries(BenchSystem::DataSource());

    CEDILogicalDB system;
    if (!OpenBenchSystem(system))
        return 1;
    std::string select;
    system.GetDatabaseFor(kCodeListEntries)->SetStatementObserver([&](const std::string& sql) {
        if (sql.rfind("SELECT", 0) == 0)
            select = sql;
    });
    const std::string folder = std::filesystem::temp_directory_path() / "vl_bench_export";
    std::filesystem::create_directories(folder);
    bool allWritten = true;
    for (const Layout& layout : kLayouts) {
        const std::string ours = folder + "/ours.eif";
        const std::string plainPath = folder + "/plain.txt";
        // One round each first, so both read a warm file; our lines are what the baseline writes.
        ExportTable(system, layout.code, ours);
        const std::vector<std::string> lines = RecordLines(ours);
        long plainRows = 0;
        if (lines.empty() || WritePlain(select, lines, plainPath, plainRows) < 0)
            return 1;
        const double plain = WritePlain(select, lines, plainPath, plainRows);
        const double exported = ExportTable(system, layout.code, ours);
        const long ourRows = long(RecordLines(ours).size());
        std::printf("layout %s\n", layout.name);
        PrintComparison("plain fetch, fwrite:", plainRows, plain, "ExportToFile kind 2:", ourRows, exported);
        allWritten = allWritten && exported >= 0 && ourRows == kEntries && plainRows == kEntries;
    }
    std::filesystem::remove_all(folder);
    system.Disconnect();
    return allWritten ? 0 : 1;
}
