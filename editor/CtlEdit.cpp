/*
 * Attaches the edit to a dialog item or to a combo box's edit part, and guards it against typing
 * while read-only. Each key press is classified before its character arrives, so derived classes
 * can ask about it while handling WM_CHAR.
 */
#include "editor/CtlEdit.h"

#include "platform/ui/KeyState.h"

namespace {
BOOL IsEditingKeyCode(WPARAM key) {
    switch (key) {
    case VK_BACK:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_INSERT:
    case VK_DELETE:
        return TRUE;
    default:
        // GetKeyState is negative while the key is down, so this makes any Ctrl combination an
        // editing key.
        return GetKeyState(VK_CONTROL) < 0;
    }
}
} // namespace

BOOL CCtlEdit::Attach(UINT controlId, CWnd* owner, DWORD styleFlags) {
    Remember(controlId, owner, styleFlags);
    return CtlSubclass(*this, controlId, owner, kCtlSubclassFailed);
}

BOOL CCtlEdit::AttachEditPart(CWnd* combo, UINT editPartId, UINT controlId, CWnd* owner, DWORD styleFlags,
                              UINT missingMessage, UINT subclassMessage) {
    // Notifications therefore carry the combo box's id, not that of its edit part.
    Remember(controlId, owner, styleFlags);
    if (!combo || !combo->GetDlgItem(int(editPartId))) {
        CtlReport(__LINE__, missingMessage, controlId);
        return FALSE;
    }
    if (!SubclassDlgItem(editPartId, combo)) {
        CtlReport(__LINE__, subclassMessage, controlId);
        return FALSE;
    }
    return TRUE;
}

BOOL CCtlEdit::SetReadOnly(BOOL readOnly) {
    if (!CtlSetProperty(*this, kCtlReadOnlyProperty, readOnly, m_nControlId))
        return FALSE;
    SetSel(0, 0);
    EnableWindow(!readOnly);
    return TRUE;
}

LRESULT CCtlEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYDOWN) {
        m_bEditingKey = IsEditingKeyCode(wParam);
    } else if (message == WM_CHAR) {
        // The flag covers one character; a derived class must read it before passing WM_CHAR on.
        m_bEditingKey = FALSE;
        if (IsReadOnly())
            return 0;
    }
    return CEdit::WindowProc(message, wParam, lParam);
}
