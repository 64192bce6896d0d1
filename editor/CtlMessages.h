// The messages the program's controls send their owner (wParam: the control id, lParam 0) and the one a
// bound combo box understands.
#pragma once

#include "platform/base/Types.h"

// The control's value changed (also after a refused store).
inline constexpr UINT kCtlValueChanged = WM_USER + 81;
// The object layer refused the control's text for the bound column; an editor page closes its editor.
inline constexpr UINT kCtlStoreRefused = WM_USER + 82;
// Posted to a bound combo box to close its list (and, with a non-zero wParam, open it again).
inline constexpr UINT kCtlReopenList = WM_USER + 101;

// Style flags given to the controls' Attach.
inline constexpr DWORD kCtlUpperCase = 0x00001;
inline constexpr DWORD kCtlDeleteClears = 0x00010;
inline constexpr DWORD kCtlWriteThrough = 0x20000;
