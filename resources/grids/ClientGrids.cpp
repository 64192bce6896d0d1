#include "resources/grids/ClientGrids.h"

#include "resources/grids/GridLayoutTables.h"

void InstallClientGrids() {
    static const GridLayout* const layouts[] = {&kSegmentDetailGrid,     &kCompositeDetailGrid,
                                                &kTransactionDetailGrid, &kCodeListGrid,
                                                &kForwardXLationGrid,    &kReverseXLationGrid};
    GridLayouts::Install(layouts);
    static const GridLayout* const partnerLayouts[] = {&kTPContactsGrid};
    GridLayouts::Install(partnerLayouts);
}
