// The send maps of the map benchmarks over the bench transactions of MB100, MB300 and MB1000: every loop
// mapped twice, two elements of every segment occurrence, and on every third occurrence two more qualified
// by the first element; and the plain read of the rows a compile of one of them reads.
#pragma once

#include "bench/support/BenchSystem.h"
#include "bench/support/BenchTransaction.h"
#include "tests/compile/maploader/MapLoaderFixture.h"

#include <string>

namespace mapbench {

inline std::string Dictionary(int segments) {
    return "MB" + std::to_string(segments);
}

inline std::string MapName(int segments) {
    return "BM" + std::to_string(segments);
}

inline maploader::MapDefinition BenchMap(int segments) {
    maploader::MapDefinition map{
        .name = MapName(segments), .standard = Dictionary(segments), .transaction = "T"};
    int occurrences = 0;
    for (int k = 1; k <= segments; ++k) {
        const bool opens = (k - 1) % kBenchLoopSize == 0;
        const int opener = k - (k - 1) % kBenchLoopSize;
        for (int loop = 1; loop <= 2; ++loop) {
            map.segments.push_back({.table = 1,
                                    .position = k,
                                    .occurrence = loop,
                                    .parentTable = opens ? 0 : 1,
                                    .parentPosition = opens ? 0 : opener,
                                    .parentOccurrence = opens ? 0 : loop});
            ++occurrences;
            for (int position = 1; position <= 2; ++position)
                map.elements.push_back({.table = 1,
                                        .position = k,
                                        .occurrence = loop,
                                        .elementPosition = position,
                                        .path = "ORDTRL",
                                        .field = "QTY"});
            if (occurrences % 3 != 0)
                continue;
            int n = 0;
            for (const char* value : {"A", "B"})
                map.elements.push_back({.table = 1,
                                        .position = k,
                                        .occurrence = loop,
                                        .elementPosition = 3,
                                        .mappingOccurrence = ++n,
                                        .path = "ORDTRL",
                                        .field = "QTY",
                                        .qualifyingPosition = 1,
                                        .qualifier = value});
        }
    }
    return map;
}

// One SELECT per table of the map's and its standard's rows.
inline double ReadPlain(CDatabase& plain, const std::string& qualifier, int segments) {
    return FetchTablesPlainTimed(plain, qualifier, {"EDIMAPHEAD", "EDIMAPAPPLCNTL", "EDIMAPSEG", "EDIMAPELE"},
                                 "MAPID", MapName(segments)) +
           FetchTablesPlainTimed(
               plain, qualifier,
               {"EDISTDSTH", "EDISTDTXH", "EDISTDTXD", "EDISTDSGD", "EDISTDSGN", "EDISTDDED", "EDISTDDEH"},
               "STDID", Dictionary(segments));
}

} // namespace mapbench
