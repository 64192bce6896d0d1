// CEDIWizardPage: base of the wizards' pages. Its help context is its dialog id, and Back goes to the page
// from which the user came to it with Next.
#pragma once

#include "platform/ui/PropertyPage.h"

class CEDIWizardPage : public CPropertyPage {
    DECLARE_DYNAMIC(CEDIWizardPage)

public:
    explicit CEDIWizardPage(UINT dialogId);

    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    LRESULT OnWizardNext() override;
    // FALSE for static texts (0xFFFF or -1).
    virtual BOOL HasControlHelp(int controlId) const;

    int GetBackPage() const { return m_nBackPage; }

private:
    int m_nBackPage = 0;
    int m_nTemplateId;
};
