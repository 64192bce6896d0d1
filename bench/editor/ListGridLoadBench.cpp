// Loading a list of 100,000 rows (query type 304) into a list grid window as a list window does: the first
// section is drawn at once and every further row arrives while window events run. Prints the time to the
// first section, the longest wait between two event runs (how long the window could not answer), the time
// to the full list, and the plain ODBC fetch loop of the same statement with the ratio.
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
constexpr int kRows = 100000;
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
} // namespace

int main() {
    ui::StartHeadless();
    ui::InstallWindowSeams();
    DialogTemplates::Install(kTemplates);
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

    CDialog window(kListDialog);
    TimedListGrid grid;
    if (!window.Create(kListDialog) || !grid.SubclassDlgItem(kListControl, &window))
        return 1;
    grid.Initialize();
    window.ShowWindow(SW_SHOW);

    // Window events run between rows, as the application's pump runs them; the longest gap between two
    // runs once the list shows is how long the window could not answer the user.
    double longestWait = 0;
    BenchClock::time_point lastPump;
    SetMessagePump([&] {
        longestWait = std::max(longestWait, SecondsSince(std::max(lastPump, grid.shownAt)));
        ui::ProcessPendingEvents();
        lastPump = BenchClock::now();
    });

    CQuery query(kCodeLists);
    if (!query.Load())
        return 1;
    grid.start = BenchClock::now();
    const BOOL ran = query.Execute(&system, &grid, FALSE);
    const double full = SecondsSince(grid.start);
    SetMessagePump(nullptr);

    const auto start = BenchClock::now();
    const long plainRows = FetchPlain(BenchSystem::DataSource(), select);
    const double plain = SecondsSince(start);

    std::printf("statement: %s\n", select.c_str());
    std::printf("first section (%d rows) shown after %.4f s\n", CQuery::kFirstSection, grid.firstSection);
    std::printf("longest wait between window event runs after it: %.4f s\n", longestWait);
    PrintComparison("plain ODBC fetch loop:", plainRows, plain,
                    "CQuery into a list grid window:", long(grid.GetRowCount()), full);
    window.DestroyWindow();
    system.Disconnect();
    return ran && grid.GetRowCount() == kRows && plainRows == kRows ? 0 : 1;
}
