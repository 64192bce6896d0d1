// CCmdUI: the update of one command's user interface (a menu item or a tool-bar button). The update is
// routed like the command itself; the handler that takes it enables, disables or checks the item. An item
// whose command nobody handles is disabled when the caller asks for that.
#pragma once

#include "platform/base/Types.h"

class CCmdTarget;
class CMenu;
class CWnd;

class CCmdUI {
public:
    virtual ~CCmdUI() = default;

    // The default operations change the menu item at m_nIndex of m_pMenu; bars override them.
    virtual void Enable(BOOL on = TRUE);
    // 0 unchecked, 1 checked.
    virtual void SetCheck(int check = 1);

    // Routes the update through the target; without an update handler the item is disabled when
    // `disableIfNoHandler` is set and the command has no handler either. TRUE when a handler took it.
    BOOL DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);

    UINT m_nID = 0;
    UINT m_nIndex = 0;
    CMenu* m_pMenu = nullptr; // the menu whose item is updated, or nullptr
    CWnd* m_pOther = nullptr; // the bar whose button is updated, or nullptr

protected:
    bool m_bEnableChanged = false;
};
