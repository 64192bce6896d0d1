#include "bench/dataformat/FormatBench.h"

#include "core/EDIDatabase.h"
#include "dataformat/DataFormatKinds.h"
#include "platform/odbc/Database.h"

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
    m_system.GetDatabaseFor(adf::kFormatKind)->SetStatementObserver([this](const std::string&) {
        ++m_statements;
    });
    m_ready = true;
}

FormatBench::~FormatBench() {
    if (m_ready)
        m_system.Disconnect();
}

long FormatBench::TakeStatementCount() {
    const long count = m_statements;
    m_statements = 0;
    return count;
}
