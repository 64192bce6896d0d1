// MSG: one window message as the application's message loop sees it before dispatch, and the input
// messages that pre-translation looks at.
#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/WindowMessages.h"

class CWnd;

inline constexpr UINT WM_SYSKEYDOWN = 0x0104;
inline constexpr UINT WM_MBUTTONDOWN = 0x0207;
inline constexpr UINT WM_NCLBUTTONDOWN = 0x00A1;
inline constexpr UINT WM_NCRBUTTONDOWN = 0x00A4;
inline constexpr UINT WM_NCMBUTTONDOWN = 0x00A7;

struct MSG {
    CWnd* hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    CPoint pt;
};
