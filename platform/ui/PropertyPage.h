// CPropertyPage: one page of a property sheet, a child dialog built from its template. The sheet asks it
// before it leaves (OnKillActive saves and validates its data) and tells it when it becomes active; in a
// wizard it decides where Back and Next go (0: the neighbouring page, -1: stay, else a page's template id).
#pragma once

#include "platform/ui/Dialog.h"

class CPropertySheet;

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)

public:
    explicit CPropertyPage(UINT templateId);

    virtual BOOL OnSetActive();
    virtual BOOL OnKillActive();
    virtual LRESULT OnWizardBack() { return 0; }
    virtual LRESULT OnWizardNext() { return 0; }
    virtual BOOL OnWizardFinish() { return TRUE; }
    virtual BOOL OnApply();
    virtual BOOL OnQueryCancel() { return TRUE; }
    virtual void OnReset() {}
    // The data is already saved when the page was left; OK and Cancel end nothing on a page.
    void OnOK() override {}
    void OnCancel() override {}
    void SetModified(BOOL changed = TRUE);

    CPropertySheet* GetSheet() const { return m_sheet; }
    // The tab title: the template's caption.
    std::string GetTitle() const;
    // Creates the page's window inside the sheet and initialises it (the sheet calls this once).
    BOOL CreatePage(CPropertySheet* sheet);

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    CPropertySheet* m_sheet = nullptr;
    bool m_firstSetActive = true;
};
