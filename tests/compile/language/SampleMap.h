// A small map for compile tests and the fuzz target. Source document 1: \Doc\Rec (repeating record) with
// Amount (Real), Name (Character), Flag (Boolean), and \Doc\Other and \Doc\Re. Target document 2: \Out with
// Total (Real), Count (Integer), Text (Character, repeating), Line (repeating compound), Data (Binary).
// Reference ids:
//   1 Total  2 Amount  3 Name  4 Count  5 Text  6 Line  7 Flag  8 local Counter  9 special $SYSDATE
//   10 THIS  11 relative .\Name  12 relative ..\Other  13 \Out  14 global Limit  15 Data  16 \Doc\Rec
//   17 \Doc\Re
// Map nodes: 1 the root, 2 the mapped item \Doc\Rec under it.
#pragma once

#include "tests/compile/language/MapCSModelDouble.h"

namespace sample_map {
inline constexpr int kSource = 1;
inline constexpr int kTarget = 2;
inline constexpr int kCompound = 1;
inline constexpr int kSimple = 6;

void Build(ModelDouble& model);
} // namespace sample_map
