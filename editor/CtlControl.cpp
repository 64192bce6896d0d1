/*
 * Holds the non-template steps shared by the control family: each does one window operation and,
 * on failure, reports it with the control id.
 */
#include "editor/CtlControl.h"

#include "platform/ui/Wnd.h"
#include "services/MessageLog.h"

namespace {
constexpr const char* kModule = "ctlcontrol";
} // namespace

void CtlReport(int line, UINT message, UINT controlId) {
    GetMessageLog().ReportMessage(kModule, line, message, int(controlId));
}

BOOL CtlSubclass(CWnd& control, UINT controlId, CWnd* owner, UINT missingMessage) {
    // Looking the item up first lets a missing control be reported with the caller's own message.
    if (!owner || !owner->GetDlgItem(int(controlId))) {
        CtlReport(__LINE__, missingMessage, controlId);
        return FALSE;
    }
    if (!control.SubclassDlgItem(controlId, owner)) {
        CtlReport(__LINE__, kCtlSubclassFailed, controlId);
        return FALSE;
    }
    return TRUE;
}

BOOL CtlSetProperty(CWnd& control, const char* name, BOOL value, UINT controlId) {
    if (!control.SetProp(name, value)) {
        CtlReport(__LINE__, kCtlPropertyFailed, controlId);
        return FALSE;
    }
    return TRUE;
}
