// The initial value of a map variable as its data type allows it: which characters each type takes, the
// case it is stored in, and how long it may be for the variable's maximum length.
#pragma once

#include <string>

enum class VariableValueCheck { Ok, InvalidCharacter, TooLong };

struct VariableValueResult {
    VariableValueCheck check = VariableValueCheck::Ok;
    // The value as stored (upper case for Real and Binary).
    std::string value;
    // For TooLong: the longest value allowed.
    int limit = 0;
};

// `dataType` one of "C", "N", "R", "X" ("B" is decided by its buttons, not by a text).
VariableValueResult CheckVariableValue(char dataType, const std::string& text, int maxLength);
