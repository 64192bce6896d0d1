// A built-in function with an argument list of its own kind: required arguments, then optional trailing
// ones that take a default literal when left out. The instruction always carries every argument.
#pragma once

#include <cstdint>
#include <string_view>

struct MapCmdLiteral {
    int tokenKind;
    std::string_view text; // as the tokenizer would read it: strings keep their quotes
};

struct MapCmdFunctionRow {
    int tokenKind;
    uint32_t opcode;
    int resultType;
    int requiredCount;
    int optionalCount;
    int argumentTypes[5];      // required first, then optional
    MapCmdLiteral defaults[2]; // of the optional arguments, in order
};

// The row of a function with a plain argument list, or nullptr for the functions with handling of
// their own (CHAR, NUMBER, CREATED, FOUND, OCCURRENCE, ISEMPTY).
const MapCmdFunctionRow* FindTableFunction(int tokenKind);
