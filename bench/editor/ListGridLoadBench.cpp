// Loading a list of 100,000 rows (query type 304) into a list grid window as a list window does: the first
// section is drawn at once and every further row arrives while window events run, as the application runs
// them. Each round prints the time to the first section against the plain ODBC loop's time to its 25th row,
// the longest wait between two event runs after it (how long the window could not answer), the time to the
// full list against the plain loop over the same statement, their ratio and the heap each row holds.
//   bench_list_grid [pg] [rows=N] [rounds=N]
#include "bench/support/BenchQueryServices.h"
#include "bench/support/BenchSystem.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "editor/ListGrid.h"
#include "objmgr/Query.h"
#include "platform/base/Seams.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowStyles.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {
constexpr int kCodeLists = 304;
constexpr UINT kListDialog = 9901;
constexpr int kListControl = 1030;
constexpr DialogControl kControls[] = {{ControlKind::Static, kListControl, "", SS_LEFT, 0, 0, 400, 250}};
constexpr DialogTemplate kTemplate = {kListDialog, "List", WS_POPUP | WS_CAPTION, 0, 0,        0,
                                      400,         250,    "MS Sans Serif",       8, kControls};
constexpr const DialogTemplate* kTemplates[] = {&kTemplate};

// A list grid that notes when the first section reaches it.
class TimedListGrid : public CListGrid {
public:
    BOOL LoadSection(CQuery* section) override {
        if (firstSection < 0) {
            firstSection = SecondsSince(start);
            shownAt = BenchClock::now();
        }
        return CListGrid::LoadSection(section);
    }
    BenchClock::time_point start;
    BenchClock::time_point shownAt;
    double firstSection = -1;
};

struct GridFill {
    bool complete = false;
    double firstSection = 0;
    double longestWait = 0;
    double seconds = 0;
    double bytesPerRow = 0;
};

GridFill FillGrid(CEDILogicalDB& system, long rows) {
    GridFill fill;
    CDialog window(kListDialog);
    TimedListGrid grid;
    if (!window.Create(kListDialog) || !grid.SubclassDlgItem(kListControl, &window))
        return fill;
    grid.Initialize();
    window.ShowWindow(SW_SHOW);
    ui::ProcessPendingEvents();

    // Window events run as the application runs them; the longest gap between two runs once the list
    // shows is how long the window could not answer the user.
    BenchClock::time_point lastPump;
    SetMessagePump([&] {
        fill.longestWait = std::max(fill.longestWait, SecondsSince(std::max(lastPump, grid.shownAt)));
        ui::ProcessPendingEvents();
        lastPump = BenchClock::now();
    });
    CQuery query(kCodeLists);
    if (query.Load()) {
        const std::size_t heapBefore = HeapInUse();
        grid.start = BenchClock::now();
        const BOOL ran = query.Execute(&system, &grid, FALSE);
        fill.seconds = SecondsSince(grid.start);
        fill.bytesPerRow = (double(HeapInUse()) - double(heapBefore)) / double(rows);
        fill.firstSection = grid.firstSection;
        fill.complete = ran && grid.GetRowCount() == rows;
    }
    SetMessagePump(&ui::ProcessPendingEvents);
    window.DestroyWindow();
    ui::ProcessPendingEvents();
    return fill;
}
} // namespace

namespace {
int Run(const BenchOptions& options) {
    ui::StartHeadless();
    ui::InstallWindowSeams();
    DialogTemplates::Install(kTemplates);
    BenchSystem bench(options.driver);
    if (!bench.IsReady())
        return 1;
    bench.FillCodeLists(options.rows);

    CEDILogicalDB system;
    if (!bench.Open(system))
        return 1;
    BenchQueryServices services(&system);
    std::string select;
    system.GetDatabaseFor(kCodeLists)->SetStatementObserver([&](const std::string& sql) { select = sql; });

    // One fill first, so both read a warm database; the query's statement is the baseline's too.
    if (!FillGrid(system, options.rows).complete)
        return 1;
    std::printf("%s, %ld rows; statement: %s\n", bench.DriverName(), options.rows, select.c_str());

    BenchRounds rounds;
    bool complete = true;
    for (int round = 1; round <= options.rounds; ++round) {
        const PlainFetch plain = FetchPlainTimed(BenchSystem::DataSource(), select, CQuery::kFirstSection);
        const GridFill fill = FillGrid(system, options.rows);
        complete = complete && fill.complete && plain.rows == options.rows;
        rounds.Add("plain loop s", plain.seconds);
        rounds.Add("list grid window s", fill.seconds);
        rounds.Add("ratio", fill.seconds / plain.seconds);
        rounds.Add("first section s", fill.firstSection);
        rounds.Add("plain loop's 25th row s", plain.toSection);
        rounds.Add("first section after the 25th row s", fill.firstSection - plain.toSection);
        rounds.Add("longest wait between event runs s", fill.longestWait);
        rounds.Add("heap bytes per fetched row", fill.bytesPerRow);
        rounds.PrintRound(round);
    }
    rounds.PrintRanges();
    system.Disconnect();
    return complete ? 0 : 1;
}
} // namespace

int main(int argc, char** argv) {
    return RunBench(argc, argv, &Run);
}
