// The lists of the Create a Map wizard on the offscreen platform, on SQLite and on the PostgreSQL server of
// the pg tests: "Existing Map Names" over 5,000 maps and the data format page over a dictionary of 5,000
// formats, each from the moment it is asked for until it is shown, against a plain SELECT of the same rows in
// the same run, the two alternating round by round after a round that warms up (goal: at most 2x). Prints the
// times (fastest and median of the rounds), statements and ratios, and whether each plain SELECT gave its
// list's rows in its order.
//   bench_map_wizard_lists [rounds=N]
#include "bench/support/BenchSystem.h"
#include "bench/support/BenchTargets.h"
#include "bench/support/BenchTimes.h"
#include "bench/support/CancelEveryBox.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "editor/CtlMultiColList.h"
#include "editor/EDIEditTabView.h"
#include "mapedit/MapCreatePageSelect.h"
#include "mapedit/MapCreateSelectKinds.h"
#include "mapedit/MapCreateWizard.h"
#include "mapedit/MapDlgListNames.h"
#include "mapedit/MapDocumentsPage.h"
#include "mapedit/MapTableFields.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/StrUtil.h"
#include "platform/odbc/Database.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowMessages.h"
#include "shell/CompositionRoot.h"
#include "shell/OdbcStatement.h"
#include "tests/editor/EditorHost.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr long kMaps = 5000;
constexpr long kFormats = 5000;
constexpr int kMapKind = 500;
constexpr const char* kMap = "M00001";
// The source data format page of a data transformation map.
constexpr UINT kDataFormatPage = 341;

void WriteRows(CDatabase& db, const BenchTarget& target, bool postgres) {
    // The maps and formats are stored against the order of their names, as a system's definitions are stored
    // in the order they were made: a SELECT without ORDER BY returns them as stored, so only a sorted one
    // lists them in the order the lists show (by name, the tables' key).
    db.ExecuteSQL(
        "INSERT INTO " + Qualified(target, "EDIMAPHEAD") +
        " (MAPID, LOGLOCK, DESCRIPT, STDID, TRNID, DICTIONARYNAME, ADFID, MAPTYPE, MAPBASE, COMPREQD, "
        "CMPCHK) " +
        NumberedKeys(postgres, "M", kMaps, ", '', 'Map', '', '', 'BIGDICT', 'F00001', 'S', 'S', 'N', 'N'") +
        " ORDER BY 1 DESC");
    db.ExecuteSQL("INSERT INTO " + Qualified(target, "EDIADFDICT") +
                  " (DICTIONARYNAME, DESCRIPT, LOGLOCK) VALUES ('BIGDICT', 'Dictionary', '')");
    db.ExecuteSQL("INSERT INTO " + Qualified(target, "EDIADFHEADER") +
                  " (ADFNAME, DICTIONARYNAME, RECIDINFONAME, DESCRIPT, LOGLOCK) " +
                  NumberedKeys(postgres, "F", kFormats, ", 'BIGDICT', 'IDS', 'Format', ''") + " ORDER BY 1 DESC");
}

struct Figures {
    std::vector<double> times;
    long statements = 0;
    long listed = 0;
    // The same rows read through the object layer alone, without window or list control.
    double objectLayer = 1e9;
    std::vector<double> plains;
    long plainRows = 0;
    // "yes" when the plain SELECT returned the list's rows in its order.
    const char* sameAsList = nullptr;
};

using RowTexts = std::vector<std::vector<std::string>>;

// Forgets the times of the round that warmed the program up: the first opening of a list pays once for
// what every later one finds ready (fonts, the first layout of its kind of window), and the first plain
// SELECT for the database pages it is the first to read.
void ForgetWarmUp(Figures& figures) {
    figures.times.clear();
    figures.plains.clear();
}

// One round of the plain SELECT, right after a round of the list; its rows.
RowTexts PlainRound(Figures& figures, CDatabase& db, const std::string& plainSelect) {
    const auto start = BenchClock::now();
    RowTexts rows = OdbcStatement::Rows(db, plainSelect);
    figures.plains.push_back(SecondsSince(start));
    figures.plainRows = long(rows.size());
    return rows;
}

// The listed texts of every line of the list, in the list's order.
RowTexts ListedTexts(CCtlMultiColList& list, const std::vector<UINT>& columns) {
    RowTexts rows;
    for (int item = 0; item < list.GetItemCount(); ++item) {
        rows.emplace_back();
        for (const UINT column : columns)
            rows.back().push_back(list.GetColumnText(item, column));
    }
    return rows;
}

// Reads the two listed fields of every row of the relation as the lists do, into one reused row, and lets it
// go again.
double ReadThroughObjects(CEDIObRow* owner, int relation, const std::vector<int>& fields) {
    const auto start = BenchClock::now();
    CEDIObject* child = owner->OpenChildSelecting(relation, -1, FALSE, nullptr, nullptr, TRUE, fields);
    if (child != nullptr) {
        CEDIObRow* row = nullptr;
        for (BOOL ok = child->ReadFirstRow(row, FALSE, FALSE); ok && row != nullptr && !child->IsEOF();)
            ok = child->ReadNextRow(row, FALSE, FALSE);
        delete row;
    }
    const double seconds = SecondsSince(start);
    delete owner->TakeChildObject(relation);
    return seconds;
}

void Print(const char* driver, const char* title, const Figures& ours) {
    const std::vector<double>& plains = ours.plains;
    const long plainRows = ours.plainRows;
    const double shown = Fastest(ours.times), plain = Fastest(plains);
    std::printf("%s, %s\n", driver, title);
    std::printf("  until shown: %ld rows in %.4f s (median %.4f s), %ld statements\n", ours.listed, shown,
                Median(ours.times), ours.statements);
    std::printf("  of which the rows read through the object layer: %.4f s\n", ours.objectLayer);
    std::printf("  plain SELECT: %ld rows in %.4f s (median %.4f s), 1 statement\n", plainRows, plain,
                Median(plains));
    if (ours.sameAsList != nullptr)
        std::printf("  the plain SELECT's rows are the list's, in the list's order: %s\n", ours.sameAsList);
    std::printf("  ratio: %.2f, of the medians %.2f (goal <= 2)\n", shown / plain,
                Median(ours.times) / Median(plains));
    std::vector<double> ratios;
    for (std::size_t round = 0; round < ours.times.size() && round < plains.size(); ++round)
        ratios.push_back(ours.times[round] / plains[round]);
    if (!ratios.empty())
        std::printf("  round by round: ratio at least %.2f, median %.2f\n", Fastest(ratios), Median(ratios));
}

void Run(const char* driver, const BenchTarget& target, int rounds) {
    const bool postgres = std::string(driver) == "PostgreSQL";
    CDatabase db;
    db.OpenEx(target.connect);
    WriteRows(db, target, postgres);
    CEDILogicalDB system;
    if (!system.SetDefinition(target.dataSource, target.dataSource, str::Lower(target.qualifier), "OVX")) {
        std::fprintf(stderr, "%s: the system cannot be opened\n", driver);
        return;
    }
    EditorHost host;
    long statements = 0;
    CEDIDatabase* link = system.GetDatabaseFor(kMapKind);
    link->SetStatementObserver([&](const std::string&) { ++statements; });
    // A stored map's editor lends the wizard and the list their map row.
    auto manager = std::make_unique<CEDIObManager>();
    manager->m_bAutoDelete = FALSE;
    const std::string key = kMap;
    if (!manager->Init(&system, kMapKind, nullptr) || !manager->InitSelectionKeys(nullptr, nullptr, FALSE) ||
        !manager->AddSelection({&key}) || !manager->OnOpenDocument(nullptr)) {
        std::fprintf(stderr, "%s: the map cannot be opened\n", driver);
        return;
    }
    auto* view = dynamic_cast<CEDIEditTabView*>(manager->GetEditorPages());
    auto* page = view != nullptr ? dynamic_cast<CMapDocumentsPage*>(view->GetPage(0)) : nullptr;
    if (page == nullptr)
        return;
    CEDIObRow* mapRow = page->GetRow();

    Figures names;
    const std::vector<UINT> nameColumns = {UINT(mapfield::headMapId), UINT(mapfield::headDescription)};
    RowTexts listed;
    for (int round = 0; round <= rounds; ++round) {
        statements = 0;
        const auto start = BenchClock::now();
        auto* list = new CMapDlgListNames(page);
        if (!list->Open(mapRow, CMapDlgListNames::kAllMapsRelation)) {
            delete list;
            return;
        }
        ui::ProcessPendingEvents();
        names.times.push_back(SecondsSince(start));
        names.statements = statements;
        names.listed = list->GetList().GetItemCount();
        if (round == 0)
            listed = ListedTexts(list->GetList(), nameColumns);
        list->Close();
        names.objectLayer =
            std::min(names.objectLayer, ReadThroughObjects(mapRow, CMapDlgListNames::kAllMapsRelation,
                                                           {mapfield::headMapId, mapfield::headDescription}));
        const RowTexts plain = PlainRound(
            names, db, "SELECT MAPID, DESCRIPT FROM " + Qualified(target, "EDIMAPHEAD") + " ORDER BY MAPID");
        if (round == 0) {
            names.sameAsList = plain == listed ? "yes" : "NO";
            ForgetWarmUp(names);
        }
    }
    Print(driver, "Existing Map Names over 5,000 maps", names);

    Figures formats;
    const MapSelectKind& kind = *FindMapSelectKind(kDataFormatPage);
    const std::vector<UINT> formatColumns = {UINT(kind.firstField), UINT(kind.secondField)};
    for (int round = 0; round <= rounds; ++round) {
        CMapCreateWizard wizard(CMapCreateWizard::kCaption, nullptr);
        if (!wizard.RunForMap(mapRow))
            return;
        ScriptedDialogs scripts;
        scripts.On(0, [&](CWnd&) {
            // Name, data transformation, data format syntax, the one dictionary: to the data format page.
            for (int step = 0; step < 3; ++step)
                wizard.PressButton(PSBTN_NEXT);
            statements = 0;
            const auto start = BenchClock::now();
            wizard.PressButton(PSBTN_NEXT);
            ui::ProcessPendingEvents();
            formats.times.push_back(SecondsSince(start));
            formats.statements = statements;
            if (auto* shown = dynamic_cast<CMapCreatePageSelect*>(wizard.GetActivePage())) {
                formats.listed = shown->GetList().GetItemCount();
                if (round == 0)
                    listed = ListedTexts(shown->GetList(), formatColumns);
            }
            wizard.PressButton(PSBTN_CANCEL);
        });
        wizard.DoModal();
        // The data formats of the map row's dictionary (BIGDICT).
        formats.objectLayer =
            std::min(formats.objectLayer, ReadThroughObjects(mapRow, 5, {kind.firstField, kind.secondField}));
        const RowTexts plain = PlainRound(formats, db,
                                          "SELECT ADFNAME, DESCRIPT FROM " + Qualified(target, "EDIADFHEADER") +
                                              " WHERE DICTIONARYNAME = 'BIGDICT' ORDER BY ADFNAME");
        if (round == 0) {
            formats.sameAsList = plain == listed ? "yes" : "NO";
            ForgetWarmUp(formats);
        }
    }
    Print(driver, "the data format page over a dictionary of 5,000 formats", formats);
    view->GetParentFrame()->SendMessage(WM_CLOSE);
    ui::ProcessPendingEvents();
    manager.reset();
    link->SetStatementObserver(nullptr);
    system.Disconnect();
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = ParseBenchOptions(argc, argv).rounds;
    const BenchFolder bench("vlbench-map-wizard-lists");
    if (!bench.IsReady())
        return 1;
    ui::StartHeadless();
    ComposeClientParts();
    ui::InstallWindowSeams();
    CancelEveryBox boxes;
    Run("SQLite", SqliteTarget(bench.Path(), "MAPWIZARD"), rounds);
    RunOnPostgres(bench.Path(), "PGMAPWIZARD",
                  [rounds](const BenchTarget& target) { Run("PostgreSQL", target, rounds); });
    return 0;
}
