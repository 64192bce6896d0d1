// Opening a list window over 100,000 rows (query type 304) on the offscreen platform, as the application
// opens a query result: the document, its frame with the tool bar, the tab view and its list page. Each
// round prints the time until the first section is on the screen (the list is usable from then on while
// the rest arrives) against the plain ODBC loop's time to its 25th row, the longest wait between two window
// event runs after it, the time to the full list against the plain loop over the same statement, their
// ratio and the heap each row holds.
//   bench_list_window [pg] [rows=N] [rounds=N]
#include "bench/support/BenchMainFrame.h"
#include "bench/support/BenchQueryServices.h"
#include "bench/support/BenchSystem.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "objmgr/Query.h"
#include "platform/base/Seams.h"
#include "platform/ui/DocTemplate.h"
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
constexpr int kCodeLists = 304;

struct WindowFill {
    bool complete = false;
    double firstSection = -1;
    double longestWait = 0;
    double seconds = 0;
    double bytesPerRow = 0;
};

WindowFill OpenListWindow(CEDILogicalDB& system, CMDIFrameWnd& main, CMultiDocTemplate* listTemplate,
                          long rows) {
    WindowFill fill;
    auto query = std::make_unique<CQuery>(kCodeLists);
    if (!query->Load())
        return fill;
    std::vector<std::unique_ptr<CQuery>> queries;
    queries.push_back(std::move(query));

    // The query engine runs window events once its first section is shown: the first run marks it.
    const std::size_t heapBefore = HeapInUse();
    const auto start = BenchClock::now();
    BenchClock::time_point lastPump;
    SetMessagePump([&] {
        if (fill.firstSection < 0) {
            fill.firstSection = SecondsSince(start);
            lastPump = BenchClock::now();
        }
        fill.longestWait = std::max(fill.longestWait, SecondsSince(lastPump));
        ui::ProcessPendingEvents();
        lastPump = BenchClock::now();
    });
    const BOOL opened = OpenQueryListWindow(&system, std::move(queries), 0, "Query Result", listTemplate);
    fill.seconds = SecondsSince(start);
    fill.bytesPerRow = (double(HeapInUse()) - double(heapBefore)) / double(rows);
    SetMessagePump(&ui::ProcessPendingEvents);

    auto* frame = dynamic_cast<CEDIListFrame*>(main.MDIGetActive());
    auto* view = frame != nullptr ? dynamic_cast<CEDIListTabView*>(frame->GetActiveView()) : nullptr;
    const long shown = view != nullptr ? long(view->GetListPage(0)->GetGrid().GetRowCount()) : 0;
    fill.complete = opened && shown == rows;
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

    CWinApp app;
    CMDIFrameWnd* main = CreateBenchMainFrame(app);
    if (main == nullptr)
        return 1;
    auto* listTemplate = new CMultiDocTemplate(4, RUNTIME_CLASS(CEDIListDoc), RUNTIME_CLASS(CEDIListFrame),
                                               RUNTIME_CLASS(CEDIListTabView));
    app.AddDocTemplate(listTemplate);

    // One window first, so both read a warm database; the query's statement is the baseline's too.
    if (!OpenListWindow(system, *main, listTemplate, options.rows).complete)
        return 1;
    std::printf("%s, %ld rows; statement: %s\n", bench.DriverName(), options.rows, select.c_str());

    BenchRounds rounds;
    bool complete = true;
    for (int round = 1; round <= options.rounds; ++round) {
        const PlainFetch plain = FetchPlainTimed(BenchSystem::DataSource(), select, CQuery::kFirstSection);
        const WindowFill fill = OpenListWindow(system, *main, listTemplate, options.rows);
        complete = complete && fill.complete && plain.rows == options.rows;
        rounds.Add("plain loop s", plain.seconds);
        rounds.Add("list window s", fill.seconds);
        rounds.Add("ratio", fill.seconds / plain.seconds);
        rounds.Add("first section s", fill.firstSection);
        rounds.Add("plain loop's 25th row s", plain.toSection);
        rounds.Add("first section after the 25th row s", fill.firstSection - plain.toSection);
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
