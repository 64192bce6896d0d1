// Loading a list of 100,000 rows (query type 304) into a list grid window as a list window does: the first
// section is drawn at once and every further row arrives while window events run, as the application runs
// them. Each round runs the fill and its baseline in turn: the plain ODBC loop of the same statement filling
// a plain table view of the same size (PlainViews.h). It prints the time until the first section is
// painted against the plain loop's time to its 25th row (and their ratio), the longest wait between two
// event runs after it (how long the window could not answer), the time until the full list is painted
// against the baseline's, their ratio, the statements the fill ran and the heap each row holds.
//   bench_list_grid [pg] [rows=N] [rounds=N]
#include "bench/support/BenchSystem.h"
#include "bench/support/CodeListBench.h"
#include "bench/support/PlainViews.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "editor/ListGrid.h"
#include "objmgr/Query.h"
#include "platform/base/Seams.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/PlainViews.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowStyles.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {
constexpr int kCodeLists = CodeListBench::kCodeLists;
constexpr UINT kListDialog = 9901;
constexpr int kListControl = 1030;
constexpr DialogControl kControls[] = {{ControlKind::Static, kListControl, "", SS_LEFT, 0, 0, 400, 250}};
constexpr DialogTemplate kTemplate = {kListDialog, "List", WS_POPUP | WS_CAPTION, 0, 0,        0,
                                      400,         250,    "MS Sans Serif",       8, kControls};
constexpr const DialogTemplate* kTemplates[] = {&kTemplate};

struct GridFill {
    bool complete = false;
    double firstSection = -1;
    double longestWait = 0;
    double seconds = 0;
    double bytesPerRow = 0;
    CRect size; // of the grid, for the baseline's view
};

GridFill FillGrid(CEDILogicalDB& system, long rows) {
    GridFill fill;
    CDialog window(kListDialog);
    CListGrid grid;
    PaintWatch watch;
    if (!window.Create(kListDialog) || !grid.SubclassDlgItem(kListControl, &window) || !watch.Watch(grid))
        return fill;
    grid.Initialize();
    window.ShowWindow(SW_SHOW);
    ui::ProcessPendingEvents();
    grid.GetClientRect(&fill.size);

    // Window events run as the application runs them. The first section counts once it is painted, at the
    // end of the event run that painted it; the longest gap between two runs after it is how long the
    // window could not answer the user.
    BenchClock::time_point start;
    BenchClock::time_point lastPump;
    SetMessagePump([&] {
        if (fill.firstSection >= 0)
            fill.longestWait = std::max(fill.longestWait, SecondsSince(lastPump));
        ui::ProcessPendingEvents();
        lastPump = BenchClock::now();
        if (fill.firstSection < 0 && watch.GetPaintedRows() >= CQuery::kFirstSection)
            fill.firstSection = SecondsSince(start);
    });
    CQuery query(kCodeLists);
    if (query.Load()) {
        const std::size_t heapBefore = HeapInUse();
        start = BenchClock::now();
        const BOOL ran = query.Execute(&system, &grid, FALSE);
        // The list is done once the window shows it: its last block and paint run now.
        grid.Redraw();
        ui::ProcessPendingEvents();
        fill.seconds = SecondsSince(start);
        fill.bytesPerRow = (double(HeapInUse()) - double(heapBefore)) / double(rows);
        fill.complete = ran && grid.GetRowCount() == rows && watch.GetPaintedRows() == rows;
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
    CodeListBench bench(options.driver, options.rows);
    if (!bench.IsReady())
        return 1;
    CEDILogicalDB& system = bench.System();
    const std::string& select = bench.LastStatement();

    // One fill first, so both read a warm database; the query's statement is the baseline's too, its
    // view the grid's size.
    const GridFill warm = FillGrid(system, options.rows);
    if (!warm.complete)
        return 1;
    std::printf("%s, %ld rows; statement: %s\n", bench.DriverName(), options.rows, select.c_str());

    BenchRounds rounds;
    bool complete = true;
    for (int round = 1; round <= options.rounds; ++round) {
        PlainViewFill plain;
        GridFill fill;
        long fillStatements = 0;
        RunInTurn(
            round,
            [&] {
                plain = FillPlainGrid(BenchSystem::DataSource(), select, CQuery::kFirstSection,
                                      warm.size.Width(), warm.size.Height());
            },
            [&] {
                bench.ResetStatements();
                fill = FillGrid(system, options.rows);
                fillStatements = bench.Statements();
            });
        complete = complete && fill.complete && plain.rows == options.rows && fill.firstSection > 0;
        rounds.Add("plain grid s", plain.seconds);
        rounds.Add("list grid window s", fill.seconds);
        rounds.Add("ratio", fill.seconds / plain.seconds);
        rounds.Add("statements of the fill", double(fillStatements));
        rounds.Add("first section painted s", fill.firstSection);
        rounds.Add("plain loop's 25th row s", plain.toSection);
        rounds.Add("plain grid's 25 rows painted s", plain.firstPaint);
        rounds.Add("first paint / plain loop's 25th row", fill.firstSection / plain.toSection);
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
