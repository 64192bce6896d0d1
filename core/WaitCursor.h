// The hourglass every long operation shows: a guard on the caller's stack that shows the wait cursor and
// captures the mouse for a window while it lives. The program's composition root installs the window
// system's cursor behind the seam.
#pragma once

class CWnd;

class IWaitCursorSeam {
public:
    virtual ~IWaitCursorSeam() = default;
    // Shows the wait cursor and returns a token for the cursor shown before.
    virtual void* ShowWaitCursor() = 0;
    virtual void RestoreCursor(void* previous) = 0;
    virtual void CaptureMouse(CWnd* window) = 0;
    virtual void ReleaseMouseCapture() = 0;
};

// nullptr (the default) leaves the cursor alone, as a program without a screen must.
void SetWaitCursorSeam(IWaitCursorSeam* seam);

class CCaptureWaitCursor {
public:
    // BeginCaptureWaitCursor: the window, when given, captures the mouse.
    explicit CCaptureWaitCursor(CWnd* window = nullptr);
    // EndCaptureWaitCursor: the earlier cursor comes back and the capture is released.
    ~CCaptureWaitCursor();
    CCaptureWaitCursor(const CCaptureWaitCursor&) = delete;
    CCaptureWaitCursor& operator=(const CCaptureWaitCursor&) = delete;

private:
    IWaitCursorSeam* m_seam; // the seam the cursor was changed through, restored through the same one
    CWnd* m_pCaptureWnd;
    void* m_hPreviousCursor = nullptr;
};
