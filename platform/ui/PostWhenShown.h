// Work that must not start before the user can see its window, such as a connect behind its progress
// dialog: the window system shows a new window only some time after the program asks for it.
#pragma once

#include "platform/base/Types.h"

class CWnd;

// Posts the message to the window once the window system shows the window on the screen, at once when it
// already does. A window still not shown after two seconds gets its message all the same.
void PostMessageWhenShown(CWnd& window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
