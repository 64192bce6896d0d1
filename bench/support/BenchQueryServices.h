// The query services of the list benchmarks: the configuration is the benchmark system itself, no query
// prompts, and the window's loading flag is always on, so a run stops only when its rows are all fetched.
#pragma once

#include "objmgr/QueryServices.h"

#include <string>
#include <vector>

class BenchQueryServices : public IQueryServices {
public:
    explicit BenchQueryServices(CEDILogicalDB* config) : m_config(config) { SetQueryServices(this); }
    ~BenchQueryServices() override { SetQueryServices(nullptr); }
    BenchQueryServices(const BenchQueryServices&) = delete;
    BenchQueryServices& operator=(const BenchQueryServices&) = delete;

    CEDIObSet* OpenQuerySet(int, const std::string&) override { return nullptr; }
    void CloseRecordset(CEDIObSet*) override {}
    CEDILogicalDB* GetConfigDB() override { return m_config; }
    BOOL AskPromptValues(const CQuery&, const std::vector<std::string>&, const std::vector<int>&,
                         std::vector<std::string>&) override {
        return FALSE;
    }
    BOOL IsFrameLoading(const CQuery&) override { return TRUE; }

private:
    CEDILogicalDB* m_config;
};
