/*
 * Looks commands up in two maps, one for handlers by id and notification code, one for update
 * handlers by id; mapping the same key again replaces the earlier handler.
 */
#include "platform/ui/CmdTarget.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

BOOL CCmdTarget::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
    // Update requests are answered before the command map is searched, and handlerInfo has no
    // effect on them.
    if (code == CN_UPDATE_COMMAND_UI) {
        auto it = m_updateMap.find(id);
        if (it == m_updateMap.end())
            return FALSE;
        it->second(static_cast<CCmdUI*>(extra));
        return TRUE;
    }
    auto it = m_commandMap.find({id, UINT(code)});
    if (it == m_commandMap.end())
        return FALSE;
    if (handlerInfo)
        handlerInfo->found = true;
    else
        it->second();
    return TRUE;
}

void CCmdTarget::MapCommand(UINT id, std::function<void()> handler, UINT code) {
    m_commandMap[{id, code}] = std::move(handler);
}

void CCmdTarget::MapUpdateCommandUI(UINT id, std::function<void(CCmdUI*)> handler) {
    m_updateMap[id] = std::move(handler);
}
