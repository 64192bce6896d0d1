// "RXTABLEGRID": the value pairs of a reverse translation table (its General page). The page narrows both
// columns to the table's field lengths.
#include "resources/grids/GridLayoutTables.h"

namespace {
constexpr GridColumnLayout kColumns[] = {
    {"EDI Standards Or Trading Partner Value", GridControl::Edit, 250, 35, nullptr, false, 0, 0, nullptr},
    {"Local Value", GridControl::Edit, 200, 63, nullptr, false, 0, 0, nullptr},
};
} // namespace

const GridLayout kReverseXLationGrid = {"RXTABLEGRID", kColumns};
