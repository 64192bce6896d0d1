/*
 * Derives a variable's byte length and an element's one-letter class from their data types.
 */
#include "compile/transform/MapCSTypeRules.h"

#include "core/DataType.h"

int32_t GetVariableLength(int32_t maximumLength, std::string_view dataType) {
    int32_t length = 2 * maximumLength;
    if (dataType == "N" || dataType == "R")
        length = 8;
    else if (dataType == "X")
        length = maximumLength;
    else if (dataType == "B")
        length = 1;
    // A text of 10 characters takes 20 bytes; a maximum length of 0 gives 0 and so 64.
    return length <= 0 ? 64 : length;
}

std::string GetDataTypeClassText(std::string_view dataType) {
    if (dataType.empty())
        return {};
    return std::string(1, GetDataTypeClass(dataType));
}
