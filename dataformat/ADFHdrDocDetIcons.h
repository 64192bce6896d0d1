// The icons of a data format's document-definition tree in image-list order: the image numbers the
// definition stores in its roots and uses are positions in this list (field 0-2, structure 3-7, record
// 8-12, loop 13-17, format 18-20; plain, expanded, repeating, expanded repeating, error as each kind has).
#pragma once

#include "platform/base/Types.h"

#include <array>

inline constexpr std::array<UINT, 21> kADFHdrDocDetIcons{
    362, 364, 382, 366, 367, 368, 369, 381, 370, 371, 372, 373, 380, 374, 375, 383, 384, 379, 376, 385, 377};
