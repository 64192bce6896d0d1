// The host edit unit that checks one literal of a data-format field or map element with the host's literal
// rules: its input areas, its output area and the entry that runs it. The composition root installs the
// host value checks (HostLiteralEditUnit.h) as the unit; without a unit every literal passes.
#pragma once

#include "compile/generator/ServiceEnvironment.h"

#include <cstdint>

#pragma pack(push, 1)

// The input areas (the check record), blank-filled before a check.
struct LiteralCheckInput {
    static constexpr int kAttributeCount = 8;
    static constexpr int kAttributeWidth = 2;
    char owner[16];
    char name[16];
    char dataType[2];
    char attributes[kAttributeCount][kAttributeWidth]; // four accumulator names, then their four actions
    char literal[80];
    char kind;           // the map direction: "S" send, "R" receive
    char loopId[6];      // the loop of the element's segment, blank outside loops
    char noValueAllowed; // "Y": the element may have no value at all
    char yesNoIndicator;
};

// The output area: a six-character host message id when the literal is refused (blank otherwise) and the
// message's substitution values.
struct LiteralCheckResult {
    static constexpr int kValueAreaWidth = 180;
    char messageId[6];
    std::int16_t valueCount;
    char values[kValueAreaWidth];
};

#pragma pack(pop)

using LiteralEditUnit = void (*)(csgen::ServiceEnvironment& environment, const LiteralCheckInput& input,
                                 LiteralCheckResult& result);

// Installs the edit unit (nullptr: none).
void SetLiteralEditUnit(LiteralEditUnit unit);
LiteralEditUnit GetLiteralEditUnit();
