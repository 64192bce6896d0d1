// Reading speed of the recordset: 100,000 rows of the trading-partner table (EDIPSTP, over fifty columns)
// fetched through a pooled CEDIObSet, as list windows read them, against a plain ODBC loop that runs the
// same SELECT and reads every column with SQLGetData. Prints both times and their ratio.
#include "bench/support/BenchSystem.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObSet.h"
#include "core/TypedValue.h"
#include "platform/odbc/Database.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kRows = 100000;
constexpr int kPartnerType = 200;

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
    BenchSystem bench;
    if (!bench.IsReady())
        return 1;
    FillPartners(BenchSystem::DataSource());

    CEDILogicalDB system;
    if (!OpenBenchSystem(system))
        return 1;
    std::string select;
    system.GetDatabaseFor(kPartnerType)->SetStatementObserver([&](const std::string& sql) { select = sql; });

    // One round each first, so both read a warm file; the statement of the set is the baseline's too.
    const long warm = FetchThroughSet(system);
    FetchPlain(BenchSystem::DataSource(), select);

    auto start = BenchClock::now();
    const long plainRows = FetchPlain(BenchSystem::DataSource(), select);
    const double plain = SecondsSince(start);
    start = BenchClock::now();
    const long setRows = FetchThroughSet(system);
    const double obset = SecondsSince(start);

    std::printf("statement: %s\n", select.c_str());
    PrintComparison("plain ODBC fetch loop:", plainRows, plain, "CEDIObSet:", setRows, obset);
    system.Disconnect();
    return warm == kRows && plainRows == kRows && setRows == kRows ? 0 : 1;
}
