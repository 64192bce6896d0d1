// What the generator runtime's tests share: a message sink that records the reports, and a service
// environment prepared with InitCbs.
#pragma once

#include "compile/generator/HostMemory.h"
#include "compile/generator/MessageServiceSink.h"
#include "compile/generator/ServiceEnvironment.h"

#include <string>
#include <vector>

namespace csgen::test {

struct Report {
    std::string source;
    int line;
    UINT messageId;
    std::vector<MessageArgument> arguments;
};

class RecordingSink : public IMessageServiceSink {
public:
    RecordingSink() { SetMessageServiceSink(this); }
    ~RecordingSink() override { SetMessageServiceSink(nullptr); }
    void ReportMessage(std::string_view source, int line, UINT messageId,
                       std::span<const MessageArgument> arguments) override {
        reports.push_back({std::string(source), line, messageId, {arguments.begin(), arguments.end()}});
    }
    std::vector<Report> reports;
};

// Makes every memory request fail from the n-th on (counting from 1) while it lives.
class FailMemoryFrom {
public:
    explicit FailMemoryFrom(int n) {
        SetAllocationGate([this, n](std::int32_t) { return ++m_requests < n; });
    }
    ~FailMemoryFrom() { SetAllocationGate({}); }

private:
    int m_requests = 0;
};

struct Environment {
    Environment(CDataFormatRecordHandler* dataFormatLoader = nullptr, CMapRecordHandler* mapLoader = nullptr,
                CStandardRecordHandler* standardLoader = nullptr, CCtrlString* writer = nullptr,
                CHostMsgLog* log = nullptr) {
        InitCbs(env, table, dataFormatLoader, mapLoader, standardLoader, writer, log);
    }
    Environment(const Environment&) = delete; // the environment points at its own table
    Environment& operator=(const Environment&) = delete;
    ServiceEnvironment env;
    ServiceTable table;
};

} // namespace csgen::test
