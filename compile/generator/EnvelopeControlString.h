// The envelope control-string generator: compiles the envelope standard that the environment's standard
// loader holds into its "EV  " control string, the element entries of its six envelope segments by section
// and the standard record, in the character set and byte order of the platform, replacing its stored rows.
// The outcome is the environment's codes: return code 0, or 12 with the status as reason code.
#pragma once

#include "compile/generator/ServiceEnvironment.h"

#include <cstdint>

namespace csgen {

// Statuses.
inline constexpr int kEnvelopeDeleteFailed = 1;
inline constexpr int kEnvelopeNotReadable = 2; // also: a segment past 100 usages, entries past their area
inline constexpr int kEnvelopeWriteFailed = 3;
inline constexpr int kEnvelopeNoWorkArea = 4;

#pragma pack(push, 1)
// The platform: the 16-bit value at byte 2 is the first letter of the system's platform name.
struct EnvelopePlatformBlock {
    char unused[2];
    std::int16_t platformLetter;
};
#pragma pack(pop)
static_assert(sizeof(EnvelopePlatformBlock) == 4);

// The platform block of the platform name.
EnvelopePlatformBlock MakeEnvelopePlatformBlock(const char* platform);

// `unused` is not read; `envelopeId`'s first character is the envelope type.
void CompileEnvelopeControlString(void* unused, ServiceEnvironment& environment,
                                  const EnvelopePlatformBlock& platform, const char* envelopeId);

} // namespace csgen
