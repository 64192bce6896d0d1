// Cutting a control-string stream into records: the generators prepare the first record, then append the
// stream piece by piece; every full record (and the last one, whatever its fill) goes to the control-string
// store as a DATABASE group 64 function 20 request.
#pragma once

#include "compile/generator/ControlStringRecord.h"
#include "compile/generator/ServiceEnvironment.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace csgen {

// Clears the record and fills its header for a new control string: type and name (blank padded), used
// length 4044, sequence 0, continuation '1', the host's generation date and time and the ready mark.
// Returns the return code of the date request.
std::int32_t StartControlStringRecord(ServiceEnvironment& environment, ControlStringRecord& record,
                                      std::string_view recordType, std::string_view name);

// Appends the bytes to the record from `used` on (44 for an empty record), writing each record that fills
// up, and with `last` set the record that holds the final bytes (continuation '0'). `used` is left at the
// fill of the record in hand. A write failure stops at once; the environment's return code tells. A `used`
// outside 44..4044 is refused with return code 12, reason -1, and nothing is written.
void AppendControlStringData(ServiceEnvironment& environment, const ControlStringKey& key,
                             ControlStringRecord& record, std::int32_t& used, std::span<const std::byte> data,
                             std::int16_t last);

// Deletes the stored rows of the key's control string (request row 8). True when they are gone or there
// were none, with the codes cleared; otherwise the environment keeps the failure's codes.
bool DeleteStoredControlString(ServiceEnvironment& environment, const ControlStringKey& key);

} // namespace csgen
