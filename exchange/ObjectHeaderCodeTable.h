// The record codes whose records head an object of the import file's object list.
#pragma once

#include <string_view>

inline constexpr std::string_view kObjectHeaderCodes[] = {
    "1Y2", "1Y1", "2W1", "2W2", "2W3", "3V1", "7P2", "3T5", "3T6", "8B1", "4G1",
    "7Z1", "AJ1", "AJ2", "BK2", "9X1", "9X2", "9X3", "9X4", "9X5", "9X6", "9X7"};
