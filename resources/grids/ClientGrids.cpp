/*
 * Gathers the layout tables declared in GridLayoutTables.h into one list and hands it to the
 * platform's grid registry, which has to happen before a window with one of these grids is built.
 */
#include "resources/grids/ClientGrids.h"

#include "resources/grids/GridLayoutTables.h"

void InstallClientGrids() {
    // Static, so the list outlives the call whatever the registry keeps of it. A layout missing
    // here still compiles but is not installed.
    static const GridLayout* const layouts[] = {&kSegmentDetailGrid,     &kCompositeDetailGrid,
                                                &kTransactionDetailGrid, &kCodeListGrid,
                                                &kForwardXLationGrid,    &kReverseXLationGrid,
                                                &kADFHeaderGrid,         &kADFLoopGrid,
                                                &kADFRecordGrid,         &kADFStructGrid,
                                                &kTPContactsGrid,        &kMapHLGrid,
                                                &kMapApplControlGrid};
    GridLayouts::Install(layouts);
}
