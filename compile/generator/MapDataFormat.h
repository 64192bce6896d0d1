// Loading a data format for the send/receive map control string: its structure records (short form) and
// the index of its structures, each in an area of its own that the context frees.
#pragma once

#include "compile/generator/MapGenContext.h"

#include <string_view>

namespace csgen {

inline constexpr int kGenFormatLoaded = 0;
inline constexpr int kGenFormatTooLarge = 1;   // status 316
inline constexpr int kGenFormatNotDefined = 2; // status 319
inline constexpr int kGenFormatNotFound = 3;
inline constexpr int kGenFormatNoStorage = 4; // status 17

inline constexpr std::uint16_t kMapIndexRepeating = 0x8000;
inline constexpr std::uint16_t kMapIndexFirst = 0x4000;
inline constexpr std::uint16_t kMapIndexLast = 0x0001;

// Fills `format` and the 352-byte `header`. Links between records stay record numbers from 1 until the
// table is prepared for writing. An incomplete structure (no occurrences) records status 482; the areas
// are kept for the context to free either way.
int LoadGenDataFormat(MapGenContext& context, LoadedDataFormat& format, std::string_view name, char* header);

// Readies the loaded table and index for the host: links become byte offsets within the table, a
// structure's kind becomes 0xFF and its second letter, a field's data type its type class; then every
// field is converted by the context's conversions (the table with its zeroed end record).
void PrepareGenDataFormatForHost(const MapGenContext& context, LoadedDataFormat& format);

// Frees the format's areas (null ones are skipped).
void FreeGenDataFormat(MapGenContext& context, LoadedDataFormat& format);

} // namespace csgen
