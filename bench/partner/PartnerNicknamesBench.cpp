// The trading-partner nickname lists of the usage copy dialogs and the map rule page over 10,000 partners of
// the types E, A, B and blank, on SQLite and on the PostgreSQL server of the pg tests:
// - the first drop-down of a send usage copy's EDI-side list, of a receive usage copy's application-side
//   list (each the nickname query with "ANY" and "KNOWN" merged into the sorted list) and of the map rule
//   page's partner pair (one read fills both lists), each against a plain SELECT of TPNICKN with the same
//   WHERE in the same run (goal: at most 2x);
// - saving a new active rule among 10 and among 1,000 stored rules: the statements it sends (the same for
//   both: only the active rules of its combination are read).
// Prints the times (fastest and median of the rounds), statements and ratios.
//   bench_partner_nicknames
#include "bench/support/BenchSystem.h"
#include "bench/support/BenchTargets.h"
#include "bench/support/BenchTimes.h"
#include "bench/support/CancelEveryBox.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/ObjectChange.h"
#include "core/TypedValue.h"
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "partner/PartnerNicknames.h"
#include "partner/TPRuleUsgTabPageGen.h"
#include "partner/UsageKinds.h"
#include "platform/base/StrUtil.h"
#include "platform/odbc/Database.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowMessages.h"
#include "services/ObjectNotice.h"
#include "shell/CompositionRoot.h"
#include "shell/OdbcStatement.h"
#include "tests/editor/EditorHost.h"
#include "tests/support/PartnerFixture.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using G = CTPRuleUsgTabPageGen;
constexpr long kPartners = 10000;
constexpr int kRounds = 5;
constexpr const char* kTypes[] = {"E", "A", "B", " "};

struct Timed {
    std::vector<double> ours;
    std::vector<double> plain;
    long entries = 0;
    long plainRows = 0;
    long statements = 0;
};

void Print(const char* driver, const char* list, const Timed& t) {
    std::printf("%s, first drop-down of %s\n", driver, list);
    std::printf("  as the client fills it: %ld entries in %.4f s (median %.4f s), %ld statements\n",
                t.entries, Fastest(t.ours), Median(t.ours), t.statements);
    std::printf("  plain SELECT of TPNICKN, same WHERE: %ld rows in %.4f s (median %.4f s), 1 statement\n",
                t.plainRows, Fastest(t.plain), Median(t.plain));
    std::printf("  ratio: %.2f, of the medians %.2f (goal <= 2)\n", Fastest(t.ours) / Fastest(t.plain),
                Median(t.ours) / Median(t.plain));
}

// A new active rule of map MNEW for process P1, saved: the statements it sent.
long SaveNewActiveRule(CEDILogicalDB& system, long& statements) {
    auto manager = std::make_unique<CEDIObManager>();
    manager->m_bAutoDelete = FALSE;
    CEDIObRow* row = nullptr;
    if (!manager->Init(&system, usage::kRuleKind, nullptr))
        return -1;
    CEDIObject& rule = *manager->GetObject();
    rule.SetOperation(CEDIObject::opNew);
    if (!rule.Reset() || !rule.CreateNewRow(row, TRUE))
        return -1;
    rule.SetCurrentRow(row);
    const auto set = [&](int field, const std::string& text) {
        return row->SetValue(field, tcText, &text, FALSE, TRUE);
    };
    const LONG active = 1;
    if (!set(usage::rule::kMap, "MNEW") || !set(usage::rule::kProcess, "P1") ||
        !set(usage::rule::kDictionary, "D1") || !set(usage::rule::kDocument, "850") ||
        !set(usage::rule::kSyntax, "edi") || !set(usage::rule::kIndicator, "T") ||
        !row->SetValue(usage::rule::kActive, tcInteger, &active, FALSE, TRUE))
        return -1;
    statements = 0;
    const bool saved = manager->SaveObject(FALSE, FALSE);
    return saved ? statements : -1;
}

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
    CEDILogicalDB system;
    if (!system.SetDefinition(target.dataSource, target.dataSource, str::Lower(target.qualifier))) {
        std::fprintf(stderr, "%s: the system cannot be opened\n", driver);
        return;
    }
    long statements = 0;
    CEDIDatabase* link = system.GetDatabaseFor(200);
    link->SetStatementObserver([&](const std::string&) { ++statements; });

    // The lists live on the rule page of a new rule: its partner pair, and a sorted list to fill as the
    // copy dialogs fill theirs.
    EditorHost host;
    auto manager = std::make_unique<CEDIObManager>();
    manager->m_bAutoDelete = FALSE;
    if (!manager->Init(&system, usage::kRuleKind, nullptr) ||
        !manager->OpenObject(nullptr, nullptr, nullptr, TRUE)) {
        std::fprintf(stderr, "%s: the rule editor cannot be opened\n", driver);
        return;
    }
    auto* view = dynamic_cast<CEDIEditTabView*>(manager->GetEditorPages());
    ui::ProcessPendingEvents();
    auto* page = view != nullptr ? dynamic_cast<G*>(view->GetPage(0)) : nullptr;
    if (page == nullptr)
        return;
    auto& receiving = dynamic_cast<CComboBox&>(*page->GetDlgItem(G::kReceivingList));
    auto& sending = dynamic_cast<CComboBox&>(*page->GetDlgItem(G::kSendingList));

    const auto plainSelect = [&](const std::string& where) {
        return long(
            OdbcStatement::Rows(db, "SELECT TPNICKN FROM " + Qualified(target, "EDIPSTP") + where).size());
    };
    const auto measure = [&](const std::function<void()>& fill, const std::string& where, CComboBox& shown) {
        Timed t;
        for (int round = 0; round < kRounds; ++round) {
            receiving.ResetContent();
            sending.ResetContent();
            statements = 0;
            auto start = BenchClock::now();
            fill();
            t.ours.push_back(SecondsSince(start));
            t.statements = statements;
            t.entries = shown.GetCount();
            start = BenchClock::now();
            t.plainRows = plainSelect(where);
            t.plain.push_back(SecondsSince(start));
        }
        return t;
    };
    Print(driver, "a send usage copy's EDI-side list",
          measure([&] { FillPartnerNicknames(&system, receiving, kEdiPartnerWhere, kAnyKnownEntries); },
                  std::string(" WHERE ") + kEdiPartnerWhere, receiving));
    Print(
        driver, "a receive usage copy's application-side list",
        measure([&] { FillPartnerNicknames(&system, receiving, kApplicationPartnerWhere, kAnyKnownEntries); },
                std::string(" WHERE ") + kApplicationPartnerWhere, receiving));
    Print(driver, "the rule page's partner pair (both lists)",
          measure(
              [&] {
                  // A stale-list notice leaves the pair unread; the drop-down reads it once for both.
                  CObjectChange change;
                  change.m_nObjectType = 200;
                  change.m_pSystem = &system;
                  ObjectNotice notice(ObjectNotice::recordChanged);
                  notice.data = &change;
                  page->OnObjectNotify(&notice);
                  page->SendMessage(WM_COMMAND, MAKEWPARAM(G::kReceivingList, CBN_DROPDOWN), 0);
              },
              "", sending));
    view->GetParentFrame()->SendMessage(WM_CLOSE);
    ui::ProcessPendingEvents();
    manager.reset();

    // The same combination's other rules: one active, the rest inactive.
    for (long stored : {10L, 1000L}) {
        db.ExecuteSQL("DELETE FROM " + Qualified(target, "EDIRULE"));
        std::vector<PartnerFixture::Rule> rules;
        for (long r = 0; r < stored; ++r) {
            char map[16];
            std::snprintf(map, sizeof map, "M%05ld", r);
            rules.push_back({map, "P1", "", "", r == 0 ? 'Y' : 'N'});
        }
        fixture.WriteRules(rules);
        const long sent = SaveNewActiveRule(system, statements);
        const auto active = OdbcStatement::Rows(db, "SELECT MAPID FROM " + Qualified(target, "EDIRULE") +
                                                        " WHERE ACTIVE = 'Y' ORDER BY MAPID");
        std::printf("%s, a new active rule saved among %ld rules: %ld statements; active after: %s\n", driver,
                    stored, sent, active.size() == 1 ? active[0][0].c_str() : "(not one)");
    }
    link->SetStatementObserver(nullptr);
    system.Disconnect();
}

} // namespace

int main() {
    const BenchFolder bench("vlbench-partner-nicknames");
    if (!bench.IsReady())
        return 1;
    ui::StartHeadless();
    ComposeClientParts();
    ui::InstallWindowSeams();
    CancelEveryBox boxes;
    Run("SQLite", SqliteTarget(bench.Path(), "NICKNAMES"));
    RunOnPostgres(bench.Path(), "PGNICKNAMES", [](const BenchTarget& target) { Run("PostgreSQL", target); });
    return 0;
}
