/*
 * Forwards recordset and configuration database requests to the agent and keeps one state of its
 * own: a map from a query's address to the loading flag of its window. WatchLoadingFlag has to
 * precede a run for that flag to stop it.
 */
#include "shell/AppQueryServices.h"

#include "shell/ConfigAgent.h"

CAppQueryServices::CAppQueryServices(CConfigAgent& agent, PromptDialog promptDialog)
    : m_agent(agent), m_promptDialog(std::move(promptDialog)) {}

CEDIObSet* CAppQueryServices::OpenQuerySet(int queryType, const std::string& queryName) {
    return m_agent.OpenQuerySet(queryType, queryName);
}

void CAppQueryServices::CloseRecordset(CEDIObSet* set) {
    m_agent.CloseRecordset(set);
}

CEDILogicalDB* CAppQueryServices::GetConfigDB() {
    return m_agent.GetConfigDB();
}

BOOL CAppQueryServices::AskPromptValues(const CQuery& query, const std::vector<std::string>& prompts,
                                        const std::vector<int>& types, std::vector<std::string>& answers) {
    // Calling an empty std::function would throw, so a missing dialog counts as a cancelled one.
    return m_promptDialog ? m_promptDialog(query, prompts, types, answers) : FALSE;
}

BOOL CAppQueryServices::IsFrameLoading(const CQuery& query) {
    const auto watched = m_loadingFlags.find(&query);
    // A query nobody watches has no window that could stop it and goes on.
    if (watched == m_loadingFlags.end())
        return TRUE;
    // Locking keeps the flag alive while it is read; if its owner is gone the pointer is null and
    // the answer is FALSE.
    const std::shared_ptr<const int> flag = watched->second.lock();
    return flag && *flag != 0 ? TRUE : FALSE;
}

void CAppQueryServices::WatchLoadingFlag(const CQuery& query, std::weak_ptr<const int> loadingFlag) {
    m_loadingFlags[&query] = std::move(loadingFlag);
}

void CAppQueryServices::StopWatching(const CQuery& query) {
    // The key is an address: an entry left behind could be taken for that of a later query at the
    // same place.
    m_loadingFlags.erase(&query);
}
