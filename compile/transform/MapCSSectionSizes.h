// What a compile expects the sections of the data transformation control string to hold in all, told to
// the builder before they are written so that each section is allocated once. A figure may be short (the
// section then grows geometrically past it) or missing (zero: the section grows from its first block).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

struct CMapCSSectionSizes {
    // Element records of side 0 (source) and 1 (target).
    std::array<int32_t, 2> elementRecords = {0, 0};
    int32_t variableRecords = 0;
    // Constant descriptors.
    int32_t constants = 0;
    std::size_t codeBytes = 0;
    // Constant data: texts as 16-bit units with their zero unit, reals, booleans and the element names.
    std::size_t dataBytes = 0;
};
