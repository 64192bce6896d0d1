// Filling a tree node with the 100,000 rows of a query (type 304) on the offscreen platform, as a database
// tree window fills a stored-query node: one node per row, window events dispatched before every row.
// Prints the time to the full node and the longest wait between two window event runs, against a plain
// ODBC fetch loop of the same statement with the ratio.
#include "bench/support/BenchMainFrame.h"
#include "bench/support/BenchQueryServices.h"
#include "bench/support/BenchSystem.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "editor/Tree.h"
#include "editor/TreeNodeInfo.h"
#include "objmgr/Query.h"
#include "platform/base/Seams.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WinApp.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {
constexpr int kRows = 100000;
constexpr int kCodeLists = 304;
constexpr DWORD kTreeStyle = 0x56B00430;
} // namespace

int main() {
    ui::StartHeadless();
    ui::InstallWindowSeams();
    BenchSystem bench;
    if (!bench.IsReady())
        return 1;
    FillCodeLists(BenchSystem::DataSource(), kRows);

    CEDILogicalDB system;
    if (!OpenBenchSystem(system))
        return 1;
    BenchQueryServices services(&system);
    std::string select;
    system.GetDatabaseFor(kCodeLists)->SetStatementObserver([&](const std::string& sql) { select = sql; });

    CWinApp app;
    CMDIFrameWnd* main = CreateBenchMainFrame(app);
    if (main == nullptr)
        return 1;
    CTree tree;
    if (!tree.Create(main, 2000, kTreeStyle, 10))
        return 1;
    tree.MoveWindow(0, 0, 600, 600);
    auto* root = new CTreeNodeInfo;
    root->m_strText = "Code lists";
    if (!tree.AddNode(root, nullptr, TREE_ADD_TOP))
        return 1;

    double longestWait = 0;
    auto lastPump = BenchClock::now();
    SetMessagePump([&] {
        longestWait = std::max(longestWait, SecondsSince(lastPump));
        ui::ProcessPendingEvents();
        lastPump = BenchClock::now();
    });
    CQuery query(kCodeLists);
    if (!query.Load())
        return 1;
    const auto start = BenchClock::now();
    const BOOL filled = query.ExecuteIntoTree(&system, &tree, root, nullptr);
    const double full = SecondsSince(start);
    SetMessagePump(&ui::ProcessPendingEvents);
    const long nodes = long(query.GetRows().size());

    const auto plainStart = BenchClock::now();
    const long plainRows = FetchPlain(BenchSystem::DataSource(), select);
    const double plain = SecondsSince(plainStart);

    std::printf("statement: %s\n", select.c_str());
    std::printf("longest wait between window event runs: %.4f s\n", longestWait);
    PrintComparison("plain ODBC fetch loop:", plainRows, plain, "tree node:", nodes, full);
    tree.DestroyWindow();
    main->DestroyWindow();
    ui::ProcessPendingEvents();
    system.Disconnect();
    return filled && nodes == kRows && plainRows == kRows ? 0 : 1;
}
