#include "bench/support/MapOpening.h"

#include "bench/support/RoundTrips.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "dataformat/ADFHeaderDetails.h"
#include "mapedit/MapDetailDoc.h"
#include "mapedit/MapTreeCtl.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/Seams.h"
#include "platform/odbc/Database.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/WindowStyles.h"

#include <algorithm>
#include <chrono>

namespace {
constexpr int kMapKind = 500;
constexpr int kFormatKind = 402;
} // namespace

MapOpening OpenMap(CEDILogicalDB& system, CDatabase& plainDb, const std::string& qualifier,
                   const RecordsMapNames& names, int nodes) {
    MapOpening result;
    CEDIObRow* formatRow = nullptr;
    // The row comes from an object of the returned manager, so the manager is kept until the
    // function ends.
    auto format = OpenFirstRow(system, kFormatKind, {names.dictionary, names.format}, formatRow);
    CADFHeaderDetails definition;
    const auto definitionStart = BenchClock::now();
    // Only label setup and load count as definition time; reading the format's first row is
    // already done.
    bool complete = format && definition.InitLabels(nullptr, names.dictionary, names.format, 0) &&
                    definition.Load(formatRow);
    result.definition = SecondsSince(definitionStart);

    // The result is dropped on purpose: it clears the exchanges counted so far, so the next call
    // gives those of the plain fetch alone.
    roundtrips::Take();
    const PlainFetch plain = FetchMapRowsPlain(plainDb, qualifier, names.map);
    result.plainRoundTrips = roundtrips::Take();
    result.plain = plain.seconds;
    result.plainRows = plain.rows;

    MapPageStandIn host;
    // Must be set before the document loads, since the host answers the request for the base
    // document with this pointer.
    host.definition = &definition;
    if (!host.CreateEx(0, "bench", WS_POPUP | WS_VISIBLE, CRect{0, 0, 500, 700}, nullptr))
        return result;
    ui::ProcessPendingEvents();
    CEDIObRow* mapRow = nullptr;
    // Opened before the clock starts, so finding the map's first row is in none of the opening
    // figures.
    auto map = OpenFirstRow(system, kMapKind, {names.map}, mapRow);
    // Window events run wherever the client lets them; the longest gap between two runs is how long the
    // window could not answer the user.
    auto lastRun = BenchClock::now();
    // A wait runs from the end of one event run to the start of the next: a run ending at 1.00 s
    // and the next starting at 1.03 s give 0.03 s. The lambda refers to locals of this function,
    // so it has to be replaced before they go out of scope.
    SetMessagePump([&] {
        result.longestWait = std::max(result.longestWait, SecondsSince(lastRun));
        const auto runStart = BenchClock::now();
        ui::ProcessPendingEvents();
        lastRun = BenchClock::now();
        result.inEvents += std::chrono::duration<double>(lastRun - runStart).count();
        ++result.eventRuns;
    });
    CMapDetailDoc document(&host);
    auto* tree = new CMapTreeCtl;
    roundtrips::Take();
    const auto start = BenchClock::now();
    // Restarted here so that creating the document and tree objects does not count as a wait.
    lastRun = start;
    complete = complete && map && document.Load(&host, mapRow);
    result.loaded = SecondsSince(start);
    // The chain stops at the first failure, so the tree is never filled from a document that did
    // not load.
    complete = complete && tree->Create(map.get(), &host, nullptr, 1, names.map) && tree->Fill(&document);
    ui::ProcessPendingEvents();
    result.ours = SecondsSince(start);
    result.oursRoundTrips = roundtrips::Take();
    // Covers the stretch after the last pump run; without it a fill that never let events run
    // would report no wait.
    result.longestWait = std::max(result.longestWait, SecondsSince(lastRun));
    SetMessagePump(&ui::ProcessPendingEvents);
    // Both counts must be one more than the nodes asked for: 1000 nodes need 1001 in the document
    // and in the tree.
    result.complete = complete && document.GetNodeCount() == nodes + 1 && tree->GetCount() == UINT(nodes + 1);
    tree->DestroyWindow();
    host.DestroyWindow();
    ui::ProcessPendingEvents();
    return result;
}
