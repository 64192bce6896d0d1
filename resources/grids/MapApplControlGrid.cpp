// "MAPAPPLCNTLGRID": the application control fields of a send or receive map: the field's data-format path
// and name (or the special literal or variable), its length (two digits, typed), and its sequence number.
#include "resources/grids/GridLayoutTables.h"

namespace {
constexpr GridColumnLayout kColumns[] = {
    {"Path", GridControl::Static, 200, 0, nullptr, false, 0, 0, nullptr},
    {"Field", GridControl::Static, 120, 0, nullptr, false, 0, 0, nullptr},
    {"Length", GridControl::Edit, 50, 2, nullptr, false, 0, 0, nullptr},
    {"Sequence", GridControl::Static, 0, 0, nullptr, false, 0, 0, nullptr},
};
} // namespace

const GridLayout kMapApplControlGrid = {"MAPAPPLCNTLGRID", kColumns};
