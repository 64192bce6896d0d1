// A data transformation map's control-string image cut into the rows it is stored in: 4000 bytes each, the
// last the rest; CSBYTES counts the 44-byte record header the generators' rows carry, so that every
// control-string table counts its rows alike.
#pragma once

#include "compile/generator/CtrlString.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

// Rows numbered from 1, CSCONT "1" on all but the last, CSTYPE "MP", the one date and time on each.
std::vector<csgen::ControlStringRow> SplitControlStringImage(std::span<const std::byte> image,
                                                             const std::string& mapName,
                                                             const std::string& genDate,
                                                             const std::string& genTime);
