// CMapCreatePage: base of the Create a Map wizard's pages: the wizard they edit the new map through, the
// title and buttons each shows when it becomes active, and the move to the page that follows.
#pragma once

#include "editor/EDIWizardPage.h"

class CMapCreateWizard;

class CMapCreatePage : public CEDIWizardPage {
    DECLARE_DYNAMIC(CMapCreatePage)

public:
    CMapCreatePage(UINT dialogId, const char* title) : CEDIWizardPage(dialogId), m_title(title) {}

protected:
    CMapCreateWizard& Wizard() const;
    // The base activation, then the page's title and the buttons (PSWIZB_*); FALSE when the base refused.
    BOOL Activate(DWORD buttons);
    void SetButtons(DWORD buttons) const;
    // Records this page as the Back target of the next one and moves there.
    LRESULT MoveTo(UINT dialogId);
    // Reports a message of the string table; the page stays.
    LRESULT Stay(UINT message) const;
    void FocusControl(int controlId);

private:
    const char* m_title;
};
