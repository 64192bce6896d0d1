// "ADFSTRUCTGRID": the structures and fields of a structure (structure Details page).
#include "resources/grids/ADFFieldMemberColumns.h"
#include "resources/grids/GridLayoutTables.h"

const GridLayout kADFStructGrid = {"ADFSTRUCTGRID", grids::kFieldMemberColumns};
