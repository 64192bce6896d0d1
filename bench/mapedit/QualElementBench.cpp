// The add element qualification dialog on a qualifying element whose code list has 5,000 entries: opened
// (the drop-down filled from the list), every element and every value moved with ">>", and Finish, against a
// plain read of the same entries (the faster of a read row by row and one in blocks of rows) and a sorted
// fill of a drop-down with them, in the same run. Prints both times, our statements and the ratio (goal at
// most 2); `pg` on the command line runs it on a throwaway PostgreSQL server.
#include "bench/support/BenchSystem.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "mapedit/MapDlgQualElementAdd.h"
#include "mapedit/MapElementInfo.h"
#include "objmgr/EDIObManager.h"
#include "platform/odbc/Database.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "resources/dialogs/ClientDialogs.h"
#include "resources/images/ClientImages.h"
#include "tests/support/LoadedObject.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kMapKind = 500;
constexpr long kEntries = 5000;

void WriteMap(const BenchSystem& bench) {
    CDatabase db;
    db.Open(BenchSystem::DataSource());
    const std::string prefix = bench.Qualifier().empty() ? "" : bench.Qualifier() + ".";
    db.ExecuteSQL(
        "INSERT INTO " + prefix +
        "EDIMAPHEAD (MAPID, LOGLOCK, DESCRIPT, STDID, TRNID, DICTIONARYNAME, ADFID, MAPTYPE, MAPBASE, "
        "COMPREQD, CMPCHK) VALUES ('QBENCH', '', 'Map', 'X12', '850', 'SAMPLE', 'ORDERS', 'R', 'S', "
        "'N', 'N')");
}

// A segment of the qualifying element (code list CL1) and four others.
std::vector<MapElementInfo> Elements() {
    std::vector<MapElementInfo> elements(5);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        elements[i].deId = "E" + std::to_string(i + 1);
        elements[i].position = LONG(i + 1);
        elements[i].description = "Element";
    }
    elements[0].codeList = "CL1";
    return elements;
}

// The baseline's read: the code list's entries through one SELECT on a connection in use, each value read
// with SQLGetData.
std::vector<std::string> ReadEntries(CDatabase& db, const std::string& select) {
    std::vector<std::string> entries;
    SQLHSTMT statement = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_STMT, db.m_hdbc, &statement);
    std::string sql = select;
    if (SQL_SUCCEEDED(SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(sql.data()), SQL_NTS))) {
        char buffer[64];
        SQLLEN length = 0;
        while (SQL_SUCCEEDED(SQLFetch(statement)))
            if (SQL_SUCCEEDED(SQLGetData(statement, 1, SQL_C_CHAR, buffer, sizeof buffer, &length)))
                entries.emplace_back(buffer, length > 0 ? std::size_t(length) : 0);
    }
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    return entries;
}

// The same read with the rows fetched many at a time into a bound column: on some drivers the faster plain
// read, and the baseline takes whichever of the two was faster in the round.
std::vector<std::string> ReadEntriesInBlocks(CDatabase& db, const std::string& select) {
    constexpr std::size_t kRows = 256;
    constexpr std::size_t kWidth = 256;
    std::vector<char> buffer(kRows * kWidth);
    std::vector<SQLLEN> lengths(kRows);
    SQLULEN fetched = 0;
    std::vector<std::string> entries;
    SQLHSTMT statement = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_STMT, db.m_hdbc, &statement);
    SQLSetStmtAttr(statement, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(kRows), 0);
    SQLSetStmtAttr(statement, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0);
    SQLBindCol(statement, 1, SQL_C_CHAR, buffer.data(), SQLLEN(kWidth), lengths.data());
    std::string sql = select;
    if (SQL_SUCCEEDED(SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(sql.data()), SQL_NTS)))
        while (SQL_SUCCEEDED(SQLFetch(statement)))
            for (SQLULEN row = 0; row < fetched; ++row)
                entries.emplace_back(&buffer[row * kWidth], lengths[row] > 0 ? std::size_t(lengths[row]) : 0);
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    return entries;
}

int Run(const BenchOptions& options) {
    ui::StartHeadless();
    InstallClientImages();
    InstallClientDialogs();
    BenchSystem bench(options.driver);
    if (!bench.IsReady())
        return 1;
    bench.FillCodeListEntries(kEntries);
    WriteMap(bench);
    CEDILogicalDB system;
    if (!bench.Open(system))
        return 1;
    long statements = 0;
    system.GetDatabaseFor(kMapKind)->SetStatementObserver([&](const std::string&) { ++statements; });
    auto manager = LoadFirstObject(system, kMapKind, {"QBENCH"});
    if (!manager || !manager->GetObject()->OpenForEdit())
        return 1;
    std::vector<MapElementInfo> elements = Elements();
    std::vector<const MapElementInfo*> candidates;
    for (MapElementInfo& element : elements)
        candidates.push_back(&element);
    const std::string prefix = bench.Qualifier().empty() ? "" : bench.Qualifier() + ".";
    const std::string select = "SELECT ENTRY FROM " + prefix + "EDIPSTV WHERE TBLID = 'CL1'";
    CDatabase plainDb;
    plainDb.Open(BenchSystem::DataSource());
    // Read once before the rounds, so that the first does not pay for the server's first look-ups.
    ReadEntries(plainDb, select);
    std::printf("%s: add element qualification over a code list of %ld entries, opened, all moved, Finish; "
                "ratio: ours / plain read and sorted drop-down fill (goal at most 2)\n",
                bench.DriverName(), kEntries);
    bool complete = true;
    BenchRounds figures;
    for (int round = 1; round <= options.rounds && complete; ++round) {
        double ours = 0;
        double opened = 0;
        double moved = 0;
        double plain = 0;
        double readByRow = 0;
        double readInBlocks = 0;
        long ourStatements = 0;
        std::size_t values = 0;
        RunInTurn(
            round,
            [&] {
                // The read in blocks goes before the other in odd rounds and after it in even ones.
                const auto readBlocks = [&] {
                    const auto blocksStart = BenchClock::now();
                    complete =
                        ReadEntriesInBlocks(plainDb, select).size() == std::size_t(kEntries) && complete;
                    readInBlocks = SecondsSince(blocksStart);
                };
                if (round % 2 == 1)
                    readBlocks();
                const auto start = BenchClock::now();
                std::vector<std::string> entries = ReadEntries(plainDb, select);
                readByRow = SecondsSince(start);
                CWnd host;
                host.CreateEx(0, "bench", WS_POPUP, CRect{0, 0, 300, 300}, nullptr);
                CComboBox combo;
                combo.Create(CBS_DROPDOWN | CBS_SORT | WS_VSCROLL, CRect{0, 0, 200, 200}, &host, 1);
                // The texts handed over, as the dialog hands over what it read.
                complete = combo.AddStrings(std::move(entries)) >= 0 && combo.GetCount() == int(kEntries) &&
                           complete;
                const double filled = SecondsSince(start);
                host.DestroyWindow();
                if (round % 2 == 0)
                    readBlocks();
                plain = filled - readByRow + std::min(readByRow, readInBlocks);
            },
            [&] {
                std::vector<UINT> chosen;
                std::vector<std::string> chosenValues;
                ScriptedDialogs scripts;
                const auto start = BenchClock::now();
                scripts.On(CDlgMapQualElementAdd::kTemplateId, [&](CWnd& dialog) {
                    opened = SecondsSince(start);
                    for (int id : {CDlgMapQualElementAdd::kElementAllRight, CDlgMapQualElementAdd::kNext,
                                   CDlgMapQualElementAdd::kValueAllRight})
                        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
                    moved = SecondsSince(start);
                    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(CDlgMapQualElementAdd::kFinish, BN_CLICKED), 0);
                });
                const long before = statements;
                CDlgMapQualElementAdd dialog;
                const INT_PTR end =
                    dialog.Init(manager.get(), &elements[0], &candidates, &chosen, &chosenValues)
                        ? dialog.DoModal()
                        : -1;
                if (end != IDOK)
                    std::fprintf(stderr, "the dialog ended with %ld\n", long(end));
                complete = end == IDOK && complete;
                ours = SecondsSince(start);
                ourStatements = statements - before;
                values = chosenValues.size();
            });
        complete = complete && values == std::size_t(kEntries);
        std::printf(
            "round %d: ours %.4f s (opened %.4f, moved %.4f), %ld statements, %zu values; plain %.4f s (read "
            "%.4f by row, %.4f in blocks); ratio %.2f\n",
            round, ours, opened, moved, ourStatements, values, plain, readByRow, readInBlocks, ours / plain);
        figures.Add("ours (s)", ours);
        figures.Add("opened (s)", opened);
        figures.Add("plain (s)", plain);
        figures.Add("plain read by row (s)", readByRow);
        figures.Add("plain read in blocks (s)", readInBlocks);
        figures.Add("ratio", ours / plain);
    }
    figures.PrintRanges();
    manager.reset();
    plainDb.Close();
    system.Disconnect();
    return complete ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return RunBench(argc, argv, &Run);
}
