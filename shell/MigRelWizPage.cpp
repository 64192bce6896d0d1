/*
 * Gives the migration pages their common steps: setting the buttons on activation, reaching the
 * wizard, and taking the data before leaving.
 */
#include "shell/MigRelWizPage.h"

#include "platform/ui/PropertySheet.h"
#include "shell/MigRelWizard.h"

BOOL CMigRelWizPage::OnSetActive() {
    if (!CEDIWizardPage::OnSetActive())
        return FALSE;
    GetSheet()->SetWizardButtons(m_dwButtons);
    return TRUE;
}

CMigRelWizard& CMigRelWizPage::Wizard() const {
    // The cast relies on these pages being added only to a CMigRelWizard.
    return *static_cast<CMigRelWizard*>(GetSheet());
}

LRESULT CMigRelWizPage::LeaveFor(LRESULT next) {
    CEDIWizardPage::OnWizardNext();
    return UpdateData(TRUE) ? next : -1;
}
