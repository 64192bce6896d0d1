// CSelectSystemDlg: "Select a System", one system out of the caller's candidates; ChooseTargetSystem
// decides the target of an export to another system, asking only when the choice is not obvious, and
// ChooseInstalledSystem the system an import goes to.
#pragma once

#include "platform/ui/Dialog.h"

#include <string>
#include <vector>

class CSelectSystemDlg : public CDialog {
    DECLARE_DYNAMIC(CSelectSystemDlg)

public:
    static constexpr UINT kTemplateId = 288;
    static constexpr int kSystemList = 1009;

    explicit CSelectSystemDlg(CWnd* parent = nullptr);

    // TRUE with the target in m_strSelectedSystem; the caller sets m_strCurrentSystem first.
    BOOL ChooseTargetSystem();
    // Every installed system, the main frame's selected one preselected; TRUE with the choice in
    // m_strSelectedSystem, FALSE on Cancel.
    BOOL ChooseInstalledSystem();

    BOOL OnInitDialog() override;

    std::string m_strSelectedSystem;
    std::string m_strCurrentSystem;
    std::vector<std::string> m_candidates;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
};
