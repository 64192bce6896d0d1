/*
 * Lets the user pick an export layout from the buttons in kFileFormatChoices. The constructor
 * routes each button to Choose, which looks up its row and stores that row's layout and shows its
 * explanation. OnInitDialog starts with the first row chosen.
 */
#include "exchange/SelectFileFormatDlg.h"

#include "exchange/FileFormatChoiceTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/WinApp.h"

IMPLEMENT_DYNAMIC(CSelectFileFormatDlg, CDialog)

CSelectFileFormatDlg::CSelectFileFormatDlg() : CDialog(kTemplateId, nullptr) {
    for (const FileFormatChoice& choice : kFileFormatChoices)
        MapCommand(choice.button, [this, button = choice.button] { Choose(button); });
}

BOOL CSelectFileFormatDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const UINT first = kFileFormatChoices[0].button;
    if (auto* button = dynamic_cast<CButton*>(GetDlgItem(int(first))))
        button->SetCheck(1);
    // SetCheck sends no click command, so the layout and explanation are set here.
    Choose(first);
    const CWinApp* app = AfxGetApp();
    CenterWindow(app ? app->m_pMainWnd : nullptr);
    return TRUE;
}

void CSelectFileFormatDlg::Choose(UINT button) {
    for (const FileFormatChoice& choice : kFileFormatChoices) {
        if (choice.button == button) {
            m_nLayout = choice.layout;
            SetDlgItemText(kExplanation, choice.explanation);
        }
    }
}

void CSelectFileFormatDlg::OnCancel() {
    // Clears the layout that OnInitDialog or a click has already stored.
    m_nLayout = 0;
    CDialog::OnCancel();
}
