// The instruction area of the send/receive map control string: records placed one after another, each with
// a type letter, its length and a flags word, then 16-bit, 32-bit and text fields by the layout of its type.
#pragma once

#include "compile/generator/MapGenContext.h"

#include <cstdint>
#include <span>

namespace csgen {

// A zero-filled record of the type and length at the current end of the instruction area, which grows by
// the length. A record that would pass the area's end records TP0315 and answers null; nothing is written.
unsigned char* EmitInstruction(MapGenContext& context, char type, std::uint8_t length);

// Ends the area with its 'Z' record and answers its length rounded up to a multiple of 8, the bytes added
// zeroed; -1 when the 'Z' record does not fit (TP0315). The current end stays at the 'Z' record's end.
std::int32_t CloseInstructionArea(MapGenContext& context);

// Converts every record of the area for the host, by the layout of its type: the type letter as text, the
// flags and each field once, the length byte kept. `wideQualifications` (ascending offsets) names the
// flagged 'H' records of element-value qualifications, whose value at 12 is 32-bit. Answers false, leaving
// the rest unconverted, at a record whose type and length have no layout.
bool ConvertInstructionsForHost(const HostConversions& convert, unsigned char* area, std::int32_t length,
                                std::span<const std::int32_t> wideQualifications = {});

} // namespace csgen
