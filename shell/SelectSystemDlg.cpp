/*
 * Offers a list of system names and leaves the chosen one in m_strSelectedSystem. Both Choose
 * methods prepare the candidates and the preselected name before DoModal; OnInitDialog then fills
 * the list and DoDataExchange reads the choice back.
 */
#include "shell/SelectSystemDlg.h"

#include "platform/base/Exceptions.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListBox.h"
#include "services/MessageLog.h"
#include "shell/ConfigAgent.h"
#include "shell/ShellDialogHost.h"

IMPLEMENT_DYNAMIC(CSelectSystemDlg, CDialog)

CSelectSystemDlg::CSelectSystemDlg(CWnd* parent) : CDialog(kTemplateId, parent) {}

void CSelectSystemDlg::DoDataExchange(CDataExchange* exchange) {
    DDX_LBString(exchange, kSystemList, m_strSelectedSystem);
}

BOOL CSelectSystemDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    try {
        auto* list = dynamic_cast<CListBox*>(GetDlgItem(kSystemList));
        // Caught below like a failure while filling: the dialog ends with IDABORT, which the
        // Choose methods return as FALSE.
        if (list == nullptr)
            throw CResourceException();
        for (const std::string& name : m_candidates)
            list->AddString(name);
        // ChooseTargetSystem leaves the current system out of the list, so when that is also the
        // preselected name the first entry is chosen instead. The selection is made here because
        // the base initialisation ran while the list was still empty.
        if (m_strSelectedSystem == m_strCurrentSystem)
            list->SetCurSel(0);
        else
            list->SelectString(-1, m_strSelectedSystem);
        CenterWindow();
    } catch (...) {
        CMessageLog::ReportOutOfMemory();
        EndDialog(IDABORT);
    }
    return TRUE;
}

BOOL CSelectSystemDlg::ChooseTargetSystem() {
    try {
        const ShellDialogHost& host = GetShellDialogHost();
        if (host.agent == nullptr)
            return FALSE;
        const std::vector<std::string>& systems = host.agent->GetSystemList();
        // With fewer than two systems there is no other one to export to.
        if (systems.size() < 2)
            return FALSE;
        if (systems.size() == 2) {
            // With systems A and B and A current, B is the one possible target, so no dialog
            // appears.
            m_strSelectedSystem = systems[0] == m_strCurrentSystem ? systems[1] : systems[0];
            return TRUE;
        }
        m_candidates.clear();
        for (const std::string& name : systems)
            if (name != m_strCurrentSystem)
                m_candidates.push_back(name);
        if (host.mainFrame == nullptr || !host.mainFrame->GetSelectedProject(m_strSelectedSystem))
            return FALSE;
        return DoModal() == IDOK;
    } catch (...) {
        CMessageLog::ReportOutOfMemory();
        return FALSE;
    }
}

BOOL CSelectSystemDlg::ChooseInstalledSystem() {
    try {
        const ShellDialogHost& host = GetShellDialogHost();
        if (host.agent == nullptr)
            return FALSE;
        m_candidates = host.agent->GetSystemList();
        // Names left from an earlier use must not affect this one. With no main frame both stay
        // empty and therefore equal, and OnInitDialog selects the first entry.
        m_strCurrentSystem.clear();
        m_strSelectedSystem.clear();
        if (host.mainFrame != nullptr)
            host.mainFrame->GetSelectedProject(m_strSelectedSystem);
    } catch (...) {
        CMessageLog::ReportOutOfMemory();
        return FALSE;
    }
    return DoModal() == IDOK;
}
