// Help requests: a window asks for a help topic with a HELP_* command. The installed sink answers; the
// default opens help/<topic>.html beside the program when it exists and otherwise shows the number
// through the status text hook (the main frame's status bar).
#pragma once

#include "platform/base/Types.h"
#include "platform/ui/WindowMessages.h"

#include <functional>
#include <string>

class IHelpSink {
public:
    virtual ~IHelpSink() = default;
    virtual void ShowHelp(UINT command, DWORD_PTR data) = 0;
};

// nullptr restores the default.
void SetHelpSink(IHelpSink* sink);
void RequestHelp(UINT command, DWORD_PTR data);
// Where the default shows a topic that has no page.
void SetHelpStatusText(std::function<void(const std::string&)> show);
