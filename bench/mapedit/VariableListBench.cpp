// The global variable pane of a data transformation map on the offscreen platform, on SQLite and on the
// PostgreSQL server of the pg tests: a system of 5,000 global variables loaded into the page's list and the
// pane filled from it, against a plain SELECT of the same rows in the same run (goal: at most 2x). Prints the
// times (fastest and median of the rounds), statements and ratio, and apart: the list's load, the pane's
// window, its fill, and the object layer's read of the same rows alone.
//   bench_map_variable_list
#include "bench/support/BenchSystem.h"
#include "bench/support/BenchTargets.h"
#include "bench/support/BenchTimes.h"
#include "bench/support/CancelEveryBox.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "editor/DocumentList.h"
#include "mapedit/MapPaneVarList.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/StrUtil.h"
#include "platform/odbc/Database.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowStyles.h"
#include "shell/CompositionRoot.h"
#include "shell/OdbcStatement.h"
#include "tests/editor/EditorHost.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr long kVariables = 5000;
constexpr int kRounds = 5;
constexpr int kMapKind = 500;
constexpr int kGlobalVariableRelation = 33;
constexpr int kGlobalNameField = 1;
constexpr const char* kMap = "BENCHMAP";

void WriteRows(CDatabase& db, const BenchTarget& target, bool postgres) {
    const std::string name = postgres ? "'G' || lpad(i::text, 5, '0')" : "'G' || substr('00000' || i, -5, 5)";
    db.ExecuteSQL(
        "INSERT INTO " + Qualified(target, "EDIMAPGBLVAR") +
        " (VARNAME, DISPNAME, DESCRIPT, DATATYPE, SCOPE, MAXLEN, INITVAL, LOGLOCK) " +
        NumberedKeys(postgres, "G", kVariables, ", " + name + ", 'Variable', 'C', 'S', 20, 'X', ''"));
    db.ExecuteSQL(
        "INSERT INTO " + Qualified(target, "EDIMAPHEAD") +
        " (MAPID, LOGLOCK, DESCRIPT, STDID, TRNID, DICTIONARYNAME, ADFID, MAPTYPE, MAPBASE, COMPREQD, "
        "CMPCHK) VALUES ('" +
        kMap + "', '', 'Map', 'STD', 'T1', 'DICT', 'F1', 'S', 'S', 'N', 'N')");
}

void Run(const char* driver, const BenchTarget& target) {
    const bool postgres = std::string(driver) == "PostgreSQL";
    CDatabase db;
    db.OpenEx(target.connect);
    WriteRows(db, target, postgres);
    CEDILogicalDB system;
    if (!system.SetDefinition(target.dataSource, target.dataSource, str::Lower(target.qualifier), "OVX")) {
        std::fprintf(stderr, "%s: the system cannot be opened\n", driver);
        return;
    }
    EditorHost editors;
    auto manager = std::make_unique<CEDIObManager>();
    manager->m_bAutoDelete = FALSE;
    const std::string key = kMap;
    const int opened = !manager->Init(&system, kMapKind, nullptr)             ? 1
                       : !manager->InitSelectionKeys(nullptr, nullptr, FALSE) ? 2
                       : !manager->AddSelection({&key})                       ? 3
                       : !manager->OnOpenDocument(nullptr)                    ? 4
                                                                              : 0;
    if (opened != 0) {
        std::fprintf(stderr, "%s: the map cannot be opened (step %d)\n", driver, opened);
        return;
    }
    CEDIObRow* mapRow = manager->GetObject()->GetCurrentRow();
    long statements = 0;
    CEDIDatabase* link = system.GetDatabaseFor(kMapKind);
    link->SetStatementObserver([&](const std::string&) { ++statements; });
    CWnd host;
    host.CreateEx(0, "host", WS_POPUP | WS_VISIBLE, CRect{0, 0, 600, 400}, nullptr);
    const std::string plainSelect =
        "SELECT VARNAME, DISPNAME, DESCRIPT, DATATYPE, SCOPE, MAXLEN, INITVAL FROM " +
        Qualified(target, "EDIMAPGBLVAR") + " ORDER BY VARNAME";
    std::vector<double> panes;
    std::vector<double> plains;
    std::vector<double> listLoads;
    std::vector<double> creates;
    std::vector<double> fills;
    std::vector<double> reads;
    long lines = 0;
    long plainRows = 0;
    long paneStatements = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Each round a fresh list and pane, then the plain SELECT: the two alternate, so that a busy machine
        // weighs on both alike.
        statements = 0;
        const auto start = BenchClock::now();
        CDocumentList list;
        auto* pane = new CMapPaneVarGlobal;
        const BOOL loaded =
            list.Init(nullptr, mapRow, kGlobalVariableRelation, kGlobalNameField) && list.Load();
        listLoads.push_back(SecondsSince(start));
        const auto createStart = BenchClock::now();
        const BOOL created = loaded && pane->Create(manager.get(), &host, nullptr, 10);
        creates.push_back(SecondsSince(createStart));
        const auto fillStart = BenchClock::now();
        const BOOL filled = created && pane->Load(&list);
        fills.push_back(SecondsSince(fillStart));
        panes.push_back(SecondsSince(start));
        paneStatements = statements;
        lines = filled ? pane->GetList().GetItemCount() : -1;
        pane->DestroyWindow();
        delete pane;
        // The windows of this round go now, not in the next round's timed load.
        ui::ProcessPendingEvents();
        // The object layer's read alone: the same child records as rows, nothing filed or shown.
        const auto readStart = BenchClock::now();
        CEDIObject* child = mapRow->OpenChildUnsorted(kGlobalVariableRelation, -1, FALSE);
        CEDIObRow* row = nullptr;
        long read = 0;
        for (BOOL more = child && child->ReadFirstRow(row, FALSE, TRUE);
             more && row != nullptr && !child->IsEOF(); more = child->ReadNextRow(row, FALSE, TRUE))
            ++read;
        if (child != nullptr)
            child->CloseSet();
        reads.push_back(SecondsSince(readStart));
        delete mapRow->TakeChildObject(kGlobalVariableRelation);
        const auto plainStart = BenchClock::now();
        plainRows = long(OdbcStatement::Rows(db, plainSelect).size());
        plains.push_back(SecondsSince(plainStart));
    }
    host.DestroyWindow();
    const double pane = Fastest(panes), plain = Fastest(plains);
    std::printf("%s, the global variable pane of %ld variables\n", driver, kVariables);
    std::printf("  loaded and filled: %ld lines in %.4f s (median %.4f s), %ld statements\n", lines, pane,
                Median(panes), paneStatements);
    std::printf("  of which the variable list loaded: %.4f s, the pane's window made: %.4f s, its lines "
                "filled: %.4f s\n",
                Fastest(listLoads), Fastest(creates), Fastest(fills));
    std::printf("  the object layer's read of the same rows alone: %.4f s (ratio %.2f)\n", Fastest(reads),
                Fastest(reads) / plain);
    std::printf("  plain SELECT: %ld rows in %.4f s (median %.4f s), 1 statement\n", plainRows, plain,
                Median(plains));
    std::printf("  ratio: %.2f, of the medians %.2f (goal <= 2)\n", pane / plain,
                Median(panes) / Median(plains));
    std::fflush(stdout);
    link->SetStatementObserver(nullptr);
    // The map goes before its system.
    manager.reset();
    system.Disconnect();
}

} // namespace

int main() {
    const BenchFolder bench("vlbench-map-variable-list");
    if (!bench.IsReady())
        return 1;
    ui::StartHeadless();
    ComposeClientParts();
    ui::InstallWindowSeams();
    CancelEveryBox boxes;
    Run("SQLite", SqliteTarget(bench.Path(), "MAPVARS"));
    RunOnPostgres(bench.Path(), "PGMAPVARS", [](const BenchTarget& target) { Run("PostgreSQL", target); });
    return 0;
}
