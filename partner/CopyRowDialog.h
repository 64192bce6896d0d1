// What the partner copy dialogs share: each edits the copy's row of an object in place, and one whose
// controls cannot be set up ends at once, which its caller hears as IDABORT.
#pragma once

#include "platform/ui/Dialog.h"

class CEDIObManager;
class CEDIObject;
class CEDIObRow;

class CCopyRowDialog : public CDialog {
public:
    BOOL OnInitDialog() override;

protected:
    explicit CCopyRowDialog(UINT templateId);
    // Runs the dialog for the copy's row: IDOK, IDCANCEL or IDABORT.
    int Run(CEDIObject& object, CEDIObRow& row);
    virtual BOOL AttachControls() = 0;

    CEDIObManager* m_pDocument = nullptr; // not owned
    CEDIObject* m_pObject = nullptr;      // not owned
    CEDIObRow* m_pRow = nullptr;          // not owned
};
