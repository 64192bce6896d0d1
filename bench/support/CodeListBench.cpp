/*
 * Fills a fresh system with code lists before opening it, then attaches the statement counter; a
 * failure on the way leaves IsReady() false.
 */
#include "bench/support/CodeListBench.h"

#include "core/EDIDatabase.h"

CodeListBench::CodeListBench(BenchDriver driver, long rows) : m_bench(driver) {
    if (!m_bench.IsReady())
        return;
    m_bench.FillCodeLists(rows);
    if (!m_bench.Open(m_system))
        return;
    m_services = std::make_unique<BenchQueryServices>(&m_system);
    // The observer keeps `this`, so the object must not move.
    m_system.GetDatabaseFor(kCodeLists)->SetStatementObserver([this](const std::string& sql) {
        m_lastStatement = sql;
        ++m_statements;
    });
    m_ready = true;
}
