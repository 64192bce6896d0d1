// CAppQueryServices: the query services of the running program. Stored queries are read and written
// through the configuration agent's TQuery recordsets, client configuration types run on its configuration
// database, prompted values are asked through the prompt dialog the application hands in, and a run with a
// grid stops once the loading flag of the window it fills is cleared ("Stop Loading") or that window is
// gone.
#pragma once

#include "objmgr/QueryServices.h"

#include <functional>
#include <memory>
#include <unordered_map>

class CConfigAgent;

class CAppQueryServices : public IQueryServices {
public:
    // Runs the prompt dialog on the query; the signature of IQueryServices::AskPromptValues.
    using PromptDialog = std::function<BOOL(const CQuery&, const std::vector<std::string>&,
                                            const std::vector<int>&, std::vector<std::string>&)>;

    // Without a prompt dialog every prompt is cancelled.
    CAppQueryServices(CConfigAgent& agent, PromptDialog promptDialog);
    // The program's start-up hands in the prompt dialog, which stands on controls of a layer above.
    void SetPromptDialog(PromptDialog promptDialog) { m_promptDialog = std::move(promptDialog); }

    CEDIObSet* OpenQuerySet(int queryType, const std::string& queryName) override;
    void CloseRecordset(CEDIObSet* set) override;
    CEDILogicalDB* GetConfigDB() override;
    BOOL AskPromptValues(const CQuery& query, const std::vector<std::string>& prompts,
                         const std::vector<int>& types, std::vector<std::string>& answers) override;
    BOOL IsFrameLoading(const CQuery& query) override;

    // The list view, around a run with a grid: the loading flag of the window the rows go to. The window
    // owns the flag; once it is gone the run stops.
    void WatchLoadingFlag(const CQuery& query, std::weak_ptr<const int> loadingFlag);
    void StopWatching(const CQuery& query);

private:
    CConfigAgent& m_agent;
    PromptDialog m_promptDialog;
    std::unordered_map<const CQuery*, std::weak_ptr<const int>> m_loadingFlags;
};
