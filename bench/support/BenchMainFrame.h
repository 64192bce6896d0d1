// The MDI main frame that window benchmarks open their windows in, on the offscreen platform (the client's
// resources come with the benchmark's system): menu 2, 1000 x 700, shown as the application's main window.
#pragma once

#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/WinApp.h"

// nullptr when the frame could not be made.
CMDIFrameWnd* CreateBenchMainFrame(CWinApp& app);
