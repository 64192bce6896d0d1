// Opening a list window over 100,000 rows (query type 304) on the offscreen platform, as the application
// opens a query result: the document, its frame with the tool bar, the tab view and its list page. Each
// round runs the window and its baseline in turn: the plain ODBC loop of the same statement filling a plain
// table view of the list grid's size (PlainViews.h). It prints the time until the first section is painted
// (the list is usable from then on while the rest arrives) against the plain loop's time to its 25th row and
// their ratio, the longest wait between two window event runs after it, the time until the full list is
// painted against the baseline's, their ratio, the statements the window ran and the heap each row holds.
//   bench_list_window [pg] [rows=N] [rounds=N]
#include "bench/support/BenchMainFrame.h"
#include "bench/support/BenchSystem.h"
#include "bench/support/CodeListBench.h"
#include "bench/support/PlainViews.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "objmgr/Query.h"
#include "platform/base/Seams.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/PlainViews.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WinApp.h"
#include "shell/EDIListDoc.h"
#include "shell/EDIListFrame.h"
#include "shell/EDIListTabPage.h"
#include "shell/EDIListTabView.h"
#include "shell/WindowOpener.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {
constexpr int kCodeLists = CodeListBench::kCodeLists;

struct WindowFill {
    bool complete = false;
    double firstSection = -1;
    double longestWait = 0;
    double seconds = 0;
    double bytesPerRow = 0;
    CRect size; // of the list grid, for the baseline's view
};

// The list grid of the window being filled, once its page exists.
CListGrid* ActiveListGrid(CMDIFrameWnd& main) {
    auto* frame = dynamic_cast<CEDIListFrame*>(main.MDIGetActive());
    auto* view = frame != nullptr ? dynamic_cast<CEDIListTabView*>(frame->GetActiveView()) : nullptr;
    CEDIListTabPage* page = view != nullptr ? view->GetListPage(0) : nullptr;
    return page != nullptr ? &page->GetGrid() : nullptr;
}

WindowFill OpenListWindow(CEDILogicalDB& system, CMDIFrameWnd& main, CMultiDocTemplate* listTemplate,
                          long rows) {
    WindowFill fill;
    auto query = std::make_unique<CQuery>(kCodeLists);
    if (!query->Load())
        return fill;
    std::vector<std::unique_ptr<CQuery>> queries;
    queries.push_back(std::move(query));

    // The query engine runs window events once its first section is shown. The section counts once it is
    // painted, at the end of the event run that painted it; the longest gap between two runs after it is
    // how long the window could not answer the user.
    PaintWatch watch;
    bool watching = false;
    const std::size_t heapBefore = HeapInUse();
    const auto start = BenchClock::now();
    BenchClock::time_point lastPump;
    SetMessagePump([&] {
        if (!watching) {
            CListGrid* grid = ActiveListGrid(main);
            watching = grid != nullptr && watch.Watch(*grid);
        }
        if (fill.firstSection >= 0)
            fill.longestWait = std::max(fill.longestWait, SecondsSince(lastPump));
        ui::ProcessPendingEvents();
        lastPump = BenchClock::now();
        if (fill.firstSection < 0 && watch.GetPaintedRows() >= CQuery::kFirstSection)
            fill.firstSection = SecondsSince(start);
    });
    const BOOL opened = OpenQueryListWindow(&system, std::move(queries), 0, "Query Result", listTemplate);
    SetMessagePump(&ui::ProcessPendingEvents);
    // The list is done once the window shows it: its last block and paint run now.
    CListGrid* grid = ActiveListGrid(main);
    if (grid != nullptr)
        grid->Redraw();
    ui::ProcessPendingEvents();
    fill.seconds = SecondsSince(start);
    fill.bytesPerRow = (double(HeapInUse()) - double(heapBefore)) / double(rows);

    const long shown = grid != nullptr ? long(grid->GetRowCount()) : 0;
    fill.complete = opened && shown == rows && watch.GetPaintedRows() == rows;
    if (grid != nullptr)
        grid->GetClientRect(&fill.size);
    auto* frame = dynamic_cast<CEDIListFrame*>(main.MDIGetActive());
    if (frame != nullptr)
        frame->SendMessage(WM_CLOSE);
    ui::ProcessPendingEvents();
    return fill;
}
} // namespace

namespace {
int Run(const BenchOptions& options) {
    ui::StartHeadless();
    ui::InstallWindowSeams();
    CodeListBench bench(options.driver, options.rows);
    if (!bench.IsReady())
        return 1;
    CEDILogicalDB& system = bench.System();
    const std::string& select = bench.LastStatement();

    CWinApp app;
    CMDIFrameWnd* main = CreateBenchMainFrame(app);
    if (main == nullptr)
        return 1;
    auto* listTemplate = new CMultiDocTemplate(4, RUNTIME_CLASS(CEDIListDoc), RUNTIME_CLASS(CEDIListFrame),
                                               RUNTIME_CLASS(CEDIListTabView));
    app.AddDocTemplate(listTemplate);

    // One window first, so both read a warm database; the query's statement is the baseline's too, its
    // view the list grid's size.
    const WindowFill warm = OpenListWindow(system, *main, listTemplate, options.rows);
    if (!warm.complete)
        return 1;
    std::printf("%s, %ld rows; statement: %s\n", bench.DriverName(), options.rows, select.c_str());

    BenchRounds rounds;
    bool complete = true;
    for (int round = 1; round <= options.rounds; ++round) {
        PlainViewFill plain;
        WindowFill fill;
        long fillStatements = 0;
        RunInTurn(
            round,
            [&] {
                plain = FillPlainGrid(BenchSystem::DataSource(), select, CQuery::kFirstSection,
                                      warm.size.Width(), warm.size.Height());
            },
            [&] {
                bench.ResetStatements();
                fill = OpenListWindow(system, *main, listTemplate, options.rows);
                fillStatements = bench.Statements();
            });
        complete = complete && fill.complete && plain.rows == options.rows && fill.firstSection > 0;
        rounds.Add("plain grid s", plain.seconds);
        rounds.Add("list window s", fill.seconds);
        rounds.Add("ratio", fill.seconds / plain.seconds);
        rounds.Add("statements of the window", double(fillStatements));
        rounds.Add("first section painted s", fill.firstSection);
        rounds.Add("plain loop's 25th row s", plain.toSection);
        rounds.Add("plain grid's 25 rows painted s", plain.firstPaint);
        rounds.Add("first paint / plain loop's 25th row", fill.firstSection / plain.toSection);
        rounds.Add("longest wait between event runs s", fill.longestWait);
        rounds.Add("heap bytes per fetched row", fill.bytesPerRow);
        rounds.PrintRound(round);
    }
    rounds.PrintRanges();
    main->DestroyWindow();
    ui::ProcessPendingEvents();
    system.Disconnect();
    return complete ? 0 : 1;
}
} // namespace

int main(int argc, char** argv) {
    return RunBench(argc, argv, &Run);
}
