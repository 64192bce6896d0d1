// CCtlButton: the program's button, check box and radio button control. It takes over a dialog item and
// remembers its enable state in the window property "ENABLE".
#pragma once

#include "platform/ui/Button.h"

class CCtlButton : public CButton {
    DECLARE_DYNAMIC(CCtlButton)

public:
    static constexpr UINT kNoSuchControl = 15100;
    static constexpr UINT kSubclassFailed = 15101;
    static constexpr UINT kPropertyFailed = 15103;

    // Keeps owner, id and style flags and subclasses the owner's dialog item; FALSE after reporting 15100
    // (no such control) or 15101 (subclassing failed).
    BOOL Attach(UINT controlId, CWnd* owner, DWORD styleFlags);
    // Sets "ENABLE" to the flag and enables or disables the button; FALSE after reporting 15103.
    BOOL Enable(BOOL enable);

    CWnd* GetOwner() const { return m_pOwner; }
    UINT GetControlId() const { return m_nControlId; }
    DWORD GetStyleFlags() const { return m_dwStyleFlags; }

private:
    CWnd* m_pOwner = nullptr;
    UINT m_nControlId = 0;
    DWORD m_dwStyleFlags = 0;
};
