// The send/receive map control-string generator: compiles the map named in the control block (its header,
// segment and element usages, rules and data format as the environment's loaders answer them) into the
// map string "MP  " and the data-format part "AD  " of its data format (and of the standard's second data
// format when that differs), in the byte order and character set of the control block's platform,
// replacing their stored rows.
#pragma once

#include "compile/generator/ServiceEnvironment.h"

namespace csgen {

// Results besides 0 and the statuses 300-482 (whose values are left in the control block's text area)
// and the CS codes of host errors.
inline constexpr int kMapGenNoApplicationControl = 70; // success: the map uses no application control
inline constexpr int kMapGenSegmentNotMapped = 310;    // success: nothing is written
inline constexpr int kMapGenQualifiedMappingMissing = 321; // success with a warning

// `unused` is not read.
int CompileMapControlString(ServiceEnvironment& environment, void* unused, CSGCB& control);

} // namespace csgen
