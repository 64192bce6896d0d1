// The navigator's functional-area buttons: each command opens the list (or tree) window of its area,
// named as the area's list definition in TListDoc is named.
#pragma once

#include "platform/base/Types.h"

#include <array>

struct NavigatorAreaCommand {
    UINT id;
    const char* area;
};

inline constexpr std::array kNavigatorAreaCommands = {
    NavigatorAreaCommand{32773, "Setup"},
    NavigatorAreaCommand{32775, "Trading Partner"},
    NavigatorAreaCommand{32777, "EDI Standards"},
    NavigatorAreaCommand{32789, "Data Formats"},
    NavigatorAreaCommand{32771, "XML"},
    NavigatorAreaCommand{32774, "Mapping"},
    NavigatorAreaCommand{32779, "Transaction Store"},
};
