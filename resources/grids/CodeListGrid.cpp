// "CODELISTGRID": the entries of a code list (code list General page). The page narrows both columns to the
// table's field lengths.
#include "resources/grids/GridLayoutTables.h"

namespace {
constexpr GridColumnLayout kColumns[] = {
    {"Entry", GridControl::Edit, 150, 35, nullptr, false, 0, 0, nullptr},
    {"Entry Description", GridControl::Edit, 300, 63, nullptr, false, 0, 0, nullptr},
};
} // namespace

const GridLayout kCodeListGrid = {"CODELISTGRID", kColumns};
