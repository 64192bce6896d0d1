// CCmdTarget: an object that handles commands. Its command map holds the handlers of commands (and of the
// notification codes controls send with WM_COMMAND) and the update handlers that enable, check or rename
// the menu items and tool-bar buttons of a command. Frames, views, documents and the application route a
// command along a chain of targets through OnCmdMsg until one handles it.
#pragma once

#include "platform/base/Object.h"

#include <functional>
#include <map>
#include <utility>

class CCmdUI;

// Notification codes of OnCmdMsg: a command (codes 0 and up are the WM_COMMAND notification codes) or a
// request to update the user interface of a command.
inline constexpr int CN_COMMAND = 0;
inline constexpr int CN_UPDATE_COMMAND_UI = -1;

// Passed to OnCmdMsg to ask whether a command has a handler without running it.
struct AFX_CMDHANDLERINFO {
    bool found = false;
};

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)

public:
    // Runs the handler of the command (or, for CN_UPDATE_COMMAND_UI, the update handler with `extra` as the
    // CCmdUI*). With `handlerInfo` a command handler is only looked for, not run. TRUE when handled.
    virtual BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo);

protected:
    // A command (code 0: a menu item, accelerator or button click) or another notification code of a control.
    void MapCommand(UINT id, std::function<void()> handler, UINT code = CN_COMMAND);
    void MapUpdateCommandUI(UINT id, std::function<void(CCmdUI*)> handler);

private:
    std::map<std::pair<UINT, UINT>, std::function<void()>> m_commandMap;
    std::map<UINT, std::function<void(CCmdUI*)>> m_updateMap;
};
