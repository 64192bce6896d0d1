// Messages, notification codes and message records that the layer's windows exchange, with the values the
// program's own protocols rely on (WM_* themselves are in platform/base/Types.h).
#pragma once

#include "platform/base/Types.h"
#include "platform/ui/Geometry.h"

#include <cstdint>

class CWnd;

// Pointer-sized integers of the class library (identical redeclarations are harmless).
using UINT_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;
using INT_PTR = std::intptr_t;

constexpr WPARAM MAKEWPARAM(WORD lo, WORD hi) {
    return WPARAM(MAKELONG(lo, hi));
}
constexpr LPARAM MAKELPARAM(WORD lo, WORD hi) {
    return LPARAM(MAKELONG(lo, hi));
}
constexpr int GET_X_LPARAM(LPARAM l) {
    return SHORT(LOWORD(DWORD(l)));
}
constexpr int GET_Y_LPARAM(LPARAM l) {
    return SHORT(HIWORD(DWORD(l)));
}

// The keys and buttons held, as mouse messages carry them in wParam and drag events in their key state.
inline constexpr DWORD MK_LBUTTON = 0x0001;
inline constexpr DWORD MK_RBUTTON = 0x0002;
inline constexpr DWORD MK_SHIFT = 0x0004;
inline constexpr DWORD MK_CONTROL = 0x0008;
inline constexpr DWORD MK_MBUTTON = 0x0010;
inline constexpr DWORD MK_ALT = 0x0020;

// Control messages the layer answers itself.
inline constexpr UINT BM_CLICK = 0x00F5;
inline constexpr UINT WM_NEXTDLGCTL = 0x0028;
// Asks a window which cursor to show; TRUE when it set one itself.
inline constexpr UINT WM_SETCURSOR = 0x0020;

// Command notification codes (high word of WM_COMMAND's wParam).
inline constexpr UINT BN_CLICKED = 0;
inline constexpr UINT BN_DOUBLECLICKED = 5;
inline constexpr UINT EN_SETFOCUS = 0x0100;
inline constexpr UINT EN_KILLFOCUS = 0x0200;
inline constexpr UINT EN_CHANGE = 0x0300;
inline constexpr UINT LBN_SELCHANGE = 1;
inline constexpr UINT LBN_DBLCLK = 2;
inline constexpr UINT LBN_SETFOCUS = 4;
inline constexpr UINT LBN_KILLFOCUS = 5;
inline constexpr UINT CBN_SELCHANGE = 1;
inline constexpr UINT CBN_SETFOCUS = 3;
inline constexpr UINT CBN_KILLFOCUS = 4;
inline constexpr UINT CBN_EDITCHANGE = 5;
inline constexpr UINT CBN_DROPDOWN = 7;

// WM_NOTIFY codes.
inline constexpr UINT NM_CLICK = UINT(-2);
inline constexpr UINT NM_DBLCLK = UINT(-3);
inline constexpr UINT NM_RETURN = UINT(-4);
inline constexpr UINT NM_RCLICK = UINT(-5);
inline constexpr UINT LVN_ITEMCHANGED = UINT(-101);
inline constexpr UINT TVN_SELCHANGED = UINT(-402);
inline constexpr UINT TCN_SELCHANGE = UINT(-551);
inline constexpr UINT TCN_SELCHANGING = UINT(-552);
inline constexpr UINT PSN_SETACTIVE = UINT(-200);
inline constexpr UINT PSN_KILLACTIVE = UINT(-201);

// The header of every WM_NOTIFY record.
struct NMHDR {
    CWnd* hwndFrom = nullptr;
    UINT_PTR idFrom = 0;
    UINT code = 0;
};

// WM_HELP's record: the control under the request and its help context.
inline constexpr int HELPINFO_WINDOW = 1;
struct HELPINFO {
    UINT cbSize = sizeof(HELPINFO);
    int iContextType = HELPINFO_WINDOW;
    int iCtrlId = 0;
    CWnd* hItemHandle = nullptr;
    DWORD dwContextId = 0;
    CPoint MousePos;
};

// Help commands.
inline constexpr UINT HELP_CONTEXT = 0x0001;
inline constexpr UINT HELP_CONTEXTPOPUP = 0x0008;
inline constexpr UINT HELP_SETPOPUP_POS = 0x000D;

// List and combo box error results.
inline constexpr int LB_ERR = -1;
inline constexpr int LB_ERRSPACE = -2;
inline constexpr int CB_ERR = -1;
inline constexpr int CB_ERRSPACE = -2;

// Message parameters and item data words that carry pointers: the one place they become pointers again.
template <class T> T* PointerOf(std::uintptr_t word) {
    return reinterpret_cast<T*>(word); // NOLINT(performance-no-int-to-ptr)
}
