/*
 * Routes an update request to a target and applies the answer to a menu item by its position.
 */
#include "platform/ui/CmdUI.h"

#include "platform/ui/CmdTarget.h"
#include "platform/ui/Menu.h"

void CCmdUI::Enable(BOOL on) {
    if (m_pMenu)
        m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (on ? MF_ENABLED : MF_GRAYED));
    m_bEnableChanged = true;
}

void CCmdUI::SetCheck(int check) {
    if (m_pMenu)
        m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (check ? MF_CHECKED : MF_UNCHECKED));
}

BOOL CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler) {
    // Cleared for each update, so that an Enable call from an earlier one does not suppress the
    // default below.
    m_bEnableChanged = false;
    const BOOL handled = target && target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    if (!handled && !m_bEnableChanged && disableIfNoHandler) {
        // With a probe, OnCmdMsg only reports whether a handler exists; the command does not run.
        AFX_CMDHANDLERINFO probe;
        Enable(target && target->OnCmdMsg(m_nID, CN_COMMAND, nullptr, &probe) && probe.found);
    }
    return handled;
}
