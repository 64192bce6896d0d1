// The functional areas the Query List Window offers, in its order: the navigator's areas and the two logs.
// Each names the list definition (TListDoc) whose tabs are the area's query types.
#pragma once

#include <array>

inline constexpr std::array kQueryListAreas = {
    "Setup",   "Trading Partner",   "EDI Standards", "Data Formats", "XML",
    "Mapping", "Transaction Store", "Message Log",   "Event Log",
};
