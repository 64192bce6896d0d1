// The data types of the command language and their one-letter codes in DATATYPE columns.
#pragma once

#include <string_view>

enum MapCmdDataType {
    kTypeUnknown = 0,
    kTypeBoolean = 1,
    kTypeInteger = 2,
    kTypeReal = 3,
    kTypeCharacter = 5,
    kTypeBinary = 12,
};

// "C" 5, "N" 2, "R" 3, "B" 1, "X" 12 by the first letter; any other letter (or none) 0.
int DataTypeCode(std::string_view letter);

// "Boolean", "Integer", "Real", "Character", "Binary"; "Unknown" for any other code.
const char* MapCmdTypeName(int code);
