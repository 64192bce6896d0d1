#include "shell/WindowWaitCursor.h"

#include "platform/ui/Cursor.h"

void* CWindowWaitCursor::ShowWaitCursor() {
    BeginWaitCursor();
    return nullptr;
}

void CWindowWaitCursor::RestoreCursor(void*) {
    EndWaitCursor();
}

void CWindowWaitCursor::CaptureMouse(CWnd* window) {
    SetCapture(window);
}

void CWindowWaitCursor::ReleaseMouseCapture() {
    ReleaseCapture();
}
