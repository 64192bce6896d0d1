// The hourglass shown over every window while the program works. Without a window system (a program that
// runs without a screen) it does nothing. The mouse capture is the window's own (CWnd::SetCapture).
#pragma once

#include "platform/base/Types.h"

// Shows the hourglass over every window. Calls nest: each EndWaitCursor takes one back, and the last brings
// back the cursor shown before the first.
void BeginWaitCursor();
void EndWaitCursor();
// TRUE while the hourglass shows.
BOOL IsWaitCursorShown();

// The arrow with the hourglass (IDC_APPSTARTING): work goes on while the user may still press a button.
// Nests with the wait cursor; EndBusyCursor takes it back.
void BeginBusyCursor();
void EndBusyCursor();
BOOL IsBusyCursorShown();
