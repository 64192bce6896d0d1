// The columns of the member grids of records and structures ("ADFRECORDGRID", "ADFSTRUCTGRID"): the
// member's key without heading, type, structure or field name, occurs, occurs depending, the field's data
// type and length, and the description. The page gives the name, occurs-depending and data-type choices.
// The key is shown above the grid and numbered at the save: its columns are kept out of sight, one pixel wide.
#pragma once

#include "platform/grid/GridLayout.h"

namespace grids {

inline constexpr GridColumnLayout kFieldMemberColumns[] = {
    {"", GridControl::Static, 1, 0, nullptr, false, 0, 0, nullptr},
    {"", GridControl::Static, 1, 0, nullptr, false, 0, 0, nullptr},
    {"", GridControl::Static, 1, 0, nullptr, false, 0, 0, nullptr},
    {"Type", GridControl::DropDownList, 60, 0, "FIELD\nSTRUCT\n", false, 0, 0, nullptr},
    {"Structure / Field Name", GridControl::ComboBox, 140, 30, nullptr, false, 0, 0, nullptr},
    {"Occurs", GridControl::SpinEdit, 55, 5, nullptr, true, 1, 32767,
     "Please enter an integer between 1 and 32767."},
    {"Occurs Depending", GridControl::ComboBox, 120, 30, nullptr, false, 0, 0, nullptr},
    {"Data Type", GridControl::DropDownList, 70, 0, nullptr, false, 0, 0, nullptr},
    {"Field Len", GridControl::SpinEdit, 60, 5, nullptr, true, 1, 32767,
     "Please enter an integer between 1 and 32767."},
    {"Description", GridControl::Edit, 180, 0, nullptr, false, 0, 0, nullptr},
};

} // namespace grids
