#include "bench/support/BenchSystem.h"

#include "core/EDILogicalDB.h"
#include "platform/odbc/Database.h"
#include "shell/CompositionRoot.h"
#include "tools/schema/DatabaseSetup.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

double SecondsSince(BenchClock::time_point since) {
    return std::chrono::duration<double>(BenchClock::now() - since).count();
}

BenchSystem::BenchSystem() {
    char folderTemplate[] = "/tmp/vlbench-XXXXXX";
    const char* made = mkdtemp(folderTemplate);
    if (made == nullptr)
        return;
    m_folder = made;
    setenv("ODBCINI", (m_folder + "/odbc.ini").c_str(), 1);
    ComposeClientParts();
    DatabaseSetup::CreateSqlite(m_folder, {DataSource(), "", "bench"}, m_folder + "/odbc.ini");
    m_ready = true;
}

BenchSystem::~BenchSystem() {
    std::error_code ignored;
    if (!m_folder.empty())
        std::filesystem::remove_all(m_folder, ignored);
}

long FetchPlain(const std::string& dataSource, const std::string& select,
                const std::function<void(long row)>& onRow) {
    CDatabase db;
    db.Open(dataSource);
    HSTMT statement = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_STMT, db.m_hdbc, &statement);
    SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(const_cast<char*>(select.c_str())), SQL_NTS);
    SQLSMALLINT columnCount = 0;
    SQLNumResultCols(statement, &columnCount);
    std::vector<SQLSMALLINT> targetTypes;
    for (SQLUSMALLINT index = 1; index <= SQLUSMALLINT(columnCount); ++index) {
        SQLLEN sqlType = 0;
        SQLColAttribute(statement, index, SQL_DESC_CONCISE_TYPE, nullptr, 0, nullptr, &sqlType);
        switch (sqlType) {
        case SQL_INTEGER:
        case SQL_SMALLINT:
        case SQL_TINYINT:
            targetTypes.push_back(SQL_C_SLONG);
            break;
        case SQL_BINARY:
        case SQL_VARBINARY:
        case SQL_LONGVARBINARY:
            targetTypes.push_back(SQL_C_BINARY);
            break;
        default:
            targetTypes.push_back(SQL_C_CHAR);
            break;
        }
    }
    std::vector<char> buffer(4096);
    SQLLEN indicator = 0;
    long rows = 0;
    while (SQL_SUCCEEDED(SQLFetch(statement))) {
        for (SQLUSMALLINT index = 1; index <= SQLUSMALLINT(columnCount); ++index)
            SQLGetData(statement, index, targetTypes[index - 1], buffer.data(), SQLLEN(buffer.size()),
                       &indicator);
        if (onRow)
            onRow(rows);
        ++rows;
    }
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    return rows;
}

void PrintComparison(const char* baselineLabel, long baselineRows, double baselineSeconds,
                     const char* ourLabel, long ourRows, double ourSeconds) {
    std::printf("%-24s %ld rows in %.3f s\n", baselineLabel, baselineRows, baselineSeconds);
    std::printf("%-24s %ld rows in %.3f s\n", ourLabel, ourRows, ourSeconds);
    std::printf("ratio: %.2f\n", ourSeconds / baselineSeconds);
}

void FillCodeLists(const std::string& dataSource, long rows) {
    CDatabase db;
    db.Open(dataSource);
    db.ExecuteSQL("INSERT INTO EDIPSTD (TBLID, TBLDSC, FLAGS, KEYLN, RECLN, TBLTYPE) "
                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                  std::to_string(rows) +
                  ") SELECT 'C' || i, 'Code list number ' || i, X'00', 8, 80, 'V' FROM n");
}

bool OpenBenchSystem(CEDILogicalDB& system) {
    if (system.SetDefinition(BenchSystem::DataSource(), BenchSystem::DataSource()))
        return true;
    std::fprintf(stderr, "the benchmark system cannot be opened\n");
    return false;
}
