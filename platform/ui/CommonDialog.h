// CCommonDialog: base of the platform's own dialogs (colour, file). They run modally like any dialog and
// take their scripts from DialogScripts.h under their fixed script ids.
#pragma once

#include "platform/ui/ModalLoop.h"
#include "platform/ui/Wnd.h"

class CCommonDialog : public CWnd {
    DECLARE_DYNAMIC(CCommonDialog)

public:
    explicit CCommonDialog(CWnd* parent) : m_pParentWnd(parent) {}

    // IDOK or IDCANCEL.
    virtual INT_PTR DoModal();
    // For scripts: ends the run as the user's OK or Cancel would.
    void EndDialog(int result) { EndModal(*this, m_modal, result); }

protected:
    // Shows the platform dialog; TRUE when the user chose OK (the subclass takes the choice).
    virtual BOOL RunPlatformDialog() = 0;
    virtual UINT GetScriptId() const = 0;

    CWnd* m_pParentWnd;

private:
    ModalState m_modal;
};
