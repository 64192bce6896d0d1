// IReportHost: what stored reports and their dialogs need of the application object: its report manager,
// the configuration agent's recordsets on TReport and TListDoc and its configuration database, and the
// system selected in the main frame. The application installs its implementation; tests install their own.
#pragma once

#include <string>

class CEDILogicalDB;
class CEDIObSet;
class CReportManager;

class IReportHost {
public:
    virtual ~IReportHost() = default;
    // The application's report manager; nullptr before start-up made it.
    virtual CReportManager* GetReportManager() = 0;
    // CConfigAgent::OpenReportSet (an empty name selects every report of the type) and OpenListDocSet; hand
    // each back with CloseRecordset.
    virtual CEDIObSet* OpenReportSet(int reportType, const std::string& reportName) = 0;
    virtual CEDIObSet* OpenListDocSet(const std::string& documentName) = 0;
    virtual void CloseRecordset(CEDIObSet* set) = 0;
    virtual CEDILogicalDB* GetConfigDB() = 0;
    // CEDIApp::OpenSystem of the system selected in the main frame; nullptr after its message.
    virtual CEDILogicalDB* OpenSelectedSystem() = 0;
};

// nullptr until the program installs its host: no stored report can be read or run.
IReportHost* GetReportHost();
void SetReportHost(IReportHost* host);

// A TReport recordset of a type and name, opened through the host and handed back however the scope is
// left.
class StoredReportSet {
public:
    StoredReportSet(int reportType, const std::string& reportName);
    ~StoredReportSet();
    StoredReportSet(const StoredReportSet&) = delete;
    StoredReportSet& operator=(const StoredReportSet&) = delete;

    // nullptr when no set could be opened.
    CEDIObSet* Get() const { return m_set; }

private:
    IReportHost* m_host;
    CEDIObSet* m_set;
};
