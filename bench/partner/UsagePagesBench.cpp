// The usage General pages over 10,000 partners of the types E, A, B and blank and 5,000 send and 5,000
// receive maps (100 of each named "$..."), on SQLite and on the PostgreSQL server of the pg tests:
// - the first drop-down of the send page's map list (1529), its EDI-side and application-side nickname
//   lists (1294, 2192) and the receive page's map list (1556), each in a fresh editor, against a plain
//   SELECT of the same rows in the same run (goal: at most 2x);
// - the receive page's envelope profiles read again after a map was chosen (the map's standard, the
//   standard's envelope type, the profiles of the type: three SELECTs) over 1,000 X profiles, against a
//   plain SELECT of the profile names.
// Prints the times (fastest and median of the rounds), statements and ratios.
//   bench_usage_pages
#include "bench/support/BenchSystem.h"
#include "bench/support/BenchTargets.h"
#include "bench/support/BenchTimes.h"
#include "bench/support/CancelEveryBox.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "partner/PartnerNicknames.h"
#include "partner/UsageGeneralPages.h"
#include "partner/UsageKinds.h"
#include "platform/base/StrUtil.h"
#include "platform/odbc/Database.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowMessages.h"
#include "shell/CompositionRoot.h"
#include "shell/OdbcStatement.h"
#include "tests/editor/EditorHost.h"
#include "tests/support/PartnerFixture.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using SG = CTPSendUsgTabPageGen;
using RG = CTPRecUsgTabPageGen;
constexpr long kPartners = 10000;
constexpr long kMapsOfAKind = 5000;
constexpr long kWorkMapsOfAKind = 100;
constexpr long kProfiles = 1000;
constexpr long kRowsAnInsert = 500;
constexpr int kRounds = 5;
constexpr const char* kTypes[] = {"E", "A", "B", " "};
constexpr const char* kMapColumns = "MAPID, STDID, TRNID, ADFID, MAPTYPE, MAPBASE";

struct Timed {
    std::vector<double> ours;
    std::vector<double> plain;
    long entries = 0;
    long plainRows = 0;
    long statements = 0;
    long plainStatements = 1;
};

void Print(const char* driver, const char* what, const Timed& t) {
    std::printf("%s, %s\n", driver, what);
    std::printf("  as the page reads it: %ld entries in %.4f s (median %.4f s), %ld statements\n", t.entries,
                Fastest(t.ours), Median(t.ours), t.statements);
    std::printf("  plain SELECT of the same rows: %ld rows in %.4f s (median %.4f s), %ld statement%s\n",
                t.plainRows, Fastest(t.plain), Median(t.plain), t.plainStatements,
                t.plainStatements == 1 ? "" : "s");
    std::printf("  ratio: %.2f, of the medians %.2f (goal <= 2)\n", Fastest(t.ours) / Fastest(t.plain),
                Median(t.ours) / Median(t.plain));
}

// Rows written in multi-row INSERTs: a row at a time would make the set-up the longest part of the run.
void InsertRows(CDatabase& db, const std::string& table, const std::string& columns,
                const std::vector<std::string>& tuples) {
    for (std::size_t first = 0; first < tuples.size(); first += kRowsAnInsert) {
        std::string sql = "INSERT INTO " + table + " (" + columns + ") VALUES ";
        const std::size_t last = std::min(tuples.size(), first + kRowsAnInsert);
        for (std::size_t i = first; i < last; ++i)
            sql += (i == first ? "" : ", ") + tuples[i];
        db.ExecuteSQL(sql);
    }
}

void WriteMaps(CDatabase& db, const BenchTarget& target) {
    std::vector<std::string> maps;
    for (const char type : {'S', 'R'})
        for (long m = 0; m < kMapsOfAKind; ++m) {
            char name[17];
            std::snprintf(name, sizeof name, "%s%c%05ld", m < kWorkMapsOfAKind ? "$" : "", type, m);
            maps.push_back(std::string("('") + name + "', '', '', 'DX', 'T" + std::to_string(m % 100) +
                           "', '', 'F" + std::to_string(m % 100) + "', '" + type + "', 'S')");
        }
    InsertRows(db, Qualified(target, "EDIMAPHEAD"),
               "MAPID, LOGLOCK, DESCRIPT, STDID, TRNID, DICTIONARYNAME, ADFID, MAPTYPE, MAPBASE", maps);
    db.ExecuteSQL("INSERT INTO " + Qualified(target, "EDISTDSTH") +
                  " (STDID, LOGLOCK, ENVNAME) VALUES ('DX', '', 'X')");
    std::vector<std::string> profiles;
    for (long p = 0; p < kProfiles; ++p) {
        char name[9];
        std::snprintf(name, sizeof name, "XP%04ld", p);
        profiles.push_back(std::string("('") + name + "', '')");
    }
    InsertRows(db, Qualified(target, "EDIPSXE"), "X12KEY, LOGLOCK", profiles);
}

// The General page of a new usage of the kind in its own editor.
class FreshEditor {
public:
    FreshEditor(CEDILogicalDB& system, int kind) {
        m_manager = std::make_unique<CEDIObManager>();
        m_manager->m_bAutoDelete = FALSE;
        if (!m_manager->Init(&system, kind, nullptr) ||
            !m_manager->OpenObject(nullptr, nullptr, nullptr, TRUE))
            return;
        m_view = dynamic_cast<CEDIEditTabView*>(m_manager->GetEditorPages());
        ui::ProcessPendingEvents();
    }
    ~FreshEditor() {
        if (m_view != nullptr) {
            m_view->ReleasePages();
            m_view->GetParentFrame()->SendMessage(WM_CLOSE);
            ui::ProcessPendingEvents();
        }
    }
    CEDIEditTabPage* Page() const {
        return m_view != nullptr ? dynamic_cast<CEDIEditTabPage*>(m_view->GetPage(0)) : nullptr;
    }

private:
    std::unique_ptr<CEDIObManager> m_manager;
    CEDIEditTabView* m_view = nullptr;
};

void Run(const char* driver, const BenchTarget& target) {
    const bool postgres = std::string(driver) == "PostgreSQL";
    CDatabase db;
    db.OpenEx(target.connect);
    std::vector<PartnerFixture::TypedPartner> partners;
    partners.reserve(kPartners);
    for (long p = 0; p < kPartners; ++p) {
        char nickname[16];
        std::snprintf(nickname, sizeof nickname, "TP%05ld", p);
        partners.push_back({nickname, kTypes[p % 4]});
    }
    PartnerFixture fixture(db, target.qualifier, postgres);
    fixture.WriteTypedPartners(partners);
    WriteMaps(db, target);
    CEDILogicalDB system;
    if (!system.SetDefinition(target.dataSource, target.dataSource, str::Lower(target.qualifier))) {
        std::fprintf(stderr, "%s: the system cannot be opened\n", driver);
        return;
    }
    long statements = 0;
    std::set<CEDIDatabase*> links;
    for (int kind : {200, 500, 300, 116, 202, 203})
        links.insert(system.GetDatabaseFor(kind));
    for (CEDIDatabase* link : links)
        link->SetStatementObserver([&](const std::string&) { ++statements; });
    EditorHost host;

    const auto plainCount = [&](const std::string& sql) { return long(OdbcStatement::Rows(db, sql).size()); };
    const auto dropDown = [&](int kind, int list, const std::string& plain, const char* what) {
        Timed t;
        for (int round = 0; round < kRounds; ++round) {
            FreshEditor editor(system, kind);
            CEDIEditTabPage* page = editor.Page();
            if (page == nullptr)
                return;
            statements = 0;
            auto start = BenchClock::now();
            page->SendMessage(WM_COMMAND, MAKEWPARAM(list, CBN_DROPDOWN), 0);
            t.ours.push_back(SecondsSince(start));
            t.statements = statements;
            t.entries = dynamic_cast<CComboBox&>(*page->GetDlgItem(list)).GetCount();
            start = BenchClock::now();
            t.plainRows = plainCount(plain);
            t.plain.push_back(SecondsSince(start));
        }
        Print(driver, what, t);
    };
    const std::string maps =
        "SELECT " + std::string(kMapColumns) + " FROM " + Qualified(target, "EDIMAPHEAD");
    const std::string nicknames = "SELECT TPNICKN FROM " + Qualified(target, "EDIPSTP") + " WHERE ";
    dropDown(usage::kSendUsageKind, SG::kMapList, maps + " WHERE MAPTYPE = 'S'",
             "first drop-down of the send map list (1529)");
    dropDown(usage::kSendUsageKind, SG::kReceivingList, nicknames + kEdiPartnerWhere,
             "first drop-down of the send usage's EDI-side nicknames (1294)");
    dropDown(usage::kSendUsageKind, SG::kSendingList, nicknames + kApplicationPartnerWhere,
             "first drop-down of the send usage's application-side nicknames (2192)");
    dropDown(usage::kReceiveUsageKind, RG::kMapList, maps + " WHERE MAPTYPE = 'R'",
             "first drop-down of the receive map list (1556)");

    // The profiles read again after a map was chosen.
    FreshEditor editor(system, usage::kReceiveUsageKind);
    auto* page = dynamic_cast<RG*>(editor.Page());
    if (page == nullptr)
        return;
    page->SendMessage(WM_COMMAND, MAKEWPARAM(RG::kMapList, CBN_DROPDOWN), 0);
    auto& mapList = dynamic_cast<CComboBox&>(*page->GetDlgItem(RG::kMapList));
    mapList.SetCurSel(mapList.FindStringExact(-1, "R04999"));
    Timed t;
    for (int round = 0; round < kRounds; ++round) {
        statements = 0;
        auto start = BenchClock::now();
        page->SendMessage(WM_COMMAND, MAKEWPARAM(RG::kMapList, CBN_SELCHANGE), LPARAM(&mapList));
        t.ours.push_back(SecondsSince(start));
        t.statements = statements;
        t.entries = dynamic_cast<CComboBox&>(*page->GetDlgItem(RG::kEnvelopeProfileList)).GetCount();
        // A plain program needs the map's envelope type before it knows which profiles to read: one join for
        // the type, one SELECT of the profiles.
        start = BenchClock::now();
        const auto type = OdbcStatement::Rows(db, "SELECT D.ENVNAME FROM " + Qualified(target, "EDIMAPHEAD") +
                                                      " M JOIN " + Qualified(target, "EDISTDSTH") +
                                                      " D ON D.STDID = M.STDID WHERE M.MAPID = 'R04999'");
        t.plainRows = plainCount("SELECT X12KEY FROM " + Qualified(target, "EDIPSXE"));
        t.plain.push_back(SecondsSince(start));
        t.plainStatements = 2;
        if (type.size() != 1)
            std::fprintf(stderr, "%s: the plain read found %zu envelope types\n", driver, type.size());
    }
    Print(driver, "the receive page's envelope profiles after a map was chosen", t);
    for (CEDIDatabase* link : links)
        link->SetStatementObserver(nullptr);
}

} // namespace

int main() {
    const BenchFolder bench("vlbench-usage-pages");
    if (!bench.IsReady())
        return 1;
    ui::StartHeadless();
    ComposeClientParts();
    ui::InstallWindowSeams();
    CancelEveryBox boxes;
    Run("SQLite", SqliteTarget(bench.Path(), "USAGEPAGES"));
    RunOnPostgres(bench.Path(), "PGUSAGEPAGES", [](const BenchTarget& target) { Run("PostgreSQL", target); });
    return 0;
}
