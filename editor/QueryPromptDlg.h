// CQueryPromptDlg: "Specify Filter Values", where a running query asks the values of its prompted filter
// conditions: one grid row per prompt, the prompt in its row header and the value typed beside it. Each
// answer becomes an SQL literal of its column's type; an answer left empty drops its condition.
#pragma once

#include "platform/ui/Dialog.h"

#include <memory>
#include <string>
#include <vector>

class CGXBrowserWnd;
class CQuery;

class CQueryPromptDlg : public CDialog {
    DECLARE_DYNAMIC(CQueryPromptDlg)

public:
    static constexpr UINT kTemplateId = 268;
    enum Control { kQueryName = 1083, kQueryType = 1080, kGrid = 1030 };
    // An answer is at most this many characters.
    static constexpr int kMaxAnswer = 60;

    explicit CQueryPromptDlg(CWnd* parent = nullptr);
    ~CQueryPromptDlg() override;

    // The prompt dialog of the query services: runs the dialog on the query's prompts and their value
    // types. After OK, answers holds one SQL literal per prompt (empty for an empty answer); FALSE after
    // Cancel.
    static BOOL Ask(const CQuery& query, const std::vector<std::string>& prompts,
                    const std::vector<int>& types, std::vector<std::string>& answers);

    BOOL OnInitDialog() override;
    void OnOK() override;
    CGXBrowserWnd& GetGrid() { return *m_grid; }

    // Set by the caller before the dialog runs (the query for its name and type name); the answers after OK.
    const CQuery* m_pQuery = nullptr;
    std::vector<std::string> m_prompts;
    std::vector<int> m_types;
    std::vector<std::string> m_answers;

private:
    std::unique_ptr<CGXBrowserWnd> m_grid;
};
