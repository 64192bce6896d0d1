// Trading partners against plain ODBC on the same rows, on SQLite and on the PostgreSQL server of the pg
// tests, with 5,000 partners and 100,000 usages: the Usages command of a partner named by 1,000 usages and
// rules (its three stored lists built and run) against one plain SELECT per table of those rows; and the
// rename of that partner through the object manager (every usage and rule naming it renamed in the save)
// against one plain UPDATE per naming column in one transaction. Prints the times, the statements each
// sent and the ratios.
//   bench_partner_usages
#include "bench/support/BenchFigure.h"
#include "bench/support/BenchQueryServices.h"
#include "bench/support/BenchSystem.h"
#include "bench/support/ClientBench.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObSet.h"
#include "core/ObjectFactory.h"
#include "core/TypedValue.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/Query.h"
#include "partner/ProfTPObject.h"
#include "platform/base/StrUtil.h"
#include "platform/odbc/Database.h"
#include "shell/OdbcStatement.h"
#include "tests/support/PartnerFixture.h"
#include "tools/schema/DatabaseSetup.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

namespace {

// Object kind used for the manager, for the class name under which the partner object is
// registered, and for finding the partner's connection.
constexpr int kPartnerKind = 200;
// The columns that name a partner, by table.
constexpr std::pair<const char*, const char*> kNamingColumns[] = {
    {"EDITPST", "TPNICKNM"}, {"EDITPST", "APPLTPID"}, {"EDITPRT", "TPNICKNM"},
    {"EDITPRT", "APPLTPID"}, {"EDIRULE", "SENDTPID"}, {"EDIRULE", "RECVTPID"}};

// Hands the new nickname to NamedPartner, which the object factory creates without arguments.
// RenamePartner sets it before it calls Rename.
std::string g_newName;

// The stored queries are read from the configuration tables (query table 4) by type and name.
class StoredQueryServices : public BenchQueryServices {
public:
    using BenchQueryServices::BenchQueryServices;
    // Returns an open set that the caller gives back through CloseRecordset, or null when there is
    // no set or a step fails.
    CEDIObSet* OpenQuerySet(int queryType, const std::string& queryName) override {
        CEDIObSet* set = GetConfigDB()->GetSet(4);
        if (set == nullptr)
            return nullptr;
        // The parameter values are passed by address, so the int is first put into a LONG
        // variable.
        const LONG type = queryType;
        // The filter covers columns 0 and 1, and the values must follow in the same order: type,
        // then name. The chain stops at the first step that fails.
        if (set->SetSelectColumns() && set->SetFilter({0, 1}, {}, TRUE) &&
            set->SetParameterValues({&type, &queryName}) && set->Open(CRecordset::dynaset, CRecordset::none))
            return set;
        // On failure the caller gets no set to close, so it is released here.
        GetConfigDB()->ReleaseSet(set);
        return nullptr;
    }
    void CloseRecordset(CEDIObSet* set) override { GetConfigDB()->ReleaseSet(set); }
};

// The rename dialog's answer, as a user typing the new nickname.
class NamedPartner : public CProfTPObject {
public:
    // Puts the new nickname into column 0 of the row without showing a dialog. A refused value
    // gives IDABORT instead of IDOK.
    int AskRenameName(CEDIObRow* row) override {
        return row->SetValue(0, tcText, &g_newName, TRUE, TRUE) ? IDOK : IDABORT;
    }
};

// Gives a manager with the one named partner loaded, or null as soon as a step fails, so callers
// test the pointer before using it.
std::unique_ptr<CEDIObManager> Selected(CEDILogicalDB& system, const std::string& nickname) {
    auto manager = std::make_unique<CEDIObManager>();
    // The unique_ptr owns the manager, so its own auto-delete is switched off.
    manager->m_bAutoDelete = FALSE;
    if (!manager->Init(&system, kPartnerKind, nullptr) ||
        !manager->InitSelectionKeys(nullptr, nullptr, FALSE) || !manager->AddSelection({&nickname}) ||
        !manager->LoadFirst(FALSE))
        return nullptr;
    return manager;
}

// The counter passed in is the one the observers in Run increment. Time and statements both
// include loading the partner as well as building and running its lists.
BenchFigure ListUsages(CEDILogicalDB& system, long& statements, const std::string& nickname) {
    BenchFigure figure;
    statements = 0;
    const auto start = BenchClock::now();
    auto manager = Selected(system, nickname);
    std::vector<std::unique_ptr<CQuery>> lists;
    // Without a manager the result is not ok, the list vector stays empty and the loop below does
    // nothing.
    figure.ok = manager && manager->GetObject()->GetUsages(lists);
    for (auto& list : lists) {
        // After one failure the remaining lists are no longer executed, because ok is tested
        // first.
        figure.ok = figure.ok && list->Execute(&system, nullptr, FALSE);
        figure.rows += list->GetRowCount();
    }
    figure.seconds = SecondsSince(start);
    figure.statements = statements;
    return figure;
}

// Counts its own statements, since this connection has no observer.
BenchFigure ListPlain(CDatabase& db, const std::string& prefix, const std::string& nickname) {
    BenchFigure figure;
    const auto start = BenchClock::now();
    for (const char* select :
         {"SELECT * FROM %sEDITPST WHERE TPNICKNM = ?", "SELECT * FROM %sEDITPRT WHERE TPNICKNM = ?",
          "SELECT * FROM %sEDIRULE WHERE RECVTPID = ? OR SENDTPID = ?"}) {
        const std::string sql = str::Format(select, prefix.c_str());
        // The rule query has two markers, one for the receiving and one for the sending column, so
        // the nickname is bound twice. The OR returns a rule naming the partner in both columns
        // once.
        const bool rules = sql.find("EDIRULE") != std::string::npos;
        figure.rows += long(OdbcStatement::Rows(db, sql,
                                                rules ? std::vector<std::string>{nickname, nickname}
                                                      : std::vector<std::string>{nickname})
                                .size());
        ++figure.statements;
    }
    figure.seconds = SecondsSince(start);
    return figure;
}

// Adds up one COUNT per naming column, so a row that names the partner in both of its columns
// counts as two.
long CountNaming(CDatabase& db, const std::string& prefix, const std::string& nickname) {
    long rows = 0;
    for (const auto& [table, column] : kNamingColumns)
        rows += std::atol(
            OdbcStatement::Rows(db, "SELECT COUNT(*) FROM " + prefix + table + " WHERE " + column + " = ?",
                                {nickname})
                .at(0)
                .at(0)
                .c_str());
    return rows;
}

BenchFigure RenamePartner(CEDILogicalDB& system, long& statements, const std::string& from,
                          const std::string& to) {
    // The registration has to come before Selected, so that the manager creates a NamedPartner and
    // the rename gets its answer without a user.
    RegisterObjectClass(GetObjectClassName(kPartnerKind),
                        [] { return static_cast<CEDIObject*>(new NamedPartner); });
    g_newName = to;
    BenchFigure figure;
    auto manager = Selected(system, from);
    // Reset after the partner is loaded, so that statements and time cover the rename alone,
    // unlike in ListUsages.
    statements = 0;
    const auto start = BenchClock::now();
    figure.ok = manager && manager->GetObject()->Rename() == TRUE;
    figure.seconds = SecondsSince(start);
    figure.statements = statements;
    // Puts the ordinary partner class back. No return comes before this line, so it also runs
    // after a failed rename.
    RegisterObjectClass<CProfTPObject>();
    return figure;
}

// Sends seven counted updates, one for the partner's own row and one for each of the six naming
// columns. Beginning and committing the transaction adds to the time but not to the count.
BenchFigure RenamePlain(CDatabase& db, const std::string& prefix, const std::string& from,
                        const std::string& to) {
    BenchFigure figure;
    const auto start = BenchClock::now();
    db.BeginTrans();
    OdbcStatement partner(db, "UPDATE " + prefix + "EDIPSTP SET TPNICKN = ? WHERE TPNICKN = ?");
    partner.Execute({to, from});
    ++figure.statements;
    for (const auto& [table, column] : kNamingColumns) {
        OdbcStatement update(db,
                             "UPDATE " + prefix + table + " SET " + column + " = ? WHERE " + column + " = ?");
        update.Execute({to, from});
        ++figure.statements;
    }
    db.CommitTrans();
    figure.seconds = SecondsSince(start);
    return figure;
}

void Run(const char* driver, const BenchTarget& target) {
    const bool postgres = std::string(driver) == "PostgreSQL";
    CDatabase db;
    db.OpenEx(target.connect);
    // With a qualifier such as abc the tables become abc.EDITPST and so on; without one the names
    // stay bare.
    const std::string prefix = target.qualifier.empty() ? "" : target.qualifier + ".";
    PartnerFixture(db, target.qualifier, postgres).WriteSized(PartnerFixture::kBenchmarkSize);
    // The stored usage lists live in the configuration tables of the same database, unqualified.
    DatabaseSetup::Install(db, SchemaDdl(postgres ? SqlDialect::PostgreSQL : SqlDialect::SQLite, ""),
                           SchemaPart::Configuration);
    CEDILogicalDB config;
    CEDILogicalDB system;
    if (!config.SetDefinition("CONFIG", target.dataSource) ||
        !system.SetDefinition(target.dataSource, target.dataSource, str::Lower(target.qualifier))) {
        std::fprintf(stderr, "%s: the system cannot be opened\n", driver);
        return;
    }
    StoredQueryServices services(&config);
    long statements = 0;
    // The lambda holds a reference to the local counter, which is destroyed before system is. The
    // Disconnect at the end of this function comes while the counter still exists.
    for (int kind : {kPartnerKind, 202, 203, 222})
        system.GetDatabaseFor(kind)->SetStatementObserver([&](const std::string&) { ++statements; });
    std::printf("%s: %d partners, %d usages\n", driver, PartnerFixture::kBenchmarkSize.partners,
                PartnerFixture::kBenchmarkSize.usages);

    const std::string first = PartnerFixture::PartnerName(1);
    // C++ does not fix which of the two measurements runs first. Both only read the partner's rows
    // and keep separate statement counts, so either order gives the same rows. They must precede
    // the rename, after which the first nickname is gone.
    PrintFigures("Usages of a partner named by 1,000 usages and rules (three lists built and run)",
                 ListUsages(system, statements, first), "one plain SELECT per table",
                 ListPlain(db, prefix, first));

    BenchFigure renamed = RenamePartner(system, statements, first, "RENAMED1");
    // Rows are counted after the timed part. The rename passes only if no naming column still
    // holds the old nickname.
    renamed.rows = CountNaming(db, prefix, "RENAMED1");
    renamed.ok = renamed.ok && CountNaming(db, prefix, first) == 0;
    // Starts from the name the first rename left behind, so both renames work on the same rows.
    BenchFigure plain = RenamePlain(db, prefix, "RENAMED1", "RENAMED2");
    plain.rows = CountNaming(db, prefix, "RENAMED2");
    PrintFigures("partner renamed with the usages and rules naming it", renamed,
                 "one plain UPDATE per naming column in one transaction", plain);
    system.Disconnect();
    config.Disconnect();
}

} // namespace

int main() {
    return RunClientBench("vlbench-partner", "PARTNERS", Run);
}
