// Opening a list window over 100,000 rows (query type 304) on the offscreen platform, as the application
// opens a query result: the document, its frame with the tool bar, the tab view and its list page. Prints
// the time until the first section is on the screen (the list is usable from then on while the rest
// arrives), the longest wait between two window event runs after it, the time to the full list, and the
// plain ODBC fetch loop of the same statement with the ratio.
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
constexpr int kRows = 100000;
constexpr int kCodeLists = 304;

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
    auto* listTemplate = new CMultiDocTemplate(4, RUNTIME_CLASS(CEDIListDoc), RUNTIME_CLASS(CEDIListFrame),
                                               RUNTIME_CLASS(CEDIListTabView));
    app.AddDocTemplate(listTemplate);

    // The query engine pumps window events once its first section is shown: the first pump marks it.
    const auto start = BenchClock::now();
    double firstSection = -1;
    double longestWait = 0;
    BenchClock::time_point lastPump;
    SetMessagePump([&] {
        if (firstSection < 0) {
            firstSection = SecondsSince(start);
            lastPump = BenchClock::now();
        }
        longestWait = std::max(longestWait, SecondsSince(lastPump));
        ui::ProcessPendingEvents();
        lastPump = BenchClock::now();
    });
    auto query = std::make_unique<CQuery>(kCodeLists);
    if (!query->Load())
        return 1;
    std::vector<std::unique_ptr<CQuery>> queries;
    queries.push_back(std::move(query));
    const BOOL opened = OpenQueryListWindow(&system, std::move(queries), 0, "Query Result", listTemplate);
    const double full = SecondsSince(start);
    SetMessagePump(&ui::ProcessPendingEvents);

    auto* frame = dynamic_cast<CEDIListFrame*>(main->MDIGetActive());
    auto* view = frame != nullptr ? dynamic_cast<CEDIListTabView*>(frame->GetActiveView()) : nullptr;
    const long shown = view != nullptr ? long(view->GetListPage(0)->GetGrid().GetRowCount()) : 0;

    const auto plainStart = BenchClock::now();
    const long plainRows = FetchPlain(BenchSystem::DataSource(), select);
    const double plain = SecondsSince(plainStart);

    std::printf("statement: %s\n", select.c_str());
    std::printf("first section (%d rows) shown after %.4f s\n", CQuery::kFirstSection, firstSection);
    std::printf("longest wait between window event runs after it: %.4f s\n", longestWait);
    PrintComparison("plain ODBC fetch loop:", plainRows, plain, "list window:", shown, full);
    main->DestroyWindow();
    ui::ProcessPendingEvents();
    system.Disconnect();
    return opened && shown == kRows && plainRows == kRows ? 0 : 1;
}
