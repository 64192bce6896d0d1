/*
 * Forwards wait-cursor and mouse-capture requests to the window system; each ShowWaitCursor needs
 * a matching RestoreCursor, and a null window captures nothing.
 */
#include "shell/WindowWaitCursor.h"

#include "platform/ui/Cursor.h"
#include "platform/ui/Wnd.h"

void* CWindowWaitCursor::ShowWaitCursor() {
    BeginWaitCursor();
    return nullptr;
}

void CWindowWaitCursor::RestoreCursor(void*) {
    EndWaitCursor();
}

void CWindowWaitCursor::CaptureMouse(CWnd* window) {
    if (window != nullptr)
        window->SetCapture();
}

void CWindowWaitCursor::ReleaseMouseCapture() {
    ReleaseCapture();
}
