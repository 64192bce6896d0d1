// The type rules of the compile model that the variable list and the element walk apply to the map's
// columns.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Bytes a variable takes on the host: "N" and "R" 8, "X" the maximum length, "B" 1, any other type twice
// the maximum length (16-bit text); a result of 0 or less becomes 64.
int32_t GetVariableLength(int32_t maximumLength, std::string_view dataType);

// The class letter ("C", "R" or "X") of an element's data type; empty for an empty data type.
std::string GetDataTypeClassText(std::string_view dataType);
