// The icons of a standard's document-definition tree in image-list order: the image numbers its
// definitions store in their roots and uses are positions in this list. Data elements 0-4 (plain,
// repeating, expanded, expanded repeating, error); composites 5-9, segments 10-14 and loops 15-19 (plain,
// expanded, repeating, expanded repeating, error); tables 20-22 and the transaction 23-25 (plain, expanded,
// error). A DTD's tree uses the first ten: attributes and text leaves as data elements, the root, elements
// and groups as composites.
#pragma once

#include "platform/base/Types.h"

#include <array>

inline constexpr std::array<UINT, 26> kStdTxDocDetIcons{362, 363, 364, 365, 382, 366, 367, 368, 369,
                                                        381, 370, 371, 372, 373, 380, 374, 375, 383,
                                                        384, 379, 415, 416, 417, 412, 413, 414};
