// The table-driven front end of DATABASE requests: one row of the request table, the key, and the caller's
// records area or work buffer. The outcome is the environment's return and reason codes.
#pragma once

#include "compile/generator/ServiceEnvironment.h"
#include "compile/generator/WorkBuf.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace csgen {

// The records data block of a request: room for 17600 bytes of records.
inline constexpr std::int16_t kRecordAreaLength = 17616;
// The most records a list answer may deliver for the segment usages (function 5) and element usages (6).
inline constexpr std::int32_t kMaxSegmentUsages = 400;
inline constexpr std::int32_t kMaxElementUsages = 1600;

// Sends the request of the row `requestIndex` (a negative index is its absolute value, marked in the
// control block) with the key (up to the row's key length). An input row sends the row's records from
// `records`; any other row answers into `records` and stores the number of records in `count`. A count
// that `records` cannot hold (or that exceeds 400 usages, 1600 element usages) is return code 8, reason 12,
// and nothing is copied.
void ReadDatabaseRecord(ServiceEnvironment& environment, int requestIndex, std::string_view key,
                        std::span<std::byte> records, std::int32_t* count);

// The list form of the same request: the handler appends the records to `target`, a byte buffer the
// caller has initialised; on success `count` receives their number.
void ReadDatabaseRecordList(ServiceEnvironment& environment, int requestIndex, std::string_view key,
                            WorkBuf& target, std::int32_t* count);

} // namespace csgen
