// The message-box sink that shows real windows: the MB_* button set with its default button and icon,
// and F1 help for a box that carries a help id.
#pragma once

#include "platform/base/Seams.h"

class MessageBoxWindow : public IMessageBoxSink {
public:
    int ShowMessageBox(const std::string& text, const std::string& caption, UINT style, UINT helpId) override;
};
