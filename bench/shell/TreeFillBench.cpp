// Filling a tree node with the 100,000 rows of a query (type 304) on the offscreen platform, as a database
// tree window fills a stored-query node: the query reads the key columns only, the node is open before the
// fill so rows show as they arrive, one node per row, window events run as the application runs them. Each
// round prints the time to the full node against a plain ODBC fetch loop of the same statement, their
// ratio, the longest wait between two window event runs once rows arrive, and the heap each row holds.
//   bench_tree_fill [pg] [rows=N] [rounds=N]
#include "bench/support/BenchMainFrame.h"
#include "bench/support/BenchSystem.h"
#include "bench/support/CodeListBench.h"
#include "bench/support/PlainViews.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "editor/Tree.h"
#include "editor/TreeNodeInfo.h"
#include "objmgr/Query.h"
#include "platform/base/Seams.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WinApp.h"
#include "shell/TreeFrame.h"
#include "shell/TreeQuery.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {
constexpr int kCodeLists = CodeListBench::kCodeLists;
constexpr DWORD kTreeStyle = 0x56B00430;

struct TreeFill {
    bool complete = false;
    double statementAnswered = -1;
    double longestWait = 0;
    double seconds = 0;
    double bytesPerRow = 0;
};

TreeFill FillNode(CEDILogicalDB& system, CMDIFrameWnd& main, long rows) {
    TreeFill fill;
    CTree tree;
    if (!tree.Create(&main, 2000, kTreeStyle, 10))
        return fill;
    tree.MoveWindow(0, 0, 600, 600);
    auto* node = new CTreeNodeInfo;
    node->m_strText = "Code lists";
    if (!tree.AddNode(node, nullptr, TREE_ADD_TOP))
        return fill;
    CTreeQuery query(kCodeLists);
    if (!query.Load())
        return fill;
    query.SelectKeyColumns();
    tree.ExpandItem(node->GetItem(), TRUE);
    ui::ProcessPendingEvents();

    // The fill runs window events before its first row and then by time; the first run comes once the
    // statement answered, the longest gap after it is how long the window could not answer the user while
    // rows arrived.
    CTreeFrame frame;
    const std::size_t heapBefore = HeapInUse();
    const auto start = BenchClock::now();
    BenchClock::time_point lastPump;
    SetMessagePump([&] {
        if (fill.statementAnswered < 0) {
            fill.statementAnswered = SecondsSince(start);
            lastPump = BenchClock::now();
        }
        fill.longestWait = std::max(fill.longestWait, SecondsSince(lastPump));
        ui::ProcessPendingEvents();
        lastPump = BenchClock::now();
    });
    const BOOL filled = query.ExecuteIntoTree(&system, &tree, node, &frame);
    SetMessagePump(&ui::ProcessPendingEvents);
    // The fill is done once the window shows it: the layout and paint it left waiting run now.
    ui::ProcessPendingEvents();
    fill.seconds = SecondsSince(start);
    fill.bytesPerRow = (double(HeapInUse()) - double(heapBefore)) / double(rows);
    fill.complete = filled && query.GetRowCount() == rows && long(tree.GetCount()) == rows + 1;
    tree.DestroyWindow();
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

    // One fill first, so both read a warm database; the query's statement is the baseline's too.
    if (!FillNode(system, *main, options.rows).complete)
        return 1;
    std::printf("%s, %ld rows; statement: %s\n", bench.DriverName(), options.rows, select.c_str());

    BenchRounds rounds;
    bool complete = true;
    for (int round = 1; round <= options.rounds; ++round) {
        PlainViewFill plain;
        TreeFill fill;
        long fillStatements = 0;
        RunInTurn(
            round, [&] { plain = FillPlainTree(BenchSystem::DataSource(), select); },
            [&] {
                bench.ResetStatements();
                fill = FillNode(system, *main, options.rows);
                fillStatements = bench.Statements();
            });
        complete = complete && fill.complete && plain.rows == options.rows;
        rounds.Add("plain tree s", plain.seconds);
        rounds.Add("tree node s", fill.seconds);
        rounds.Add("ratio", fill.seconds / plain.seconds);
        rounds.Add("statements of the fill", double(fillStatements));
        rounds.Add("statement answered s", fill.statementAnswered);
        rounds.Add("plain loop's first row s", plain.toSection);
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
