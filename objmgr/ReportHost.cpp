/*
 * Holds the installed host in one static pointer and wraps its report recordsets.
 */
#include "objmgr/ReportHost.h"

namespace {
IReportHost*& InstalledHost() {
    static IReportHost* host = nullptr;
    return host;
}
} // namespace

IReportHost* GetReportHost() {
    return InstalledHost();
}

void SetReportHost(IReportHost* host) {
    InstalledHost() = host;
}

// The set goes back to the host that opened it, even after another is installed.
StoredReportSet::StoredReportSet(int reportType, const std::string& reportName)
    : m_host(GetReportHost()), m_set(m_host ? m_host->OpenReportSet(reportType, reportName) : nullptr) {}

StoredReportSet::~StoredReportSet() {
    if (m_set != nullptr)
        m_host->CloseRecordset(m_set);
}
