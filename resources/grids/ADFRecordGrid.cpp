// "ADFRECORDGRID": the structures and fields of a record (record Details page).
#include "resources/grids/ADFFieldMemberColumns.h"
#include "resources/grids/GridLayoutTables.h"

const GridLayout kADFRecordGrid = {"ADFRECORDGRID", grids::kFieldMemberColumns};
