// The operators the Filter Condition dialog offers, in its order; the list operators are not offered.
#pragma once

#include <array>

inline constexpr std::array kQueryFilterOperatorChoices = {
    "Equal To",
    "Less Than",
    "Greater Than",
    "Between",
    "Like",
    "Not Equal To",
    "Greater Than or Equal To",
    "Less Than or Equal To",
    "Not Like",
    "Is Empty",
    "Is Not Empty",
};
