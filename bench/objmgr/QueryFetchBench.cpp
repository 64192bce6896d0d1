// Speed of a query run: 100,000 code-list rows (query type 304) fetched by CQuery::Execute into a list grid
// that only counts what it is given, as a list window loads them, against a plain ODBC loop that runs the
// same statement and reads every column with SQLGetData. Prints both times and their ratio.
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "editor/ListGrid.h"
#include "objmgr/Query.h"
#include "platform/odbc/Database.h"
#include "resources/strings/StringTables.h"
#include "tools/schema/DatabaseSetup.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 100000;
constexpr int kCodeLists = 304;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

class CountingGrid : public CListGrid {
public:
    BOOL LoadSection(CQuery* section) override {
        rows = section->GetRowCount();
        return TRUE;
    }
    BOOL LoadRow(CQuery*, int) override {
        ++rows;
        return TRUE;
    }
    long rows = 0;
};

void FillCodeLists(const std::string& dataSource) {
    CDatabase db;
    db.Open(dataSource);
    db.ExecuteSQL("INSERT INTO EDIPSTD (TBLID, TBLDSC, FLAGS, KEYLN, RECLN, TBLTYPE) "
                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                  std::to_string(kRows) +
                  ") SELECT 'C' || i, 'Code list number ' || i, X'00', 8, 80, 'V' FROM n");
}

long FetchPlain(const std::string& dataSource, const std::string& select) {
    CDatabase db;
    db.Open(dataSource);
    HSTMT statement = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_STMT, db.m_hdbc, &statement);
    SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(const_cast<char*>(select.c_str())), SQL_NTS);
    SQLSMALLINT columns = 0;
    SQLNumResultCols(statement, &columns);
    std::vector<char> text(4096);
    SQLLEN indicator = 0;
    long rows = 0;
    while (SQL_SUCCEEDED(SQLFetch(statement))) {
        for (SQLUSMALLINT index = 1; index <= SQLUSMALLINT(columns); ++index)
            SQLGetData(statement, index, SQL_C_CHAR, text.data(), SQLLEN(text.size()), &indicator);
        ++rows;
    }
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    return rows;
}

long FetchThroughQuery(CEDILogicalDB& system) {
    CQuery query(kCodeLists);
    CountingGrid grid;
    if (!query.Load() || !query.Execute(&system, &grid, FALSE))
        return -1;
    return grid.rows;
}

} // namespace

int main() {
    char folderTemplate[] = "/tmp/vlbench-XXXXXX";
    const char* made = mkdtemp(folderTemplate);
    if (made == nullptr)
        return 1;
    const std::string folder = made;
    setenv("ODBCINI", (folder + "/odbc.ini").c_str(), 1);
    InstallClientStrings();
    DatabaseSetup::CreateSqlite(folder, {"BENCH", "", "bench"}, folder + "/odbc.ini");
    FillCodeLists("BENCH");

    CEDILogicalDB system;
    if (!system.SetDefinition("BENCH", "BENCH")) {
        std::fprintf(stderr, "the benchmark system cannot be opened\n");
        return 1;
    }
    std::string select;
    system.GetDatabaseFor(kCodeLists)->SetStatementObserver([&](const std::string& sql) { select = sql; });

    // One round each first, so both read a warm file; the query's statement is the baseline's too.
    const long warm = FetchThroughQuery(system);
    FetchPlain("BENCH", select);

    auto start = Clock::now();
    const long plainRows = FetchPlain("BENCH", select);
    const double plain = Seconds(start);
    start = Clock::now();
    const long queryRows = FetchThroughQuery(system);
    const double query = Seconds(start);

    std::printf("statement: %s\n", select.c_str());
    std::printf("plain ODBC fetch loop: %ld rows in %.3f s\n", plainRows, plain);
    std::printf("CQuery into a grid:    %ld rows in %.3f s\n", queryRows, query);
    std::printf("ratio CQuery / plain ODBC: %.2f\n", query / plain);
    system.Disconnect();
    std::filesystem::remove_all(folder);
    return warm == kRows && plainRows == kRows && queryRows == kRows ? 0 : 1;
}
