// Envelope profiles against plain ODBC on the same rows, on SQLite and on the PostgreSQL server of the pg
// tests, with 100,000 send usages (and as many receive usages): the Usages action of one E profile named by
// 2,000 send usages (its two lists built and run, filtering on the usage tables' non-key columns) against
// one plain SELECT per usage table of the same rows. Prints the times and the ratio.
//   bench_envelope_usages
#include "bench/support/BenchSystem.h"
#include "bench/support/ClientBench.h"
#include "core/EDILogicalDB.h"
#include "core/TypedValue.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/Query.h"
#include "platform/base/StrUtil.h"
#include "platform/odbc/Database.h"
#include "shell/OdbcStatement.h"
#include "tests/support/PartnerFixture.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int kEProfileKind = 112;
constexpr PartnerFixture::Size kSize{5000, 200000, 1000};
constexpr int kNamingUsages = 2000;
const std::string kProfile = "EP1";

struct Figure {
    double seconds = 0;
    long rows = 0;
    bool ok = true;
};

// The first send usages by key name the profile; a few receive usages name it too.
void NameProfile(CDatabase& db, const std::string& prefix) {
    const auto keys = OdbcStatement::Rows(db,
                                          "SELECT INTPID, TPTID, ATFID, TPNICKNM FROM " + prefix +
                                              "EDITPST ORDER BY INTPID, TPTID, ATFID, TPNICKNM",
                                          {});
    db.BeginTrans();
    OdbcStatement update(db, "UPDATE " + prefix +
                                 "EDITPST SET STDENVID = 'E', STDPROF = ? WHERE INTPID = ? AND TPTID = ? AND "
                                 "ATFID = ? AND TPNICKNM = ?");
    for (std::size_t i = 0; i < keys.size() && i < std::size_t(kNamingUsages); ++i)
        update.Execute({kProfile, keys[i][0], keys[i][1], keys[i][2], keys[i][3]});
    db.CommitTrans();
    OdbcStatement(db, "INSERT INTO " + prefix + "EDIPSEE (EDIFKEY) VALUES (?)").Execute({kProfile});
}

Figure ListUsages(CEDILogicalDB& system) {
    Figure figure;
    const auto start = BenchClock::now();
    auto manager = std::make_unique<CEDIObManager>();
    manager->m_bAutoDelete = FALSE;
    std::vector<std::unique_ptr<CQuery>> lists;
    figure.ok = manager->Init(&system, kEProfileKind, nullptr) &&
                manager->InitSelectionKeys(nullptr, nullptr, FALSE) && manager->AddSelection({&kProfile}) &&
                manager->LoadFirst(FALSE) && manager->GetObject()->GetUsages(lists);
    for (auto& list : lists) {
        figure.ok = figure.ok && list->Execute(&system, nullptr, FALSE);
        figure.rows += list->GetRowCount();
    }
    figure.seconds = SecondsSince(start);
    return figure;
}

Figure ListPlain(CDatabase& db, const std::string& prefix) {
    Figure figure;
    const auto start = BenchClock::now();
    figure.rows +=
        long(OdbcStatement::Rows(
                 db, "SELECT * FROM " + prefix + "EDITPST WHERE STDENVID = 'E' AND STDPROF = ?", {kProfile})
                 .size());
    figure.rows += long(
        OdbcStatement::Rows(db, "SELECT * FROM " + prefix + "EDITPRT WHERE STDPROF = ?", {kProfile}).size());
    figure.seconds = SecondsSince(start);
    return figure;
}

void Run(const char* driver, const BenchTarget& target) {
    const bool postgres = std::string(driver) == "PostgreSQL";
    CDatabase db;
    db.OpenEx(target.connect);
    const std::string prefix = target.qualifier.empty() ? "" : target.qualifier + ".";
    PartnerFixture(db, target.qualifier, postgres).WriteSized(kSize);
    NameProfile(db, prefix);
    CEDILogicalDB system;
    if (!system.SetDefinition(target.dataSource, target.dataSource, str::Lower(target.qualifier))) {
        std::fprintf(stderr, "%s: the system cannot be opened\n", driver);
        return;
    }
    std::printf("%s: %d send usages, %d of them naming the E profile %s\n", driver, kSize.usages / 2,
                kNamingUsages, kProfile.c_str());
    const Figure ours = ListUsages(system);
    const Figure plain = ListPlain(db, prefix);
    std::printf("  Usages action (two lists built and run): %ld rows in %.3f s%s\n", ours.rows, ours.seconds,
                ours.ok ? "" : " (FAILED)");
    std::printf("  one plain SELECT per usage table: %ld rows in %.3f s\n", plain.rows, plain.seconds);
    std::printf("  ratio: %.2f\n", ours.seconds / plain.seconds);
    system.Disconnect();
}

} // namespace

int main() {
    return RunClientBench("vlbench-envelope", "ENVELOPES", Run);
}
