// WM_SIZE for a window whose handler lays out its children by hand: each time the window's size changes
// it receives WM_SIZE with SIZE_RESTORED and the new client width and height in lParam's low and high
// words.
#pragma once

#include "platform/ui/Wnd.h"

inline constexpr WPARAM SIZE_RESTORED = 0;

// Starts the messages for the window; a second call for the same window does nothing.
void SendSizeMessages(CWnd& wnd);
