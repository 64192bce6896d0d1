// The message-box sink that shows real windows: the MB_* button set with its default button and icon,
// and F1 help for a box that carries a help id. A box opens beside a window that must stay readable while
// it asks (a progress window whose lines the question is about), not over it.
#pragma once

#include "platform/base/Seams.h"

class CWnd;

// While `window` is shown, message boxes open below it (above it when the screen has no room below).
// With `keep` FALSE the window is released again.
void KeepClearOfMessageBoxes(CWnd* window, bool keep);

class MessageBoxWindow : public IMessageBoxSink {
public:
    int ShowMessageBox(const std::string& text, const std::string& caption, UINT style, UINT helpId) override;
};
