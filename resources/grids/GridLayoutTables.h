// The grid layout tables, one per file, gathered by InstallClientGrids.
#pragma once

#include "platform/grid/GridLayout.h"

// A const object is private to its file by default; the extern seen here by a table's own file is
// what lets InstallClientGrids link to it. A new layout needs a line here and one in that list.
extern const GridLayout kSegmentDetailGrid;
extern const GridLayout kCompositeDetailGrid;
extern const GridLayout kTransactionDetailGrid;
extern const GridLayout kCodeListGrid;
extern const GridLayout kForwardXLationGrid;
extern const GridLayout kReverseXLationGrid;
extern const GridLayout kADFHeaderGrid;
extern const GridLayout kADFLoopGrid;
extern const GridLayout kADFRecordGrid;
extern const GridLayout kADFStructGrid;
extern const GridLayout kTPContactsGrid;
extern const GridLayout kMapHLGrid;
extern const GridLayout kMapApplControlGrid;
