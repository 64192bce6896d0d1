// "FXTABLEGRID": the value pairs of a forward translation table (its General page). The page narrows both
// columns to the table's field lengths.
#include "resources/grids/GridLayoutTables.h"

namespace {
constexpr GridColumnLayout kColumns[] = {
    {"Local Value", GridControl::Edit, 150, 35, nullptr, false, 0, 0, nullptr},
    {"EDI Standards Or Trading Partner Value", GridControl::Edit, 300, 63, nullptr, false, 0, 0, nullptr},
};
} // namespace

const GridLayout kForwardXLationGrid = {"FXTABLEGRID", kColumns};
