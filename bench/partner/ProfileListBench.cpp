// The continuous receive page's TP Nickname list of 5,000 trading partners read as the page reads it
// (the profile's partner relation read into rows, the nickname of each taken for the list) against a plain
// SELECT of TPNICKN, on SQLite and on the PostgreSQL server of the pg tests. Prints the best of five rounds,
// the statements each sent and the ratio. The relation selects the nickname alone (in nickname order), so
// what the page adds to the plain read is the row it makes for each partner.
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

constexpr int kContinuousReceive = 104;
constexpr int kPartnerListRelation = 1;
constexpr int kNicknameColumn = 0;
constexpr long kPartners = 5000;
constexpr int kRounds = 5;

struct Figure {
    double seconds = 1e9;
    long rows = 0;
    long statements = 0;
    bool ok = true;
};

// The relation read into rows the page keeps, and the listed column of each taken as the list fills.
Figure ReadAsThePage(CEDILogicalDB& system, long& statements) {
    auto manager = std::make_unique<CEDIObManager>();
    manager->m_bAutoDelete = FALSE;
    CEDIObRow* row = nullptr;
    if (!manager->Init(&system, kContinuousReceive, nullptr))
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
        const bool read =
            row->ReadChildRows(kPartnerListRelation, partners, rows, -1, FALSE, nullptr, nullptr);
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
        delete row->TakeChildObject(kPartnerListRelation);
    }
    return best;
}

Figure SelectPlain(CDatabase& db, const std::string& qualifier) {
    Figure best;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = BenchClock::now();
        const auto rows = OdbcStatement::Rows(db, "SELECT TPNICKN FROM " +
                                                      (qualifier.empty() ? "" : qualifier + ".") + "EDIPSTP");
        best.seconds = std::min(best.seconds, SecondsSince(start));
        best.rows = long(rows.size());
        best.statements = 1;
    }
    return best;
}

void Run(const char* driver, const BenchTarget& target) {
    CDatabase db;
    db.OpenEx(target.connect);
    std::vector<PartnerFixture::Partner> partners;
    partners.reserve(kPartners);
    for (long p = 1; p <= kPartners; ++p) {
        char nickname[16];
        std::snprintf(nickname, sizeof nickname, "TP%05ld", p);
        partners.push_back({nickname, 'E', "ZZ", nickname, "", ""});
    }
    PartnerFixture(db, target.qualifier, std::string(driver) == "PostgreSQL").WritePartners(partners);
    CEDILogicalDB system;
    if (!system.SetDefinition(target.dataSource, target.dataSource, str::Lower(target.qualifier))) {
        std::fprintf(stderr, "%s: the system cannot be opened\n", driver);
        return;
    }
    long statements = 0;
    system.GetDatabaseFor(200)->SetStatementObserver([&](const std::string&) { ++statements; });
    const Figure page = ReadAsThePage(system, statements);
    const Figure plain = SelectPlain(db, target.qualifier);
    std::printf("%s\n", driver);
    std::printf("  TP Nickname list as the page reads it: %ld rows in %.4f s, %ld statements%s\n", page.rows,
                page.seconds, page.statements, page.ok ? "" : " (FAILED)");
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
    Run("SQLite", SqliteTarget(bench.Path(), "PARTNER"));
    RunOnPostgres(bench.Path(), "PGPARTNER", [](const BenchTarget& target) { Run("PostgreSQL", target); });
    return 0;
}
