// The message service's store on the real configuration database: TMsgLog rows through the configuration
// agent's recordset, the purge of the user's old rows on the configuration tables' link, and the service's
// registration in the application state.
#pragma once

#include "services/MessageLogStore.h"

class CAppState;
class CConfigAgent;
class CEDIObSet;

class CConfigMessageLogStore : public IMessageLogStore {
public:
    CConfigMessageLogStore(CConfigAgent& agent, CAppState& appState) : m_agent(agent), m_appState(appState) {}
    ~CConfigMessageLogStore() override;

    bool OpenLogSet() override;
    void CloseLogSet() override;
    bool AppendLogRow(const MessageLogRow& row) override;
    void ExecutePurge(std::string_view sql, const std::string& userId, LONG cutoff) override;
    std::string GetUserId() const override;
    bool HasConfigSystem() const override;
    bool IsConfigSystemDefined() const override;
    bool RegisterService(CMessageLog& log) override;

private:
    CConfigAgent& m_agent;
    CAppState& m_appState;
    CEDIObSet* m_pLogSet = nullptr;
};
