// What the data-format benchmarks start from: the benchmark system with a format of records and fields
// written into it, bound as the client binds a system, counting the statements sent on the link of the
// definitions.
#pragma once

#include "bench/support/BenchSystem.h"
#include "core/EDILogicalDB.h"
#include "tests/support/DataFormatFixture.h"

#include <string>

class CDatabase;

// A raw-data format of `fields` fields in records of `fieldsPerRecord` fields, each record also placing a
// shared structure OUTER that holds INNER twice, written in one transaction.
void WriteNestedRecordsFormat(CDatabase& db, const std::string& qualifier, const std::string& dictionary,
                              const std::string& format, int fields, int fieldsPerRecord);

class FormatBench {
public:
    // The format's members are records with fields of their own (DataFormatFixture::WriteRecordsFormat).
    FormatBench(const std::string& dictionary, const std::string& format,
                const DataFormatFixture::FormatSize& size);
    ~FormatBench();
    FormatBench(const FormatBench&) = delete;
    FormatBench& operator=(const FormatBench&) = delete;

    bool IsReady() const { return m_ready; }
    CEDILogicalDB& System() { return m_system; }
    // The statements sent since the last call.
    long TakeStatementCount();

private:
    BenchSystem m_bench;
    CEDILogicalDB m_system;
    long m_statements = 0;
    bool m_ready = false;
};
