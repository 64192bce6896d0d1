#include "bench/support/BenchMainFrame.h"

#include "resources/dialogs/ClientDialogs.h"
#include "resources/images/ClientImages.h"
#include "resources/menus/ClientMenus.h"
#include "resources/toolbars/ClientToolBars.h"

CMDIFrameWnd* CreateBenchMainFrame(CWinApp& app) {
    InstallClientDialogs();
    InstallClientMenus();
    InstallClientToolBars();
    InstallClientImages();
    auto* main = new CMDIFrameWnd;
    if (!main->LoadFrame(2))
        return nullptr;
    app.m_pMainWnd = main;
    main->MoveWindow(0, 0, 1000, 700);
    main->ActivateFrame();
    return main;
}
