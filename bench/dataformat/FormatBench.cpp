/*
 * Writes data formats into the database for the benchmarks to load, and keeps an opened system
 * whose statements are counted. The constructor writes the format over its own short-lived
 * connection before it opens the system; callers check IsReady first.
 */
#include "bench/dataformat/FormatBench.h"

#include "core/EDIDatabase.h"
#include "dataformat/DataFormatKinds.h"
#include "platform/odbc/Database.h"

#include <cstdio>

void WriteNestedRecordsFormat(CDatabase& db, const std::string& qualifier, const std::string& dictionary,
                              const std::string& format, int fields, int fieldsPerRecord) {
    DataFormatFixture writer(db, qualifier);
    const int records = fields / fieldsPerRecord;
    db.BeginTrans();
    writer.WriteRecordsFormat(dictionary, format, {records, fieldsPerRecord});
    writer.Field(dictionary, "NESTF");
    writer.Structure(dictionary, "INNER");
    writer.Member(5204, dictionary, "INNER", 1, "NESTF", "FIELD");
    writer.Structure(dictionary, "OUTER");
    writer.Member(5204, dictionary, "OUTER", 1, "INNER", "STRUCT", 2);
    for (int r = 1; r <= records; ++r) {
        char record[8];
        std::snprintf(record, sizeof record, "R%04d", r);
        // OUTER follows the record's own fields: with 50 per record it becomes member 51.
        writer.Member(5203, dictionary, record, fieldsPerRecord + 1, "OUTER", "STRUCT");
    }
    db.CommitTrans();
}

FormatBench::FormatBench(const std::string& dictionary, const std::string& format,
                         const DataFormatFixture::FormatSize& size) {
    if (!m_bench.IsReady())
        return;
    {
        CDatabase db;
        db.Open(BenchSystem::DataSource());
        DataFormatFixture(db, "").WriteRecordsFormat(dictionary, format, size);
    }
    if (!OpenBenchSystem(m_system))
        return;
    // Set after opening, so statements sent while opening are not counted. The lambda captures
    // this, so the object must not move.
    m_system.GetDatabaseFor(adf::kFormatKind)->SetStatementObserver([this](const std::string&) {
        ++m_statements;
    });
    m_ready = true;
}

// An early return in the constructor leaves m_ready false, and Disconnect is skipped.
FormatBench::~FormatBench() {
    if (m_ready)
        m_system.Disconnect();
}

// Reading resets the count, so calling it just before a step discards earlier statements.
long FormatBench::TakeStatementCount() {
    const long count = m_statements;
    m_statements = 0;
    return count;
}
