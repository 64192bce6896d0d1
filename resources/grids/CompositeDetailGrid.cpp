// "STDDEDGRID": the data elements of a composite data element (data element Details page).
#include "resources/grids/GridLayoutTables.h"

namespace {
constexpr GridColumnLayout kColumns[] = {
    {"Pos", GridControl::SpinEdit, 45, 5, nullptr, true, 1, 32000,
     "Please enter an integer between 1 and 32000."},
    {"Data Element", GridControl::ComboBox, 95, 8, nullptr, false, 0, 0, nullptr},
    {"Req Des", GridControl::DropDownList, 60, 0, "C\nM\nO\n", false, 0, 0, nullptr},
    {"Element Description", GridControl::Static, 300, 0, nullptr, false, 0, 0, nullptr},
};
} // namespace

const GridLayout kCompositeDetailGrid = {"STDDEDGRID", kColumns};
