// CShellTabWindowState: the tab windows' questions answered by the application state that the shell's
// dialog host holds at the moment of asking (none: multi-line tabs, no state kept).
#pragma once

#include "editor/TabWindowState.h"

class CShellTabWindowState : public ITabWindowState {
public:
    BOOL WantsSingleLineTabs() const override;
    void SaveStateIfRegistered(CObject* window) override;
};
