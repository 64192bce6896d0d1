// Records the help requests windows make (command and data) instead of opening help.
#pragma once

#include "platform/ui/HelpRequests.h"

#include <utility>
#include <vector>

class HelpRecorder : public IHelpSink {
public:
    HelpRecorder() { SetHelpSink(this); }
    ~HelpRecorder() override { SetHelpSink(nullptr); }
    void ShowHelp(UINT command, DWORD_PTR data) override { requests.emplace_back(command, data); }
    std::vector<std::pair<UINT, DWORD_PTR>> requests;
};
