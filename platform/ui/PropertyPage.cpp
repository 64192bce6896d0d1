/*
 * Gives property pages their default behaviour: data goes from the controls to the members when a
 * page is left, and back to the controls when it is shown again. The sheet creates the page
 * through CreatePage and then calls its handlers, directly or by notification.
 */
#include "platform/ui/PropertyPage.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/PropertySheet.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage(UINT templateId) : CDialog(templateId) {}

BOOL CPropertyPage::OnSetActive() {
    // The first activation follows OnInitDialog, which has just loaded the controls.
    if (m_firstSetActive)
        m_firstSetActive = false;
    else
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive() {
    return UpdateData(TRUE);
}

BOOL CPropertyPage::OnApply() {
    OnOK();
    return TRUE;
}

void CPropertyPage::SetModified(BOOL changed) {
    // The sheet is known only from CreatePage on; before that the call does nothing.
    if (m_sheet)
        m_sheet->OnPageModified(changed);
}

std::string CPropertyPage::GetTitle() const {
    const DialogTemplate* dialog = DialogTemplates::Find(m_nIDTemplate);
    return dialog && dialog->caption ? dialog->caption : "";
}

BOOL CPropertyPage::CreatePage(CPropertySheet* sheet) {
    m_sheet = sheet;
    m_pParentWnd = sheet;
    // Set before WM_INITDIALOG, so that a page created anew again skips the reload on its first
    // activation.
    m_firstSetActive = true;
    if (!CreateFromTemplate(sheet, true))
        return FALSE;
    SendMessage(WM_INITDIALOG);
    return TRUE;
}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    // The result is inverted: TRUE refuses to leave the page, 0 allows it. For activation below,
    // -1 refuses.
    if (header && header->code == PSN_KILLACTIVE) {
        *result = OnKillActive() ? 0 : TRUE;
        return TRUE;
    }
    if (header && header->code == PSN_SETACTIVE) {
        *result = OnSetActive() ? 0 : -1;
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}
