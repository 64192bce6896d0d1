// The data-format control-string generator: compiles the data format that the environment's long loader
// holds (named at the control block's name) into the "DF  " control string beside a data transformation
// map, in the byte order and character set of the control block's platform, replacing its stored rows.
#pragma once

#include "compile/generator/ServiceEnvironment.h"

#include <cstdint>

namespace csgen {

// Statuses besides 0 and the code of a failed service.
inline constexpr int kAdfNoContext = 17;
inline constexpr int kAdfSpecialFieldUnknown = 305;
inline constexpr int kAdfTooLarge = 316;
inline constexpr int kAdfNotDefined = 319;
inline constexpr int kAdfIncompleteStructure = 482;

// `unused` is not read. Statuses 305 and 319 leave their value (the field name, the data format name) in
// the control block's text area.
int CompileADFControlString(ServiceEnvironment& environment, void* unused, CSGCB& control);

} // namespace csgen
