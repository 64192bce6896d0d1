/*
 * Shows the given text and ends with the pressed button's control id as its result: 2107 for
 * Finish, 3 for Replace.
 */
#include "exchange/MigRelDlgPartialExport.h"

#include "platform/ui/WinApp.h"

IMPLEMENT_DYNAMIC(CMigRelDlgPartialExport, CDialog)

CMigRelDlgPartialExport::CMigRelDlgPartialExport(std::string text)
    : CDialog(kTemplateId, nullptr), m_strText(std::move(text)) {
    // The id is captured by value because the handler runs long after the loop variable is gone.
    for (const UINT button : {UINT(kFinish), UINT(kReplace)})
        MapCommand(button, [this, button] {
            UpdateData(TRUE);
            EndDialog(int(button));
        });
}

BOOL CMigRelDlgPartialExport::OnInitDialog() {
    CDialog::OnInitDialog();
    SetDlgItemText(kText, m_strText);
    const CWinApp* app = AfxGetApp();
    CenterWindow(app ? app->m_pMainWnd : nullptr);
    return TRUE;
}
