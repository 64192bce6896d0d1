// "MAPHLGRID": the other mappings of a hierarchical loop in the HL qualification dialog, read only.
#include "resources/grids/GridLayoutTables.h"

namespace {
constexpr GridColumnLayout kColumns[] = {
    {"Base Node Number", GridControl::Edit, 100, 5, nullptr, false, 0, 0, nullptr},
    {"Node Number", GridControl::Edit, 80, 5, nullptr, false, 0, 0, nullptr},
    {"HL03 Code", GridControl::Edit, 70, 2, nullptr, false, 0, 0, nullptr},
    {"Parent's HL03 Code", GridControl::Edit, 110, 2, nullptr, false, 0, 0, nullptr},
    {"Path", GridControl::Edit, 160, 255, nullptr, false, 0, 0, nullptr},
};
} // namespace

const GridLayout kMapHLGrid = {"MAPHLGRID", kColumns};
