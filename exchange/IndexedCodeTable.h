// The record codes that the record index of an import file lists: headers, trailers and the records
// that can open an object. The configuration kinds (9X*) and record-ID information (2W2) are here so that
// a file holding only such objects can be listed and imported like any other.
#pragma once

#include <string_view>

inline constexpr std::string_view kIndexedCodes[] = {
    "1Y2", "1Y1", "2W1", "2W2", "2W3", "3V1", "7P2", "3T5", "3T6", "8B1", "000", "0C1", "0C3",
    "0C2", "4G1", "7Z1", "AJ1", "AJ2", "BK2", "9X1", "9X2", "9X3", "9X4", "9X5", "9X6", "9X7"};
