// "STDTXDGRID": the segment usages of a transaction (transaction Details page).
#include "resources/grids/GridLayoutTables.h"

namespace {
// Two columns are headed ">1", so tell them apart by position: counting from 0, column 5 belongs
// to Max Use and column 8 to Loop Repeat. The text length alone does not keep a number in range:
// Pos takes 5 digits, so 40000 fits and only the limit of 32000 rules it out. The bounds are
// repeated in the message, so change both together.
constexpr GridColumnLayout kColumns[] = {
    {"Table", GridControl::SpinEdit, 45, 5, nullptr, true, 1, 32767,
     "Please enter an integer between 1 and 32767."},
    {"Pos", GridControl::SpinEdit, 45, 5, nullptr, true, 1, 32000,
     "Please enter an integer between 1 and 32000."},
    {"Segment", GridControl::ComboBox, 75, 8, nullptr, false, 0, 0, nullptr},
    {"Req Des", GridControl::DropDownList, 60, 0, "C\nF\nM\nO\n", false, 0, 0, nullptr},
    {"Max Use", GridControl::SpinEdit, 60, 4, nullptr, true, 1, 9999,
     "Please enter an integer between 1 and 9999."},
    {">1", GridControl::CheckBox, 30, 0, nullptr, false, 0, 0, nullptr},
    {"Loop ID", GridControl::Edit, 60, 6, nullptr, false, 0, 0, nullptr},
    {"Loop Repeat", GridControl::SpinEdit, 75, 6, nullptr, true, 0, 999999,
     "Please enter an integer between 0 and 999999."},
    {">1", GridControl::CheckBox, 30, 0, nullptr, false, 0, 0, nullptr},
    {"Loop Level", GridControl::SpinEdit, 65, 2, nullptr, true, 0, 16,
     "Please enter an integer between 0 and 16."},
    {"Segment Description", GridControl::Static, 220, 0, nullptr, false, 0, 0, nullptr},
};
} // namespace

// Including GridLayoutTables.h gives this const external linkage; without it InstallClientGrids
// would not link.
const GridLayout kTransactionDetailGrid = {"STDTXDGRID", kColumns};
