/*
 * Asks how imported usages or map rules that collide with active ones are settled. Each radio
 * button is tied to one row of the option table, and choosing it stores that row's option and
 * shows its explanation.
 */
#include "exchange/ImportUsagesOptionsDlg.h"

#include "platform/ui/Button.h"
#include "platform/ui/WinApp.h"

IMPLEMENT_DYNAMIC(CImportUsagesOptionsDlg, CDialog)

CImportUsagesOptionsDlg::CImportUsagesOptionsDlg() : CDialog(kTemplateId, nullptr) {
    // The captured reference points at the table row itself, which outlives the dialog, not at a
    // loop copy.
    for (const ImportUsageOptionChoice& choice : kImportUsageOptionChoices)
        MapCommand(choice.button, [this, &choice] { Choose(choice); });
}

BOOL CImportUsagesOptionsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (const ImportUsageOptionChoice& choice : kImportUsageOptionChoices)
        SetDlgItemText(choice.button, TextOf(choice).label);
    const ImportUsageOptionChoice& first = kImportUsageOptionChoices[0];
    if (auto* button = dynamic_cast<CButton*>(GetDlgItem(first.button)))
        button->SetCheck(BST_CHECKED);
    // Checking a button by code sends no click, so the option and explanation are set here.
    Choose(first);
    SetWindowText(m_strTitle);
    const CWinApp* app = AfxGetApp();
    CenterWindow(app != nullptr ? app->m_pMainWnd : nullptr);
    return TRUE;
}

void CImportUsagesOptionsDlg::Choose(const ImportUsageOptionChoice& choice) {
    m_option = choice.option;
    SetDlgItemText(kExplanation, TextOf(choice).explanation);
}
