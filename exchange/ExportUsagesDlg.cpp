#include "exchange/ExportUsagesDlg.h"

#include "objmgr/Query.h"
#include "platform/ui/WinApp.h"
#include "services/RetryLoop.h"

IMPLEMENT_DYNAMIC(CExportUsagesDlg, CDialog)

namespace {
constexpr const char* kModule = "Expusgdl";
constexpr int kRuleUsage = 222;
} // namespace

CExportUsagesDlg::CExportUsagesDlg() : CDialog(kTemplateId, nullptr) {}

void CExportUsagesDlg::SetQuery(CEDILogicalDB* system, CQuery* query, const std::string& keyText,
                                int keyIndex, const std::string& title) {
    m_pSystem = system;
    m_pQuery = query;
    m_strKeyText = keyText;
    m_nKeyIndex = keyIndex;
    m_strTitle = title;
}

BOOL CExportUsagesDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!m_grid.SubclassDlgItem(kGrid, this)) {
        EndDialog(kListFailed);
        return TRUE;
    }
    m_grid.Initialize();
    if (const int answer = FillList(); answer != 0) {
        EndDialog(answer);
        return TRUE;
    }
    const CWinApp* app = AfxGetApp();
    CenterWindow(app != nullptr ? app->m_pMainWnd : nullptr);
    SetWindowText(m_strTitle);
    return TRUE;
}

int CExportUsagesDlg::FillList() {
    if (m_pQuery == nullptr || !m_pQuery->Load() || !m_pQuery->GetFilterValue(0, m_strKeyText))
        return kListFailed;
    if (m_nKeyIndex != -1 && !RestrictToPartner())
        return kListFailed;
    if (!m_pQuery->Execute(m_pSystem, &m_grid, TRUE))
        return kListFailed;
    if (m_pQuery->GetRowCount() == 0)
        return kNoUsages;
    m_grid.LoadSection(m_pQuery);
    return 0;
}

// The key is bound to both markers, never written into the statement: a partner named O'BRIEN lists its
// own usages, and a name that reads like SQL lists nothing.
BOOL CExportUsagesDlg::RestrictToPartner() {
    const bool rules = m_pQuery->GetObjectType() == kRuleUsage;
    try {
        m_pQuery->SetBoundWhere(rules ? "RECVTPID = ? OR SENDTPID = ?" : "TPNICKNM = ? OR APPLTPID = ?",
                                {m_strKeyText, m_strKeyText});
        return TRUE;
    } catch (...) {
        // Without the condition the stored one still restricts the list to the key.
        return ReportCurrentException(kModule, __LINE__) == IDRETRY;
    }
}

void CExportUsagesDlg::OnOK() {
    m_selectedRows.clear();
    m_grid.GetSelectedRows(m_selectedRows);
    CDialog::OnOK();
}
