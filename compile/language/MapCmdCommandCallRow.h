// A command that takes arguments and produces no result (ERROR, MAPCHAIN, MAPIMBED, MAPSWITCH,
// SETPROPERTY): its opcode and the types its arguments are converted to.
#pragma once

#include <cstdint>

struct MapCmdCommandCallRow {
    int tokenKind;
    uint32_t opcode;
    int argumentCount;
    int argumentTypes[3];
};

const MapCmdCommandCallRow* FindCommandCall(int tokenKind);
