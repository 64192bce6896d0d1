// What the tab controls and tab pages ask of the application state: the tab style the user chose for the
// list windows, and keeping a page's state when it closes while registered as an open object. The shell
// installs it; until then tabs are drawn on several lines and no page keeps a state.
#pragma once

#include "platform/base/Types.h"

class CObject;

class ITabWindowState {
public:
    virtual ~ITabWindowState() = default;
    // TRUE when the list windows show their tabs on a single line; the choice holds for every tab view.
    virtual BOOL WantsSingleLineTabs() const = 0;
    // Stores the window's state when it is a registered open object; nothing otherwise.
    virtual void SaveStateIfRegistered(CObject* window) = 0;
};

// The installed state, or nullptr.
ITabWindowState* GetTabWindowState();
void SetTabWindowState(ITabWindowState* state);
