// The send maps of the map benchmarks over the bench transactions of MB100, MB300 and MB1000: every loop
// mapped twice, two elements of every segment occurrence, and on every third occurrence two more qualified
// by the first element; their compile as the Compile action runs it; and the plain read of the rows a
// compile of one of them reads.
#pragma once

#include "bench/support/BenchEditedObject.h"
#include "bench/support/BenchSystem.h"
#include "bench/support/BenchTransaction.h"
#include "compile/MapCtrlStrGenSR.h"
#include "core/EDIObject.h"
#include "core/MapCompilerMaker.h"
#include "objmgr/EDIObManager.h"
#include "tests/compile/maploader/MapLoaderFixture.h"

#include <cstdio>
#include <memory>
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

// The compile as the Compile action runs it: the map header row opened for editing, compiled by its object,
// whose save writes the rows, the control-string header row and the map's compiled mark in one transaction.
// A failed compile says so with the generator's state.
inline bool CompileMap(CEDILogicalDB& system, int segments) {
    constexpr int kMapKind = 500;
    auto manager = OpenForEditing(system, kMapKind, {MapName(segments)});
    if (!manager || manager->GetObject()->GetCurrentRow() == nullptr)
        return false;
    int state = -1;
    SetSendReceiveMapCompilerMaker([&state]() -> std::unique_ptr<CCtrlString> {
        struct StateKeeper : CMapCtrlStrGenSR {
            explicit StateKeeper(int& kept) : state(kept) {}
            ~StateKeeper() override { state = GetState(); }
            int& state;
        };
        return std::make_unique<StateKeeper>(state);
    });
    const bool compiled = manager->GetObject()->Compile() != FALSE;
    SetSendReceiveMapCompilerMaker(nullptr);
    if (!compiled)
        std::fprintf(stderr, "the map %s did not compile: state %d\n", MapName(segments).c_str(), state);
    return compiled;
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
