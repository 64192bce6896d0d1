/*
 * Lets the user pick a system and a functional area to browse. OnInitDialog has FillLists load
 * both lists from the shell's agent and preselect the main frame's system, and DoDataExchange ties
 * the controls to the public members that hold the choice.
 */
#include "shell/OpenBrowserDlg.h"

#include "platform/base/Exceptions.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListBox.h"
#include "services/MessageLog.h"
#include "shell/ConfigAgent.h"
#include "shell/ShellDialogHost.h"

IMPLEMENT_DYNAMIC(COpenBrowserDlg, CDialog)

COpenBrowserDlg::COpenBrowserDlg(CWnd* parent) : CDialog(kTemplateId, parent) {
    // A double click on a functional area chooses it.
    MapCommand(
        kAreaList, [this] { OnOK(); }, LBN_DBLCLK);
}

void COpenBrowserDlg::DoDataExchange(CDataExchange* exchange) {
    DDX_LBString(exchange, kSystemList, m_strSystemName);
    DDX_LBString(exchange, kAreaList, m_strFunctionalArea);
    DDX_Check(exchange, kOpenAsTree, m_bOpenAsTree);
}

BOOL COpenBrowserDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    BOOL ready = FALSE;
    try {
        ready = FillLists();
        CenterWindow();
    } catch (...) {
        ready = FALSE;
    }
    // An exception and a FALSE from FillLists end alike: the failure is reported and the dialog
    // closes with IDABORT, which differs from the results of OK and Cancel.
    if (!ready) {
        CMessageLog::ReportOutOfMemory();
        EndDialog(IDABORT);
    }
    return TRUE;
}

BOOL COpenBrowserDlg::FillLists() {
    const ShellDialogHost& host = GetShellDialogHost();
    auto* systems = dynamic_cast<CListBox*>(GetDlgItem(kSystemList));
    auto* areas = dynamic_cast<CListBox*>(GetDlgItem(kAreaList));
    // dynamic_cast also gives null for a control of another class, so this covers both a missing
    // and an unexpected control.
    if (host.agent == nullptr || systems == nullptr || areas == nullptr)
        throw CResourceException();
    for (const std::string& name : host.agent->GetSystemList())
        systems->AddString(name);
    // The selected system's name is received in m_strSystemName, which then picks the line in the
    // system list.
    if (host.mainFrame == nullptr || !host.mainFrame->GetSelectedProject(m_strSystemName))
        return FALSE;
    systems->SelectString(-1, m_strSystemName);
    // Ends as the index of the area added last, which is preselected. Without areas it stays -1,
    // which means no selection.
    int last = -1;
    for (const std::string& area : host.agent->GetFunctionalAreaList())
        last = areas->AddString(area);
    areas->SetCurSel(last);
    return TRUE;
}
