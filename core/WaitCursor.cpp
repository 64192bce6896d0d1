/*
 * Shows the wait cursor and captures the mouse on construction and undoes both on destruction,
 * through the seam that was installed when the guard was made.
 */
#include "core/WaitCursor.h"

namespace {
IWaitCursorSeam* g_seam = nullptr;
} // namespace

void SetWaitCursorSeam(IWaitCursorSeam* seam) {
    g_seam = seam;
}

CCaptureWaitCursor::CCaptureWaitCursor(CWnd* window) : m_seam(g_seam), m_pCaptureWnd(window) {
    // Without a seam the window is not captured either.
    if (!m_seam)
        return;
    m_hPreviousCursor = m_seam->ShowWaitCursor();
    if (m_pCaptureWnd)
        m_seam->CaptureMouse(m_pCaptureWnd);
}

CCaptureWaitCursor::~CCaptureWaitCursor() {
    if (!m_seam)
        return;
    m_seam->RestoreCursor(m_hPreviousCursor);
    if (m_pCaptureWnd)
        m_seam->ReleaseMouseCapture();
}
