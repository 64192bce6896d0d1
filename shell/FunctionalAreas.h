// The navigator's functional areas, in the order it shows them.
#pragma once

#include <array>

inline constexpr std::array kFunctionalAreas = {
    "Setup", "Trading Partner", "EDI Standards", "Data Formats", "XML", "Mapping", "Transaction Store",
};
