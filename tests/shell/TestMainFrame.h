// The MDI main frame that window tests open their document windows in: the client's menus, tool bars and
// dialogs installed, menu 2, 900 x 600 at the origin, shown as the application's main window.
#pragma once

#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/WinApp.h"
#include "resources/dialogs/ClientDialogs.h"
#include "resources/menus/ClientMenus.h"
#include "resources/toolbars/ClientToolBars.h"

// nullptr when the frame could not be made.
inline CMDIFrameWnd* CreateTestMainFrame(CWinApp& app) {
    InstallClientMenus();
    InstallClientToolBars();
    InstallClientDialogs();
    auto* main = new CMDIFrameWnd;
    if (!main->LoadFrame(2))
        return nullptr;
    app.m_pMainWnd = main;
    main->MoveWindow(0, 0, 900, 600);
    main->ActivateFrame();
    return main;
}
