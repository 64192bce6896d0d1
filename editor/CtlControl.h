// CCtlControl<Base>: what every control of the program's family adds to the layer's control: the owner that
// receives its notifications, its id and style flags, taking over a dialog item, and a uniform read-only
// and enabled state. The enabled state is kept in the window property "ENABLE", so every handler of the
// window sees it.
#pragma once

#include "platform/base/Types.h"
#include "platform/ui/Wnd.h"

inline constexpr const char* kCtlEnableProperty = "ENABLE";
inline constexpr const char* kCtlReadOnlyProperty = "READONLY";
inline constexpr UINT kCtlNoSuchControl = 15100;
inline constexpr UINT kCtlSubclassFailed = 15101;
inline constexpr UINT kCtlFillFailed = 15102;
inline constexpr UINT kCtlPropertyFailed = 15103;

// Subclasses the owner's dialog item; reports `missingMessage` when the owner has no such item and 15101
// when it cannot be subclassed.
BOOL CtlSubclass(CWnd& control, UINT controlId, CWnd* owner, UINT missingMessage);
// Sets a window property to the flag; FALSE after reporting 15103 with the control id.
BOOL CtlSetProperty(CWnd& control, const char* name, BOOL value, UINT controlId);
// Reports one of the family's messages that name the control id.
void CtlReport(int line, UINT message, UINT controlId);

template <class Base> class CCtlControl : public Base {
public:
    ~CCtlControl() override {
        this->RemoveProp(kCtlReadOnlyProperty);
        this->RemoveProp(kCtlEnableProperty);
    }

    // Keeps owner, id and style flags and subclasses the owner's dialog item; FALSE after reporting 15100
    // (no such control) or 15101 (subclassing failed).
    BOOL Attach(UINT controlId, CWnd* owner, DWORD styleFlags) {
        Remember(controlId, owner, styleFlags);
        return CtlSubclass(*this, controlId, owner, kCtlNoSuchControl);
    }
    // Read-only is the disabled window.
    BOOL SetReadOnly(BOOL readOnly) {
        this->EnableWindow(!readOnly);
        return TRUE;
    }
    BOOL IsReadOnly() const { return !this->IsWindowEnabled(); }
    // Sets "ENABLE" to the flag and enables or disables the window; FALSE after reporting 15103.
    BOOL Enable(BOOL enable) {
        if (!CtlSetProperty(*this, kCtlEnableProperty, enable, m_nControlId))
            return FALSE;
        this->EnableWindow(enable);
        return TRUE;
    }
    BOOL IsEnabled() const { return this->GetProp(kCtlEnableProperty) != 0; }

    CWnd* GetOwner() const { return m_pOwner; }
    UINT GetControlId() const { return m_nControlId; }
    DWORD GetStyleFlags() const { return m_dwStyleFlags; }

protected:
    void Remember(UINT controlId, CWnd* owner, DWORD styleFlags) {
        m_pOwner = owner;
        m_nControlId = controlId;
        m_dwStyleFlags = styleFlags;
    }
    // Sends the owner one of the family's notifications.
    void NotifyOwner(UINT message) {
        if (m_pOwner)
            m_pOwner->SendMessage(message, WPARAM(m_nControlId), 0);
    }

    CWnd* m_pOwner = nullptr;
    UINT m_nControlId = 0;
    DWORD m_dwStyleFlags = 0;
};
