// CMigRelWizPage: base of the release-migration wizard's pages: the buttons it offers on activation and the
// wizard whose answers it reads.
#pragma once

#include "editor/EDIWizardPage.h"

class CMigRelWizard;

class CMigRelWizPage : public CEDIWizardPage {
public:
    CMigRelWizPage(UINT dialogId, DWORD buttons) : CEDIWizardPage(dialogId), m_dwButtons(buttons) {}

    BOOL OnSetActive() override;

protected:
    CMigRelWizard& Wizard() const;
    // Tells the wizard this page is the one the user comes from and takes the page's data: the page to go
    // to, or -1 (stay) when the data cannot be taken.
    LRESULT LeaveFor(LRESULT next);

    DWORD m_dwButtons;
};
