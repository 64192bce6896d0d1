// The standard control-string generator: compiles one transaction of an EDI standard, read through the
// environment's standard loader, into its "STD " control string (the segment table with its loops and the
// element table of the distinct segments), in the character set and byte order of the platform, replacing
// its stored rows.
#pragma once

#include "compile/generator/ServiceEnvironment.h"

#include <cstddef>
#include <cstdint>

namespace csgen {

// Statuses: the host message last reported (CS0010, CS0011, CS0031, CS0032, CS0033), 0 when none.
inline constexpr int kStdStoreFailed = 10;
inline constexpr int kStdDeleteFailed = 11;
inline constexpr int kStdTransactionUnreadable = 31;
inline constexpr int kStdSegmentUnreadable = 32;
inline constexpr int kStdElementUnreadable = 33;

#pragma pack(push, 1)
// The control block the data transformation compile hands over; only the named fields are read.
struct StandardControlBlock {
    std::int16_t length;
    std::int16_t reserved;
    char eyeCatcher[8];
    char reservedBeforeIds[4];
    char standardId[8];
    char transactionId[8];
    char reservedBeforePlatform[12];
    char platform[12];
};
#pragma pack(pop)
static_assert(offsetof(StandardControlBlock, standardId) == 16 &&
              offsetof(StandardControlBlock, transactionId) == 24 &&
              offsetof(StandardControlBlock, platform) == 44);

// `unused` is not read. Returns the status.
int CompileStandardControlString(ServiceEnvironment& environment, void* unused,
                                 const StandardControlBlock& control);

} // namespace csgen
