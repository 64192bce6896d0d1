// Windows that look at key presses meant for them or for their child windows before those are handled,
// as the class library's message loop offers them: the layer walks from the window that has the key up
// through its parents inside one top-level window, and the first window whose PreTranslateMessage takes
// the message ends it (it then reaches no window). Frames translate their accelerator keys there.
#pragma once

#include "platform/ui/Msg.h"

class CFrameWnd;

inline constexpr UINT WM_KEYFIRST = 0x0100;
inline constexpr UINT WM_KEYLAST = 0x0109;

class CPreTranslateTarget {
public:
    virtual ~CPreTranslateTarget() = default;
    // TRUE when the message was translated.
    virtual BOOL PreTranslateMessage(MSG* msg) = 0;
};

// Installs the walk once the window system runs; later calls do nothing.
void InstallPreTranslateWalk();
// Whether the application waits for the click of context help (the "?" pointer).
BOOL InContextHelpMode();
// Runs the frame's accelerator command for a key message (WM_KEYDOWN with its VK_* code, the modifier keys
// as GetKeyState tells them); FALSE when the frame's tables do not bind the key.
BOOL TranslateFrameAccelerator(CFrameWnd& frame, const MSG& msg);
