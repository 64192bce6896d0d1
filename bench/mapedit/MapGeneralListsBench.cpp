// The General page of a send map in its editor on the offscreen platform, on SQLite and on the PostgreSQL
// server of the pg tests: the first drop-down of the data format list over a dictionary of 5,000 formats and
// of the transaction list over a standard of 1,000 transactions, as the page reads them, each against a plain
// SELECT of the same names in the same run (goal: at most 2x). Prints the times (fastest and median of the
// rounds), statements and ratio.
//   bench_map_general_lists
#include "bench/support/BenchSystem.h"
#include "bench/support/BenchTargets.h"
#include "bench/support/BenchTimes.h"
#include "bench/support/CancelEveryBox.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "editor/EDIEditTabView.h"
#include "mapedit/MapDocumentsPage.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/StrUtil.h"
#include "platform/odbc/Database.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowMessages.h"
#include "shell/CompositionRoot.h"
#include "shell/OdbcStatement.h"
#include "tests/editor/EditorHost.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr long kFormats = 5000;
constexpr long kTransactions = 1000;
constexpr int kRounds = 5;
constexpr int kMapKind = 500;
constexpr const char* kMap = "BENCHMAP";

void WriteRows(CDatabase& db, const BenchTarget& target, bool postgres) {
    db.ExecuteSQL("INSERT INTO " + Qualified(target, "EDIADFDICT") +
                  " (DICTIONARYNAME, DESCRIPT, LOGLOCK) VALUES ('BIGDICT', 'Dictionary', '')");
    db.ExecuteSQL("INSERT INTO " + Qualified(target, "EDIADFHEADER") +
                  " (ADFNAME, DICTIONARYNAME, RECIDINFONAME, DESCRIPT, LOGLOCK) " +
                  NumberedKeys(postgres, "F", kFormats, ", 'BIGDICT', 'IDS', 'Format', ''"));
    db.ExecuteSQL(
        "INSERT INTO " + Qualified(target, "EDISTDSTH") +
        " (STDID, STDAC, STDVER, STDREL, ENVNAME, DESCRIPT, LOGLOCK) VALUES ('BIGSTD', 'X', '004010', "
        "'1', 'X', 'Standard', '')");
    db.ExecuteSQL("INSERT INTO " + Qualified(target, "EDISTDTXH") +
                  " (TRNID, STDID, FNGRPID, DESCRIPT, LOGLOCK) " +
                  NumberedKeys(postgres, "T", kTransactions, ", 'BIGSTD', 'PO', 'Transaction', ''"));
    db.ExecuteSQL(
        "INSERT INTO " + Qualified(target, "EDIMAPHEAD") +
        " (MAPID, LOGLOCK, DESCRIPT, STDID, TRNID, DICTIONARYNAME, ADFID, MAPTYPE, MAPBASE, COMPREQD, "
        "CMPCHK) VALUES ('" +
        kMap + "', '', 'Map', 'BIGSTD', 'T00001', 'BIGDICT', 'F00001', 'S', 'S', 'N', 'N')");
}

struct ListCase {
    const char* title;
    int comboId;
    int relation; // of the map row, listing the stored dictionary's documents
    int column;
    std::string plainSelect;
};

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
    EditorHost host;
    long statements = 0;
    CEDIDatabase* link = system.GetDatabaseFor(kMapKind);
    link->SetStatementObserver([&](const std::string&) { ++statements; });
    const ListCase cases[] = {
        {"data formats of a dictionary", CMapDocumentsPage::kSourceDocumentCombo, 5, 2,
         "SELECT ADFNAME FROM " + Qualified(target, "EDIADFHEADER") +
             " WHERE DICTIONARYNAME = 'BIGDICT' ORDER BY ADFNAME"},
        {"transactions of a standard", CMapDocumentsPage::kTargetDocumentCombo, 11, 1,
         "SELECT TRNID FROM " + Qualified(target, "EDISTDTXH") + " WHERE STDID = 'BIGSTD' ORDER BY TRNID"},
    };
    for (const ListCase& list : cases) {
        // Each round a fresh editor, whose list has not been read yet, then the plain SELECT: the two
        // alternate, so that a busy machine weighs on both alike.
        std::vector<double> dropDowns;
        std::vector<double> plains;
        long plainRows = 0;
        double textsOnly = 1e9;
        long dropStatements = 0, listed = 0;
        for (int round = 0; round < kRounds; ++round) {
            auto manager = std::make_unique<CEDIObManager>();
            manager->m_bAutoDelete = FALSE;
            const std::string key = kMap;
            if (!manager->Init(&system, kMapKind, nullptr) ||
                !manager->InitSelectionKeys(nullptr, nullptr, FALSE) || !manager->AddSelection({&key}) ||
                !manager->OnOpenDocument(nullptr)) {
                std::fprintf(stderr, "%s: the map cannot be opened\n", driver);
                return;
            }
            auto* view = dynamic_cast<CEDIEditTabView*>(manager->GetEditorPages());
            auto* page = view != nullptr ? dynamic_cast<CMapDocumentsPage*>(view->GetPage(0)) : nullptr;
            if (page == nullptr)
                return;
            // The part of the drop-down that is the object layer's: the relation read as texts.
            {
                std::vector<std::string> texts;
                const auto start = BenchClock::now();
                page->GetRow()->GetChildColumnValues(list.relation, texts, list.column, -1, FALSE, nullptr,
                                                     nullptr);
                textsOnly = std::min(textsOnly, SecondsSince(start));
                delete page->GetRow()->TakeChildObject(list.relation);
            }
            statements = 0;
            const auto start = BenchClock::now();
            page->SendMessage(WM_COMMAND, MAKEWPARAM(list.comboId, CBN_DROPDOWN), 0);
            dropDowns.push_back(SecondsSince(start));
            dropStatements = statements;
            listed = dynamic_cast<CComboBox*>(page->GetDlgItem(list.comboId))->GetCount();
            view->GetParentFrame()->SendMessage(WM_CLOSE);
            ui::ProcessPendingEvents();
            const auto plainStart = BenchClock::now();
            plainRows = long(OdbcStatement::Rows(db, list.plainSelect).size());
            plains.push_back(SecondsSince(plainStart));
        }
        const double dropDown = Fastest(dropDowns), plain = Fastest(plains);
        std::printf("%s, first drop-down of the %s\n", driver, list.title);
        std::printf("  as the page reads it: %ld entries in %.4f s (median %.4f s), %ld statements\n", listed,
                    dropDown, Median(dropDowns), dropStatements);
        std::printf("  of which the relation read as texts: %.4f s\n", textsOnly);
        std::printf("  plain SELECT: %ld rows in %.4f s (median %.4f s), 1 statement\n", plainRows, plain,
                    Median(plains));
        std::printf("  ratio: %.2f, of the medians %.2f (goal <= 2)\n", dropDown / plain,
                    Median(dropDowns) / Median(plains));
    }
    link->SetStatementObserver(nullptr);
    system.Disconnect();
}

} // namespace

int main() {
    const BenchFolder bench("vlbench-map-general-lists");
    if (!bench.IsReady())
        return 1;
    ui::StartHeadless();
    ComposeClientParts();
    ui::InstallWindowSeams();
    CancelEveryBox boxes;
    Run("SQLite", SqliteTarget(bench.Path(), "MAPLISTS"));
    RunOnPostgres(bench.Path(), "PGMAPLISTS", [](const BenchTarget& target) { Run("PostgreSQL", target); });
    return 0;
}
