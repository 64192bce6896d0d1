// Whether the application's message loop (CWinApp::Run) runs. The window system has one such loop per
// program; a request to end it made while it does not run stays pending and ends the next loop of any
// kind, a modal dialog's, at once.
#pragma once

bool IsMainLoopRunning();

// Marks the loop as running for its own lifetime.
class MainLoopRun {
public:
    MainLoopRun();
    ~MainLoopRun();
    MainLoopRun(const MainLoopRun&) = delete;
    MainLoopRun& operator=(const MainLoopRun&) = delete;
};
