// CLinkReportConnection: a system's open database link lent to the report engine for one run. The engine
// reads through the link's own connection; each statement is noted with the link's statements and runs
// with the connection unable to write.
#pragma once

#include "platform/report/ReportEngine.h"

class CEDIDatabase;

class CLinkReportConnection : public IReportConnection {
public:
    CLinkReportConnection(CEDIDatabase& link, std::string dataSource)
        : m_link(link), m_dataSource(std::move(dataSource)) {}

    std::string GetDataSourceName() const override { return m_dataSource; }
    HDBC GetHandle() const override;
    void RunReadOnly(const std::string& statement, const std::function<void()>& execute) override;

private:
    CEDIDatabase& m_link;
    std::string m_dataSource;
};
