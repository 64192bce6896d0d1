// One operator of expressions: precedence (higher binds tighter), operand count of its instruction with
// the result (2 prefix, 3 binary), opcode and the types of result and operands.
#pragma once

#include <cstdint>

struct MapCmdOperatorRow {
    int tokenKind;
    int16_t precedence;
    int16_t count;
    uint32_t opcode;
    int resultType;
    int operandTypes[2];

    bool IsPrefix() const { return count == 2; }
};

// The first row of the operator table for a token kind, or nullptr.
const MapCmdOperatorRow* FindOperator(int tokenKind);
