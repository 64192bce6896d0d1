// The messages of the map loader, shown under the source name "Oldmap".
#pragma once

#include "platform/base/Types.h"

inline constexpr const char* kMapLoaderSource = "Oldmap";
inline constexpr UINT kQualifyingStructureMissing = 15881;
inline constexpr UINT kElementFormatNameMissing = 15882;
inline constexpr UINT kIncompleteStructure = 16749;
// A qualifier number too wide for its fixed-width text.
inline constexpr UINT kQualifierNumberTooWide = 15883;
