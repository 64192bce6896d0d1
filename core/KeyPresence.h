// Which of four optional key values is set; the map details use it to pick the kind of a mapping source.
#pragma once

#include <string_view>

// 2 when firstNumber is not 0, 3 when secondPointer is set, 4 when firstText is not empty, 1 when
// secondText is not empty, 0 when none is, in that order of priority.
int ClassifyKeyPresence(long firstNumber, const void* secondPointer, std::string_view firstText,
                        std::string_view secondText);
