// The system the list and tree fill benchmarks read: a fresh benchmark system with `rows` code lists, opened,
// with the list benchmarks' query services installed and every statement sent to the code-list table
// counted; the last one is kept, as it is the plain baseline's statement too.
#pragma once

#include "bench/support/BenchQueryServices.h"
#include "bench/support/BenchSystem.h"
#include "core/EDILogicalDB.h"

#include <memory>
#include <string>

class CodeListBench {
public:
    static constexpr int kCodeLists = 304;

    CodeListBench(BenchDriver driver, long rows);
    CodeListBench(const CodeListBench&) = delete;
    CodeListBench& operator=(const CodeListBench&) = delete;

    bool IsReady() const { return m_ready; }
    const char* DriverName() const { return m_bench.DriverName(); }
    CEDILogicalDB& System() { return m_system; }
    const std::string& LastStatement() const { return m_lastStatement; }
    long Statements() const { return m_statements; }
    void ResetStatements() { m_statements = 0; }

private:
    BenchSystem m_bench;
    CEDILogicalDB m_system;
    std::unique_ptr<BenchQueryServices> m_services;
    std::string m_lastStatement;
    long m_statements = 0;
    bool m_ready = false;
};
