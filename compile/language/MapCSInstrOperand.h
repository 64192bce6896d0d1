// The 8-byte operand of an instruction record: operand kind, conversion code and value.
#pragma once

#include <cstdint>

struct CMapCSInstrOperand {
    int16_t kind = 0;
    int16_t conversion = 0;
    int32_t value = 0;

    bool operator==(const CMapCSInstrOperand&) const = default;
};
