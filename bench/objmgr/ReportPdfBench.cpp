// Speed of a report to PDF: 10,000 code lists printed through the report manager and the program's engine
// (log-on through the link's connection, the selection spliced, the rows read, the pages laid out and
// written by the PDF writer), against a plain ODBC fetch of the same two columns whose lines the PDF writer
// draws one below the other. Prints both times and their ratio.
#include "bench/support/BenchSystem.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "objmgr/PrinterSettings.h"
#include "objmgr/ReportManager.h"
#include "platform/odbc/Database.h"
#include "platform/report/PlainTextPdf.h"
#include "platform/report/ReportJobEngine.h"
#include "platform/ui/UiTestDriver.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
constexpr long kRows = 10000;
constexpr int kCodeLists = 304;
constexpr const char* kLayout = R"(VLREPORT 1
TITLE "Code Lists"
PAGEHEADER "{title}"
PAGEFOOTER "Page {page} of {pages}"
TABLE EDIPSTD EDIPSTD
STATEMENT
SELECT EDIPSTD.TBLID, EDIPSTD.TBLDSC
FROM @EDIPSTD
ORDER BY
EDIPSTD.TBLID
END
COLUMN TBLID "Code List" 10
COLUMN TBLDSC "Description" 40
)";

// The rows of the statement as "id  description" lines, read with SQLGetData.
std::vector<std::string> FetchLines(const std::string& dataSource, const std::string& select) {
    CDatabase db;
    db.Open(dataSource);
    HSTMT statement = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_STMT, db.m_hdbc, &statement);
    SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(const_cast<char*>(select.c_str())), SQL_NTS);
    std::vector<std::string> lines;
    char id[64];
    char description[256];
    SQLLEN idLength = 0;
    SQLLEN descriptionLength = 0;
    while (SQL_SUCCEEDED(SQLFetch(statement))) {
        SQLGetData(statement, 1, SQL_C_CHAR, id, sizeof id, &idLength);
        SQLGetData(statement, 2, SQL_C_CHAR, description, sizeof description, &descriptionLength);
        lines.push_back(std::string(id, idLength > 0 ? std::size_t(idLength) : 0) + "  " +
                        std::string(description, descriptionLength > 0 ? std::size_t(descriptionLength) : 0));
    }
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    db.Close();
    return lines;
}
} // namespace

int main() {
    BenchSystem bench;
    if (!bench.IsReady())
        return 1;
    ui::StartHeadless();
    bench.FillCodeLists(kRows);
    CEDILogicalDB system;
    if (!OpenBenchSystem(system))
        return 1;
    std::string select;
    // The engine's SELECT, not the statements that make the connection read-only around it.
    system.GetDatabaseFor(kCodeLists)->SetStatementObserver([&](const std::string& sql) {
        if (sql.rfind("SELECT", 0) == 0)
            select = sql;
    });

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vlreportbench";
    std::filesystem::create_directories(folder / "CRW");
    std::ofstream(folder / "CRW" / "CODES.RPT") << kLayout;
    CReportEngine engine;
    CReportManager manager(engine);
    if (!manager.OpenEngineFor((folder / "bench").string()))
        return 1;
    const PrinterSettings printer{"PDF", "PDF", (folder / "engine.pdf").string(), {}};
    auto report = [&] {
        return manager.RunReport("CODES.RPT", "EDIPSTD.TBLTYPE = 'V'", kCodeLists, &system, "Code Lists",
                                 &printer, TRUE);
    };

    // One round each first, so both read a warm file; the engine's statement is the baseline's too.
    const BOOL warm = report();
    FetchLines(BenchSystem::DataSource(), select);

    auto start = BenchClock::now();
    const std::vector<std::string> lines = FetchLines(BenchSystem::DataSource(), select);
    const bool written = WritePlainTextPdf((folder / "plain.pdf").string(), lines);
    const double plain = SecondsSince(start);
    start = BenchClock::now();
    const BOOL reported = report();
    const double engineSeconds = SecondsSince(start);

    std::printf("statement: %s\n", select.c_str());
    PrintComparison("plain ODBC fetch + PDF writer:", long(lines.size()), plain,
                    "report to PDF:", reported ? kRows : 0, engineSeconds);
    manager.CloseEngine();
    system.Disconnect();
    std::filesystem::remove_all(folder);
    return warm && written && reported && long(lines.size()) == kRows ? 0 : 1;
}
