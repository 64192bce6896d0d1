// Recording a status of the send/receive map generator together with the values of its host message, which
// the compile driver reads back from the control block's text area.
#pragma once

#include "compile/generator/MapGenContext.h"

#include <initializer_list>
#include <string_view>

namespace csgen {

inline constexpr int kMapGenMissingQualifiedMapping = 321;
inline constexpr std::size_t kStatusValueWidth = 18;
inline constexpr std::size_t kLongFieldValueWidth = 30; // the first value of 451 and 452

// Records the status (300-482) unless one is already recorded, and writes its values one after another,
// each blank-padded to its width, with their number. 321 does not stop the compile: its values are kept,
// the status stays clear and the warning flag is set.
void SetGenStatus(MapGenContext& context, int status, std::initializer_list<std::string_view> values = {});

} // namespace csgen
