/*
 * Takes over a dialog item as a button and switches its enabled state, logging a message and
 * returning FALSE when a step fails.
 */
#include "editor/CtlButton.h"

#include "shell/MessageLog.h"

IMPLEMENT_DYNAMIC(CCtlButton, CButton)

namespace {
constexpr const char* kModule = "ctlbutton";
constexpr const char* kEnableProperty = "ENABLE";
} // namespace

BOOL CCtlButton::Attach(UINT controlId, CWnd* owner, DWORD styleFlags) {
    // These are kept even when attaching fails.
    m_pOwner = owner;
    m_nControlId = controlId;
    m_dwStyleFlags = styleFlags;
    if (!owner || !owner->GetDlgItem(int(controlId))) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kNoSuchControl, int(controlId));
        return FALSE;
    }
    if (!SubclassDlgItem(controlId, owner)) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kSubclassFailed, int(controlId));
        return FALSE;
    }
    return TRUE;
}

BOOL CCtlButton::Enable(BOOL enable) {
    // The property is set first, so a failure leaves the window's enabled state as it was.
    if (!SetProp(kEnableProperty, enable)) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kPropertyFailed, int(m_nControlId));
        return FALSE;
    }
    EnableWindow(enable);
    return TRUE;
}
