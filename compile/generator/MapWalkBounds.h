// The bounded stacks and lists of the send/receive map walk: open loop-start records, open key-break blocks
// and the qualifier structure indexes of the current qualification. Passing a bound records TP0315 and
// changes nothing, so the walk stops at its next status check without writing past an area.
#pragma once

#include "compile/generator/MapGenContext.h"

#include <cstdint>
#include <span>

namespace csgen {

bool PushOpenLoop(MapGenContext& context, std::int32_t loopStartOffset);
// The offset of the innermost open loop-start record, removed from the stack; -1 when none is open.
std::int32_t PopOpenLoop(MapGenContext& context);

// A zero-filled block at the next nesting level, or null.
KeyBreakBlock* OpenKeyBreakBlock(MapGenContext& context);
// The innermost open block, or null.
KeyBreakBlock* InnermostKeyBreakBlock(MapGenContext& context);
void CloseKeyBreakBlock(MapGenContext& context);

bool AppendQualifierIndex(MapGenContext& context, std::int16_t structureIndex);
std::span<const std::int16_t> QualifierIndexes(const MapGenContext& context);
void ClearQualifierIndexes(MapGenContext& context);

} // namespace csgen
