// What the query engine needs of the shell: the configuration agent's recordsets on TQuery and its
// configuration database, the prompt dialog that asks the values of prompted conditions, and the loading
// flag of the frame a list view registered the query with. The application installs its implementation;
// tests install their own.
#pragma once

#include "platform/base/Types.h"

#include <string>
#include <vector>

class CEDILogicalDB;
class CEDIObSet;
class CQuery;

class IQueryServices {
public:
    virtual ~IQueryServices() = default;
    // CConfigAgent::OpenQuerySet (an empty name selects every query of the type) and CloseRecordset.
    virtual CEDIObSet* OpenQuerySet(int queryType, const std::string& queryName) = 0;
    virtual void CloseRecordset(CEDIObSet* set) = 0;
    // CConfigAgent::GetConfigDB.
    virtual CEDILogicalDB* GetConfigDB() = 0;
    // CQueryPromptDlg run modally on the query: one answer per prompt (an SQL literal of the type, or
    // empty when left empty); FALSE when cancelled, after its own reports.
    virtual BOOL AskPromptValues(const CQuery& query, const std::vector<std::string>& prompts,
                                 const std::vector<int>& types, std::vector<std::string>& answers) = 0;
    // The loading flag of the frame the query is registered with in the application state; TRUE when it
    // is registered with none.
    virtual BOOL IsFrameLoading(const CQuery& query) = 0;
};

// nullptr (the default): no stored query can be read or written and prompts are cancelled.
void SetQueryServices(IQueryServices* services);
IQueryServices* GetQueryServices();
