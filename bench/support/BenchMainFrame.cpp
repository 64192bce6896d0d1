/*
 * Makes the frame the application's main window only after its resources have loaded.
 */
#include "bench/support/BenchMainFrame.h"

CMDIFrameWnd* CreateBenchMainFrame(CWinApp& app) {
    auto* main = new CMDIFrameWnd;
    if (!main->LoadFrame(2))
        return nullptr;
    app.m_pMainWnd = main;
    main->MoveWindow(0, 0, 1000, 700);
    main->ActivateFrame();
    return main;
}
