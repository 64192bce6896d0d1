// The opening of a data transformation map up to its command tree on the screen, as the map benchmarks time
// it: the base definition loaded, then the map-detail document loaded and the command tree filled and shown,
// with the plain fetch of the same rows on the baseline's connection and the longest wait between two runs
// of window events (how long the window could not answer the user).
#pragma once

#include "bench/support/RecordsMapBench.h"

#include <string>

class CDatabase;
class CEDILogicalDB;

struct MapOpening {
    bool complete = false;
    double definition = 0;
    double loaded = 0;
    double ours = 0;
    double plain = 0;
    long plainRows = 0;
    double longestWait = 0;
    double inEvents = 0;
    long eventRuns = 0;
    long oursRoundTrips = 0; // the document's load and the tree's fill
    long plainRoundTrips = 0;
};

// Opens the records map of the names, of `nodes` nodes, on the offscreen platform (ui::StartHeadless and the
// client's images first); `complete` says the document and the tree hold every node.
MapOpening OpenMap(CEDILogicalDB& system, CDatabase& plainDb, const std::string& qualifier,
                   const RecordsMapNames& names, int nodes);
