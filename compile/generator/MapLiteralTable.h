// The literal table of the send/receive map control string: entries {int16 length, bytes, a pad byte when
// the length is odd} ended by a 16-bit zero; a negative length marks binary data of 16-bit or 32-bit
// integers. Equal entries of one kind are stored once, found through the context's hash index; entries of
// different kinds are never shared, since each kind is converted for the host in its own way.
#pragma once

#include "compile/generator/MapGenContext.h"

#include <cstdint>

namespace csgen {

enum class LiteralKind { Text = 0, Int16Array = 1, Int32Array = 2 };

// The offset of an entry of the kind holding the bytes: an equal entry's (the already-interned flag is then
// set) or a new one's. A table that would pass its capacity, or a length its 16-bit field cannot hold,
// records TP0317 and answers -1. An empty text is an entry of length 0: its two bytes equal the table's end
// mark, and readers tell them apart by the mark's place (the end of the table), not by the zero.
std::int32_t InternLiteral(MapGenContext& context, std::int32_t length, const void* bytes, LiteralKind kind);

// The length the table is written with: its entries, each of an even length, and the end mark.
std::int32_t LiteralTableLength(const MapGenContext& context);

// Converts the table and its end mark for the host: texts through the text conversion, binary entries as
// 16-bit units, the two halves of each 32-bit integer swapped first where the host's byte order differs.
void ConvertLiteralTableForHost(MapGenContext& context);

} // namespace csgen
