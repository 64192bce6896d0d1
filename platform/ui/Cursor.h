// The program's cursor and the mouse capture as the class library's programs use them: the hourglass shown
// over every window while the program works, and the one window that gets the mouse while it holds the
// capture. Without a window system (a program that runs without a screen) they do nothing.
#pragma once

#include "platform/base/Types.h"

class CWnd;

// Shows the hourglass over every window. Calls nest: each EndWaitCursor takes one back, and the last brings
// back the cursor shown before the first.
void BeginWaitCursor();
void EndWaitCursor();
// TRUE while the hourglass shows.
BOOL IsWaitCursorShown();

// The window gets all mouse input until the capture is released; returns the window that had it before
// (nullptr: none).
CWnd* SetCapture(CWnd* window);
BOOL ReleaseCapture();
