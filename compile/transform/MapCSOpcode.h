// The opcodes of the instruction records that the element walk and the builder write themselves; the
// command processor's own opcodes are its business.
#pragma once

#include <cstdint>

enum MapCSOpcode : uint32_t {
    kOpEnd = 0xFFFF0000,
    kOpBeginM = 0xFFFF0001,
    kOpRepeatM = 0xFFFF0002,
    kOpBeginS = 0xFFFF0003,
    kOpRepeatS = 0xFFFF0004,
    kOpEndM = 0xFFFF0006,
    kOpReference = 0xFFFF0009,
    kOpMove = 0xFFFF0010,
    kOpJump = 0xFFFF0011,
    kOpJumpIfFalse = 0xFFFF0013,
    kOpPerform = 0xFFFF0017,
};

// An instruction record: opcode, 16-bit length, 16-bit operand count, then the 8-byte operands and,
// for jumps and performs, a 32-bit trailing word.
inline constexpr int kInstrHeadSize = 8;
inline constexpr int kOperandSize = 8;
inline constexpr int kTrailingWordSize = 4;
