// "ADFHEADERGRID": the loops and records of a data format (data format Details page). The first three
// columns carry the member's key and show no heading.
// The key is shown above the grid and numbered at the save: its columns are kept out of sight, one pixel wide.
#include "resources/grids/GridLayoutTables.h"

namespace {
constexpr GridColumnLayout kColumns[] = {
    {"", GridControl::Static, 1, 0, nullptr, false, 0, 0, nullptr},
    {"", GridControl::Static, 1, 0, nullptr, false, 0, 0, nullptr},
    {"", GridControl::Static, 1, 0, nullptr, false, 0, 0, nullptr},
    {"Type", GridControl::DropDownList, 55, 0, "LOOP\nREC\n", false, 0, 0, nullptr},
    {"Loop/Record Name", GridControl::ComboBox, 140, 30, nullptr, false, 0, 0, nullptr},
    {"Area", GridControl::DropDownList, 70, 0, "Header\nDetail\nTrailer\n", false, 0, 0, nullptr},
    {"Max Use", GridControl::SpinEdit, 60, 5, nullptr, true, 1, 32767,
     "Please enter an integer between 1 and 32767."},
    {"Infinite", GridControl::CheckBox, 50, 0, nullptr, false, 0, 0, nullptr},
    {"Record ID", GridControl::Edit, 80, 16, nullptr, false, 0, 0, nullptr},
    {"Description", GridControl::Edit, 200, 0, nullptr, false, 0, 0, nullptr},
};
} // namespace

const GridLayout kADFHeaderGrid = {"ADFHEADERGRID", kColumns};
