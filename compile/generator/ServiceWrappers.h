// Two small wrappers over ENVSERV that the generator modules share: the host's date and time as digits, and
// obtaining or releasing a list of work areas in one call.
#pragma once

#include "compile/generator/ServiceEnvironment.h"

#include <cstdint>
#include <span>

namespace csgen {

// Asks ENVSERV 110 for the local time; on success writes CCYYMMDD into `date` and HHMMSS into `time` (each
// only when given, no terminator). Returns the return code.
std::int32_t GetHostDateTime(ServiceEnvironment& environment, char (*date)[8], char (*time)[6]);

// With `release` 0: obtains an area of each size (the list ends at its first 0) into the parallel slot;
// after the first failure the remaining slots are set to null. With `release` 1: frees every non-null slot
// and goes on after failures. With `indirect` set each slot element is the address of the real slot.
// Returns the first non-zero return code (0 if none); the environment then holds that failure's codes. More
// sizes than slots fail with return code 4 once the slots are filled.
std::int32_t AllocWorkAreas(ServiceEnvironment& environment, int release, int indirect,
                            std::span<void*> slots, std::span<const std::int32_t> sizes);

} // namespace csgen
