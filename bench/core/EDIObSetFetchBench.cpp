// Reading speed of the recordset: 100,000 rows of the trading-partner table (EDIPSTP, over fifty columns)
// fetched through a pooled CEDIObSet, as list windows read them, against a plain ODBC loop that runs the
// same SELECT and reads every column with SQLGetData. Prints both times and their ratio.
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObSet.h"
#include "core/TypedValue.h"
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
constexpr int kPartnerType = 200;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// Every text column gets a value of its own width; the byte columns stay empty.
void FillPartners(const std::string& dataSource) {
    const TableDesc& desc = *FindTableDesc(kPartnerType);
    std::string columns;
    std::string values;
    for (const ColumnDesc& column : desc.columns) {
        if (IsByteArrayType(column.type))
            continue;
        columns += std::string(columns.empty() ? "" : ", ") + column.name;
        std::string value;
        if (column.flags & COLUMN_KEY)
            value = "'TP' || i";
        else if (!IsCharacterType(column.type))
            value = "i";
        else if (column.flags & COLUMN_LOCK)
            value = "CASE WHEN i % 10 = 0 THEN 'USER1' ELSE NULL END";
        else
            value = "substr('" + std::string(std::size_t(column.length), 'x') + "' || i, 1, " +
                    std::to_string(column.length) + ")";
        values += std::string(values.empty() ? "" : ", ") + value;
    }
    CDatabase db;
    db.Open(dataSource);
    db.ExecuteSQL("INSERT INTO EDIPSTP (" + columns +
                  ") WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                  "FROM n WHERE i < " +
                  std::to_string(kRows) + ") SELECT " + values + " FROM n");
}

long FetchPlain(const std::string& dataSource, const std::string& select) {
    CDatabase db;
    db.Open(dataSource);
    const TableDesc& desc = *FindTableDesc(kPartnerType);
    HSTMT statement = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_STMT, db.m_hdbc, &statement);
    SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(const_cast<char*>(select.c_str())), SQL_NTS);
    std::vector<char> text(4096);
    SQLINTEGER number = 0;
    SQLLEN indicator = 0;
    long rows = 0;
    while (SQL_SUCCEEDED(SQLFetch(statement))) {
        SQLUSMALLINT index = 1;
        for (const ColumnDesc& column : desc.columns) {
            if (IsCharacterType(column.type) || IsByteArrayType(column.type))
                SQLGetData(statement, index, IsCharacterType(column.type) ? SQL_C_CHAR : SQL_C_BINARY,
                           text.data(), SQLLEN(text.size()), &indicator);
            else
                SQLGetData(statement, index, SQL_C_SLONG, &number, sizeof number, &indicator);
            ++index;
        }
        ++rows;
    }
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    return rows;
}

long FetchThroughSet(CEDILogicalDB& system) {
    CEDIObSet* set = system.GetSet(kPartnerType);
    long rows = 0;
    if (set->Open(CRecordset::dynamic, CRecordset::readOnly))
        for (; !set->IsEOF(); set->MoveNext())
            ++rows;
    system.ReleaseSet(set);
    return rows;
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
    FillPartners("BENCH");

    CEDILogicalDB system;
    if (!system.SetDefinition("BENCH", "BENCH")) {
        std::fprintf(stderr, "the benchmark system cannot be opened\n");
        return 1;
    }
    std::string select;
    system.GetDatabaseFor(kPartnerType)->SetStatementObserver([&](const std::string& sql) { select = sql; });

    // One round each first, so both read a warm file; the statement of the set is the baseline's too.
    const long warm = FetchThroughSet(system);
    FetchPlain("BENCH", select);

    auto start = Clock::now();
    const long plainRows = FetchPlain("BENCH", select);
    const double plain = Seconds(start);
    start = Clock::now();
    const long setRows = FetchThroughSet(system);
    const double obset = Seconds(start);

    std::printf("statement: %s\n", select.c_str());
    std::printf("plain ODBC fetch loop: %ld rows in %.3f s\n", plainRows, plain);
    std::printf("CEDIObSet:             %ld rows in %.3f s\n", setRows, obset);
    std::printf("ratio CEDIObSet / plain ODBC: %.2f\n", obset / plain);
    system.Disconnect();
    std::filesystem::remove_all(folder);
    return warm == kRows && plainRows == kRows && setRows == kRows ? 0 : 1;
}
