// The partner nickname lists of two pages, each of 5,000 trading partners read as the page reads it (the
// object's partner relation read into rows, the nickname of each taken for the list) against a plain SELECT
// of the same nicknames, on SQLite and on the PostgreSQL server of the pg tests: the continuous receive
// page's TP Nickname list (EDI partners) and the control-numbers page's (application partners). Prints the
// best of five rounds, the statements each sent and the ratio. The relations select the nickname alone (in
// nickname order), so what a page adds to the plain read is the row it makes for each partner.
//   bench_partner_profiles
#include "bench/support/BenchSystem.h"
#include "bench/support/BenchTargets.h"
#include "bench/support/CancelEveryBox.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "editor/CtlText.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/StrUtil.h"
#include "platform/odbc/Database.h"
#include "shell/CompositionRoot.h"
#include "shell/OdbcStatement.h"
#include "tests/support/PartnerFixture.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kNicknameColumn = 0;
constexpr long kPartners = 5000;
constexpr int kRounds = 5;

// One page's list: the object kind whose new row reads the relation, the partners' type, and the plain
// SELECT's condition that picks the same partners.
struct NicknameList {
    const char* label;
    int kind;
    int relation;
    char partnerType;
    const char* plainCondition;
};

constexpr NicknameList kLists[] = {
    {"continuous receive page's TP Nickname list", 104, 1, 'E', ""},
    {"control-numbers page's TP Nickname list", 204, 0, 'A', " WHERE TPTYPE='A' OR TPTYPE='B'"},
};

struct Figure {
    double seconds = 1e9;
    long rows = 0;
    long statements = 0;
    bool ok = true;
};

// The relation read into rows the page keeps, and the listed column of each taken as the list fills.
Figure ReadAsThePage(CEDILogicalDB& system, const NicknameList& list, long& statements) {
    auto manager = std::make_unique<CEDIObManager>();
    manager->m_bAutoDelete = FALSE;
    CEDIObRow* row = nullptr;
    if (!manager->Init(&system, list.kind, nullptr))
        return {0, 0, 0, false};
    CEDIObject& profile = *manager->GetObject();
    profile.SetOperation(CEDIObject::opNew);
    if (!profile.Reset() || !profile.CreateNewRow(row, TRUE))
        return {0, 0, 0, false};
    Figure best;
    for (int round = 0; round < kRounds; ++round) {
        statements = 0;
        const auto start = BenchClock::now();
        CEDIObject* partners = nullptr;
        std::vector<CEDIObRow*> rows;
        const bool read = row->ReadChildRows(list.relation, partners, rows, -1, FALSE, nullptr, nullptr);
        std::vector<std::string> listed;
        listed.reserve(rows.size());
        for (const CEDIObRow* partner : rows)
            listed.push_back(CtlFieldText(partner, kNicknameColumn));
        const double seconds = SecondsSince(start);
        best.ok = best.ok && read;
        best.seconds = std::min(best.seconds, seconds);
        best.rows = long(listed.size());
        best.statements = statements;
        for (CEDIObRow* partner : rows)
            delete partner;
        delete row->TakeChildObject(list.relation);
    }
    return best;
}

Figure SelectPlain(CDatabase& db, const std::string& qualifier, const NicknameList& list) {
    Figure best;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = BenchClock::now();
        const auto rows =
            OdbcStatement::Rows(db, "SELECT TPNICKN FROM " + (qualifier.empty() ? "" : qualifier + ".") +
                                        "EDIPSTP" + list.plainCondition);
        best.seconds = std::min(best.seconds, SecondsSince(start));
        best.rows = long(rows.size());
        best.statements = 1;
    }
    return best;
}

void Run(const char* driver, const BenchTarget& target, const NicknameList& list) {
    CDatabase db;
    db.OpenEx(target.connect);
    std::vector<PartnerFixture::Partner> partners;
    partners.reserve(kPartners);
    for (long p = 1; p <= kPartners; ++p) {
        char nickname[16];
        std::snprintf(nickname, sizeof nickname, "TP%05ld", p);
        partners.push_back({nickname, list.partnerType, "ZZ", nickname, "", ""});
    }
    PartnerFixture(db, target.qualifier, std::string(driver) == "PostgreSQL").WritePartners(partners);
    CEDILogicalDB system;
    if (!system.SetDefinition(target.dataSource, target.dataSource, str::Lower(target.qualifier))) {
        std::fprintf(stderr, "%s: the system cannot be opened\n", driver);
        return;
    }
    long statements = 0;
    system.GetDatabaseFor(200)->SetStatementObserver([&](const std::string&) { ++statements; });
    const Figure page = ReadAsThePage(system, list, statements);
    const Figure plain = SelectPlain(db, target.qualifier, list);
    std::printf("%s, %s\n", driver, list.label);
    std::printf("  as the page reads it: %ld rows in %.4f s, %ld statements%s\n", page.rows, page.seconds,
                page.statements, page.ok ? "" : " (FAILED)");
    std::printf("  plain SELECT of TPNICKN: %ld rows in %.4f s, %ld statements\n", plain.rows, plain.seconds,
                plain.statements);
    std::printf("  ratio: %.2f\n", page.seconds / plain.seconds);
    system.Disconnect();
}

} // namespace

int main() {
    const BenchFolder bench("vlbench-partner");
    if (!bench.IsReady())
        return 1;
    ComposeClientParts();
    CancelEveryBox boxes;
    // Each list on a system of its own, holding its partners only.
    for (const NicknameList& list : kLists) {
        const std::string name = std::string("PARTNER") + std::to_string(list.kind);
        Run("SQLite", SqliteTarget(bench.Path(), name), list);
        RunOnPostgres(bench.Path(), "PG" + name,
                      [&list](const BenchTarget& target) { Run("PostgreSQL", target, list); });
    }
    return 0;
}
