// The Copy Object (125) and Rename Object (126) dialogs: one edit per key field of the object, pre-filled
// with the current key, of which only the identifier fields can be changed. OK closes only when the new
// key differs from the old one and no object is stored under it; the typed key goes straight into the row
// that the object's copy or rename operation prepared.
#pragma once

#include "editor/CtlBoundEdit.h"
#include "platform/ui/Dialog.h"

#include <array>

class CEDIObManager;
class CEDIObject;
class CEDIObRow;

class CObjectNameDlg : public CDialog {
public:
    // The answer when the dialog could not be set up (no key fields, more than six, an exception).
    static constexpr int kNotShown = 3;
    static constexpr std::size_t kMaxKeyFields = 6;

    BOOL OnInitDialog() override;
    void OnOK() override;

    CEDIObManager* m_pDocument = nullptr; // not owned
    CEDIObject* m_pObject = nullptr;      // not owned
    CEDIObRow* m_pRow = nullptr;          // not owned

protected:
    CObjectNameDlg(UINT templateId, UINT unchangedMessage);
    // Runs the dialog for the object's row: 1 (OK), 2 (Cancel) or 3 (not shown).
    int Run(CEDIObject& object, CEDIObRow& row);
    // The object's check that no object is stored under the new key: 2 when the key is free.
    virtual int LookUpNewKey() = 0;

private:
    BOOL ShowKeyFields();
    void FitHeight(int shownRows);
    BOOL IsKeyUnchanged() const;

    UINT m_nUnchangedMessage;
    std::array<CCtlBoundEdit, kMaxKeyFields> m_keyEdits;
};

class CCopyObjectDlg : public CObjectNameDlg {
public:
    static constexpr UINT kTemplateId = 125;
    CCopyObjectDlg();
    static int Ask(CEDIObject& object, CEDIObRow& row);

protected:
    int LookUpNewKey() override;
};

class CRenameObjectDlg : public CObjectNameDlg {
public:
    static constexpr UINT kTemplateId = 126;
    CRenameObjectDlg();
    static int Ask(CEDIObject& object, CEDIObRow& row);

protected:
    int LookUpNewKey() override;
};
