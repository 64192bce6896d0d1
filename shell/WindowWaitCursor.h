// CWindowWaitCursor: the hourglass of every long operation, shown over the program's windows, with the
// mouse captured by the operation's window while it runs.
#pragma once

#include "core/WaitCursor.h"

class CWindowWaitCursor : public IWaitCursorSeam {
public:
    // The window system keeps the cursors shown before, so there is no token to hand back.
    void* ShowWaitCursor() override;
    void RestoreCursor(void* previous) override;
    void CaptureMouse(CWnd* window) override;
    void ReleaseMouseCapture() override;
};
