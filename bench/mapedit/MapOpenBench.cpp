// Opening data transformation maps up to the command tree on the screen: maps of 1,000, 10,000 and 50,000
// nodes over a records format (a bound node and a command node of two rows per element, so twice as many
// command rows as elements), the base definition loaded, then the map-detail document loaded and the command
// tree filled and shown on the offscreen platform, against the plain ODBC fetch loops of the same rows as the
// model's benchmark, in the same run. Prints the times, the ratio, the time per node (which should not grow
// with the map) and the longest wait between two runs of window events while the map opened.
#include "bench/support/BenchSystem.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "dataformat/ADFHeaderDetails.h"
#include "mapedit/MapDetailDoc.h"
#include "mapedit/MapMessages.h"
#include "mapedit/MapPaneMessages.h"
#include "mapedit/MapTreeCtl.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/Seams.h"
#include "platform/odbc/Database.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowStyles.h"
#include "resources/images/ClientImages.h"
#include "tests/support/LoadedObject.h"
#include "tests/support/MapFixture.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kMapKind = 500;
constexpr int kFormatKind = 402;
constexpr int kFieldsPerRecord = 9;
constexpr int kNodeCounts[] = {1000, 10000, 50000};

// The Details page the tree's pane stands in: hands over the format and answers references with their path.
class HostPage : public CWnd {
public:
    HostPage() {
        MapMessage(WM_MAP_GETBASEDOCUMENT, [this](WPARAM wParam, LPARAM) {
            *reinterpret_cast<CDocumentDetail**>(wParam) = definition;
            return LRESULT(TRUE);
        });
        MapMessage(WM_MAP_RESOLVEREFERENCE, [](WPARAM, LPARAM lParam) {
            auto& request = *reinterpret_cast<CMapRefRequest*>(lParam);
            request.result = request.name;
            return LRESULT(TRUE);
        });
    }
    CDocumentDetail* definition = nullptr;
};

struct Names {
    std::string dictionary;
    std::string format;
    std::string map;
};

Names NamesOf(int nodes) {
    const std::string n = std::to_string(nodes);
    return {"OPENDICT" + n, "OPENFMT" + n, "OPEN" + n};
}

// A map of nodes / 2 elements: as many bound nodes and command nodes.
void WriteMap(const BenchSystem& bench, int nodes) {
    CDatabase db;
    db.Open(BenchSystem::DataSource());
    const Names names = NamesOf(nodes);
    const int elements = nodes / 2;
    const DataFormatFixture::FormatSize size{elements / (kFieldsPerRecord + 1), kFieldsPerRecord};
    db.BeginTrans();
    DataFormatFixture(db, bench.Qualifier()).WriteRecordsFormat(names.dictionary, names.format, size);
    MapFixture(db, bench.Qualifier()).WriteRecordsMap(names.map, names.dictionary, names.format, size);
    db.CommitTrans();
}

std::unique_ptr<CEDIObManager> OpenFirst(CEDILogicalDB& system, int kind, const std::vector<std::string>& key,
                                         CEDIObRow*& row) {
    row = nullptr;
    auto manager = LoadFirstObject(system, kind, key);
    std::vector<CEDIObRow*> rows;
    if (!manager || !manager->GetObject()->ReadAllRows(rows) || rows.empty())
        return nullptr;
    row = rows.front();
    return manager;
}

int Run(const BenchOptions& options) {
    ui::StartHeadless();
    InstallClientImages();
    BenchSystem bench(options.driver);
    if (!bench.IsReady())
        return 1;
    for (int nodes : kNodeCounts)
        WriteMap(bench, nodes);
    CEDILogicalDB system;
    if (!bench.Open(system))
        return 1;
    const std::string table = bench.Qualifier().empty() ? "" : bench.Qualifier() + ".";

    std::printf("%s: maps of N nodes (N/2 bound, N/2 commands, N command rows), loaded and shown in the "
                "command tree\n",
                bench.DriverName());
    std::map<int, double> perNode;
    bool complete = true;
    for (int nodes : kNodeCounts) {
        const Names names = NamesOf(nodes);
        CEDIObRow* formatRow = nullptr;
        auto format = OpenFirst(system, kFormatKind, {names.dictionary, names.format}, formatRow);
        CADFHeaderDetails definition;
        const auto definitionStart = BenchClock::now();
        complete = complete && format && definition.InitLabels(nullptr, names.dictionary, names.format, 0) &&
                   definition.Load(formatRow);
        const double definitionSeconds = SecondsSince(definitionStart);

        const std::string where = " WHERE MAPID = '" + names.map + "'";
        const auto plainStart = BenchClock::now();
        long plainRows = 0;
        for (const char* plainTable : {"EDIMAPREF", "EDIMAPNODES", "EDIMAPCMDS"})
            plainRows += FetchPlain(BenchSystem::DataSource(), "SELECT * FROM " + table + plainTable + where);
        const double plain = SecondsSince(plainStart);

        HostPage host;
        host.definition = &definition;
        if (!host.CreateEx(0, "bench", WS_POPUP | WS_VISIBLE, CRect{0, 0, 500, 700}, nullptr))
            return 1;
        ui::ProcessPendingEvents();
        CEDIObRow* mapRow = nullptr;
        auto map = OpenFirst(system, kMapKind, {names.map}, mapRow);
        // Window events run wherever the client lets them; the longest gap between two runs is how long the
        // window could not answer the user.
        double longestWait = 0;
        double inEvents = 0;
        long eventRuns = 0;
        auto lastRun = BenchClock::now();
        SetMessagePump([&] {
            longestWait = std::max(longestWait, SecondsSince(lastRun));
            const auto runStart = BenchClock::now();
            ui::ProcessPendingEvents();
            lastRun = BenchClock::now();
            inEvents += std::chrono::duration<double>(lastRun - runStart).count();
            ++eventRuns;
        });
        CMapDetailDoc document(&host);
        auto* tree = new CMapTreeCtl;
        const auto start = BenchClock::now();
        lastRun = start;
        complete = complete && map && document.Load(&host, mapRow);
        const double loaded = SecondsSince(start);
        complete = complete && tree->Create(map.get(), &host, nullptr, 1, names.map) && tree->Fill(&document);
        ui::ProcessPendingEvents();
        const double ours = SecondsSince(start);
        longestWait = std::max(longestWait, SecondsSince(lastRun));
        SetMessagePump(&ui::ProcessPendingEvents);
        complete = complete && document.GetNodeCount() == nodes + 1 && tree->GetCount() == UINT(nodes + 1);

        std::printf("N = %d: definition load %.3f s; map load %.3f s, tree filled and shown %.3f s; total "
                    "%.3f s, %.2f us per node\n",
                    nodes, definitionSeconds, loaded, ours - loaded, ours, ours * 1e6 / nodes);
        std::printf(
            "    plain ODBC fetch of the same %ld rows: %.3f s; ratio map opened / plain: %.2f (goal at "
            "most 3 at 10,000)\n",
            plainRows, plain, ours / plain);
        std::printf(
            "    longest wait between event runs: %.3f s; %ld event runs took %.3f s of it (%.2f x plain)\n",
            longestWait, eventRuns, inEvents, inEvents / plain);
        perNode[nodes] = ours / nodes;
        tree->DestroyWindow();
        host.DestroyWindow();
        ui::ProcessPendingEvents();
    }
    std::printf("time per node at 50,000 / at 10,000: %.2f (goal at most 1.5)\n",
                perNode[50000] / perNode[10000]);
    system.Disconnect();
    return complete ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return RunBench(argc, argv, &Run);
}
