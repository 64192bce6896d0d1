/*
 * Makes Back retrace the user's path through a wizard with branches. Next leaves the page's dialog
 * id in the sheet, and the page activated after it takes that id as its Back target and clears it.
 */
#include "editor/EDIWizardPage.h"

#include "editor/EDIWizard.h"

IMPLEMENT_DYNAMIC(CEDIWizardPage, CPropertyPage)

CEDIWizardPage::CEDIWizardPage(UINT dialogId) : CPropertyPage(dialogId), m_nTemplateId(int(dialogId)) {}

BOOL CEDIWizardPage::OnSetActive() {
    if (!CPropertyPage::OnSetActive())
        return FALSE;
    SetWindowContextHelpId(DWORD(m_nTemplateId));
    if (auto* wizard = dynamic_cast<CEDIWizard*>(GetSheet())) {
        const int comingFrom = wizard->GetComingFrom();
        wizard->SetComingFrom(0);
        // A page reached without Next finds 0 and keeps its earlier target.
        if (comingFrom != 0)
            m_nBackPage = comingFrom;
    }
    return TRUE;
}

LRESULT CEDIWizardPage::OnWizardBack() {
    return m_nBackPage;
}

LRESULT CEDIWizardPage::OnWizardNext() {
    if (auto* wizard = dynamic_cast<CEDIWizard*>(GetSheet()))
        wizard->SetComingFrom(m_nTemplateId);
    return 0;
}

BOOL CEDIWizardPage::HasControlHelp(int controlId) const {
    return controlId != 0xFFFF && controlId != -1;
}
