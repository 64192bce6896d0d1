// The administrator's day at realistic sizes, each step timed against the plain baseline its own benchmark
// compares it with, in the same run and over several rounds:
//   - the envelope standard compiled into its "EV" control string (as bench_standard_control_string: a plain
//     read of the definition rows the compile reads and a plain insert of as many control-string rows);
//   - a copybook of 200 records and 5,000 fields imported into a dictionary (as
//     bench_dataformat_copybook_import: plain parameter-array INSERTs of the rows the import stored);
//   - a data transformation map of 10,000 nodes opened up to its command tree (as bench_map_open: a plain
//     fetch of its rows) and compiled (as bench_map_compile: a plain read of the map's and the format's rows
//     and a plain insert of as many control-string rows);
//   - a send map over a transaction of 300 segment usages compiled (as bench_map_sr_compile);
//   - a partner named by 400 send and 400 receive usages and 200 map rules copied to an empty system, the
//     export choosing every usage and rule, against the faster of two plain ODBC copies of the same tables:
//     row by row (as bench_migrate_release) and in parameter arrays of as many rows as the client batches.
// Each step prints its rounds, the statements the client sent and, counted in its first round, the round
// trips of both sides (see bench/support/RoundTrips.h); the end prints every step's medians with the ratio,
// which should stay at most 2, and the round trips.
//   bench_administrator_day [pg] [rounds=N]
#include "bench/support/BenchOnScreen.h"
#include "bench/support/BenchSystem.h"
#include "bench/support/CancelEveryBox.h"
#include "bench/support/ControlStringRound.h"
#include "bench/support/CopybookImportRound.h"
#include "bench/support/MapOpening.h"
#include "bench/support/PlainCopy.h"
#include "bench/support/RecordsMapBench.h"
#include "bench/support/RoundTrips.h"
#include "bench/support/SendMapBench.h"
#include "bench/support/StatementTable.h"
#include "bench/support/TransformMapBench.h"
#include "bench/support/TransformMapPlainRead.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObject.h"
#include "exchange/ImportUsagesOptionsDlg.h"
#include "exchange/exportoptions/ExportTPProfileDlg.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/StrUtil.h"
#include "platform/odbc/Database.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/Wnd.h"
#include "shell/OdbcStatement.h"
#include "tests/compile/StandardControlStringFixture.h"
#include "tests/support/DataFormatFixture.h"
#include "tests/support/LoadedObject.h"
#include "tests/support/PartnerFixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double kMostRatio = 2;
constexpr int kEnvelopeKind = 305;
constexpr int kMapKind = 500;
constexpr int kPartnerKind = 200;
// Records of 19 fields: 257 records, 10,023 nodes.
constexpr int kTransformElements = 5140;
constexpr int kSegmentUsages = 300;
constexpr int kPartnerUsages = 400;
constexpr int kPartnerRules = 200;
constexpr const char* kPartnerTables[] = {"EDIPSTP", "EDITPST", "EDITPRT", "EDIRULE"};
// Rows the client sends in one batch of INSERTs.
constexpr int kBatchRows = 500;

// The medians of a step for the closing table.
struct StepSummary {
    std::string name;
    double ours = 0;
    double plain = 0;
    double ratio = 0;
    long statements = 0;
    long oursRoundTrips = 0;
    long plainRoundTrips = 0;
    bool complete = true;
};

long Sum(const std::map<std::string, long>& counts) {
    long total = 0;
    for (const auto& entry : counts)
        total += entry.second;
    return total;
}

// Every statement of the system's databases counted by table.
void Observe(CEDILogicalDB& system, std::initializer_list<int> kinds,
             std::map<std::string, long>& statements) {
    std::vector<CEDIDatabase*> seen;
    for (const int kind : kinds) {
        CEDIDatabase* db = system.GetDatabaseFor(kind);
        if (db == nullptr || std::find(seen.begin(), seen.end(), db) != seen.end())
            continue;
        seen.push_back(db);
        db->SetStatementObserver([&statements](const std::string& sql) {
            ++statements[StatementTable(sql)];
            roundtrips::CountStatement();
        });
    }
}

void PrintStatements(const std::map<std::string, long>& statements) {
    for (const auto& [table, count] : statements)
        std::printf("    %-16s %ld\n", table.c_str(), count);
}

// One round of a step that is not a compile: our time, the baseline's, the statements we sent by table and
// figures of the step's own, printed after the ratio.
struct RoundFigures {
    bool complete = false;
    double ours = 0;
    double plain = 0;
    std::map<std::string, long> statements;
    std::vector<std::pair<std::string, double>> more;
    long oursRoundTrips = 0;
    long plainRoundTrips = 0;
};

// Runs the step's rounds, printing each and the statements of the first, then the ranges.
StepSummary TimedStep(const std::string& name, int roundCount, const char* oursFigure, const char* plainFigure,
                      const std::function<RoundFigures()>& runRound) {
    std::printf("%s\n", name.c_str());
    StepSummary step{name};
    BenchRounds rounds;
    for (int round = 1; round <= roundCount; ++round) {
        // The first round counts round trips.
        if (round == 1)
            roundtrips::Start();
        const RoundFigures figures = runRound();
        if (round == 1)
            roundtrips::Stop();
        step.complete = step.complete && figures.complete;
        rounds.Add(oursFigure, figures.ours);
        rounds.Add(plainFigure, figures.plain);
        rounds.Add("ratio", figures.ours / figures.plain);
        for (const auto& [figure, value] : figures.more)
            rounds.Add(figure, value);
        rounds.PrintRound(round);
        if (round == 1) {
            PrintStatements(figures.statements);
            std::printf("    round trips: ours %ld, plain %ld\n", figures.oursRoundTrips,
                        figures.plainRoundTrips);
            step.statements = Sum(figures.statements);
            step.oursRoundTrips = figures.oursRoundTrips;
            step.plainRoundTrips = figures.plainRoundTrips;
        }
    }
    rounds.PrintRanges();
    step.ours = rounds.MedianOf(oursFigure);
    step.plain = rounds.MedianOf(plainFigure);
    step.ratio = rounds.MedianOf("ratio");
    return step;
}

// A compile step through the control-string round of the compile benchmarks.
StepSummary CompileStep(const char* name, CDatabase& plain, const std::string& qualifier, int roundCount,
                        std::map<std::string, long>& statements, const std::function<bool()>& compile,
                        const std::function<double()>& plainRead, const std::vector<std::string>& stored) {
    std::printf("%s\n", name);
    StepSummary step{name};
    BenchRounds rounds;
    for (int round = 1; round <= roundCount; ++round) {
        RoundTripFigures trips;
        step.complete = RunControlStringRound(plain, qualifier, round, rounds, statements, compile, plainRead,
                                              stored, &trips) &&
                        step.complete;
        if (round == 1) {
            step.statements = Sum(statements);
            step.oursRoundTrips = trips.ours;
            step.plainRoundTrips = trips.plain;
        }
    }
    rounds.PrintRanges();
    step.ours = rounds.MedianOf("compile s");
    step.plain = rounds.MedianOf("plain read + insert s");
    step.ratio = rounds.MedianOf("ratio");
    return step;
}

StepSummary CopybookStep(const BenchSystem& bench, CDatabase& plain, int roundCount) {
    using namespace copybookbench;
    {
        DataFormatFixture fixture(plain, bench.Qualifier());
        fixture.Dictionary(kDictionary);
        fixture.RecordIdInfo(kRecordIds, true);
    }
    const std::vector<TableCopy> before = ReadTouchedTables(plain, bench.Qualifier());
    const fs::path copybook = fs::path(bench.Folder()) / "DAY.CBL";
    WriteCopybook(copybook);
    return TimedStep("copybook of 5,000 fields imported into a dictionary", roundCount, "import s",
                     "plain parameter arrays s", [&] {
                         const copybookbench::Round round = RunRound(bench, plain, copybook, before);
                         return RoundFigures{round.complete,
                                             round.parse + round.create + round.save,
                                             round.plain,
                                             round.saveStatementsByTable,
                                             {{"rows", double(round.rows)}},
                                             round.oursRoundTrips,
                                             round.plainRoundTrips};
                     });
}

StepSummary MapOpenStep(CEDILogicalDB& system, CDatabase& plain, const std::string& qualifier,
                        const RecordsMapNames& names, int roundCount,
                        std::map<std::string, long>& statements) {
    return TimedStep("data transformation map of 10,023 nodes opened up to its command tree", roundCount,
                     "map opened s", "plain fetch s", [&] {
                         statements.clear();
                         const MapOpening opening = OpenMap(system, plain, qualifier, names,
                                                            transformbench::NodeCount(kTransformElements));
                         return RoundFigures{opening.complete,
                                             opening.ours,
                                             opening.plain,
                                             statements,
                                             {{"longest wait s", opening.longestWait}},
                                             opening.oursRoundTrips,
                                             opening.plainRoundTrips};
                     });
}

// The partner P00001, its 400 send and 400 receive usages with the application partner APP, and 200 map
// rules from it to APP.
void WritePartner(PartnerFixture&& partners) {
    const std::string partner = PartnerFixture::PartnerName(1);
    partners.WritePartners({{"APP", 'A', "", "", "", ""}, {partner, 'E', "ZZ", partner, "", ""}});
    std::vector<PartnerFixture::SendUsage> send;
    std::vector<PartnerFixture::ReceiveUsage> receive;
    std::vector<PartnerFixture::Rule> rules;
    for (int i = 1; i <= kPartnerUsages; ++i) {
        const std::string n = std::to_string(i);
        send.push_back({"ID", "S" + n, "F1", partner, "APP"});
        receive.push_back({partner, "R" + n, "850", "", "", "APP"});
    }
    for (int i = 1; i <= kPartnerRules; ++i)
        rules.push_back({"M" + std::to_string(i), "", partner, "APP"});
    partners.WriteSendUsages(send);
    partners.WriteReceiveUsages(receive);
    partners.WriteRules(rules);
}

// The answers of a user copying the partner: in dialog 117 every send usage, receive usage and rule; in
// dialog 205, asked on import for the usages and for the rules, OK on its first choice.
void AnswerCopyDialogs(ScriptedDialogs& scripts) {
    scripts.On(CExportTPProfileDlg::kTemplateId, [](CWnd& open) {
        for (const int button :
             std::initializer_list<int>{CExportTPProfileDlg::kSendAll, CExportTPProfileDlg::kReceiveAll,
                                        CExportTPProfileDlg::kRulesAll, IDOK})
            open.GetDlgItem(button)->SendMessage(BM_CLICK);
    });
    for (int asked = 0; asked < 2; ++asked)
        scripts.On(CImportUsagesOptionsDlg::kTemplateId,
                   [](CWnd& open) { open.SendMessage(WM_COMMAND, IDOK); });
}

long CountRows(const BenchTarget& target, const char* table) {
    CDatabase db;
    db.OpenEx(target.connect);
    return std::atol(
        OdbcStatement::Rows(db, "SELECT COUNT(*) FROM " + Qualified(target, table), {}).at(0).at(0).c_str());
}

struct PlainCopyFigures {
    BenchTarget target;
    double seconds = 0;
    long rows = 0;
    long roundTrips = 0;
};

// The partner's tables read and inserted into an empty system of their own over plain ODBC, row by row or
// in parameter arrays.
PlainCopyFigures CopyPlain(const BenchSystem& bench, CDatabase& plain, const std::string& name, bool arrays) {
    const BenchTarget target = bench.AddSystem(name);
    CDatabase receiving;
    receiving.OpenEx(target.connect);
    roundtrips::Take();
    const auto start = BenchClock::now();
    std::vector<TableCopy> copies;
    for (const char* table : kPartnerTables)
        copies.push_back(ReadTable(plain, table, bench.Qualifier()));
    const long rows = arrays ? InsertPlainArrays(receiving, target.qualifier, copies, kBatchRows)
                             : InsertPlain(receiving, target.qualifier, copies);
    const double seconds = SecondsSince(start);
    return {target, seconds, rows, roundtrips::Take()};
}

// The partner copied as Export To Other System copies it (exported into a temporary file with every usage
// and rule, imported into the receiving system), against the faster plain copy of its tables into another
// empty system; each round receives into systems of its own.
RoundFigures CopyPartner(const BenchSystem& bench, CEDILogicalDB& source, CDatabase& plain, int round,
                         std::map<std::string, long>& statements) {
    RoundFigures figures;
    const std::string partner = PartnerFixture::PartnerName(1);
    const BenchTarget target = bench.AddSystem("EMPTY" + std::to_string(round));
    CEDILogicalDB receiving;
    if (!receiving.SetDefinition(target.dataSource, target.dataSource, str::Lower(target.qualifier)))
        return figures;
    Observe(receiving, {kPartnerKind, 202, 203, 222}, statements);
    statements.clear();
    ScriptedDialogs scripts;
    AnswerCopyDialogs(scripts);
    CEDIObManager manager;
    manager.m_bAutoDelete = FALSE;
    roundtrips::Take();
    auto start = BenchClock::now();
    const bool copied = manager.Init(&source, kPartnerKind, nullptr) &&
                        manager.InitSelectionKeys(nullptr, nullptr, FALSE) && manager.AddSelection({&partner}) &&
                        manager.ExportToSystem(&receiving);
    figures.ours = SecondsSince(start);
    figures.oursRoundTrips = roundtrips::Take();
    figures.statements = statements;
    receiving.Disconnect();
    for (const UINT id : scripts.unscripted)
        std::fprintf(stderr, "dialog %u opened without a script\n", id);

    const PlainCopyFigures rowByRow = CopyPlain(bench, plain, "PLAIN" + std::to_string(round), false);
    const PlainCopyFigures arrays = CopyPlain(bench, plain, "ARRAYS" + std::to_string(round), true);
    figures.plain = std::min(rowByRow.seconds, arrays.seconds);
    figures.plainRoundTrips = rowByRow.seconds <= arrays.seconds ? rowByRow.roundTrips : arrays.roundTrips;
    const BenchTarget& plainTarget = rowByRow.target;

    long rows = 0;
    figures.complete = copied;
    for (const char* table : {"EDITPST", "EDITPRT", "EDIRULE"}) {
        const long imported = CountRows(target, table);
        figures.complete = figures.complete && imported == CountRows(plainTarget, table);
        rows += imported;
    }
    figures.complete = figures.complete && arrays.rows == rowByRow.rows;
    figures.more = {{"usage and rule rows", double(rows)},
                    {"plain rows", double(rowByRow.rows)},
                    {"plain row by row s", rowByRow.seconds},
                    {"plain arrays s", arrays.seconds}};
    return figures;
}

int Run(const BenchOptions& options) {
    BenchSystem bench = BenchSystemOnScreen(options.driver);
    if (!bench.IsReady())
        return 1;
    CancelEveryBox boxes;
    const std::string& qualifier = bench.Qualifier();
    const bool postgres = options.driver == BenchDriver::PostgreSQL;
    CDatabase plain;
    plain.Open(BenchSystem::DataSource());
    stdcs::WriteStandards(plain, qualifier, postgres);
    plain.ExecuteSQL("UPDATE " + (qualifier.empty() ? "" : qualifier + ".") +
                     "EDISTDSTH SET DICTENVFLAG = 'E' WHERE STDID = '" + stdcs::kEnvelope + "'");
    DataFormatFixture(plain, qualifier).WriteSample();
    WriteBenchTransaction(plain, qualifier, mapbench::Dictionary(kSegmentUsages), kSegmentUsages);
    transformbench::WriteXmlTarget(plain, qualifier);
    transformbench::WriteMap(plain, qualifier, kTransformElements);
    const RecordsMapNames transform = transformbench::NamesOf(kTransformElements);
    WritePartner(PartnerFixture(plain, qualifier, postgres));

    CEDILogicalDB system;
    if (!bench.Open(system))
        return 1;
    if (!maploader::SaveMap(system, mapbench::BenchMap(kSegmentUsages))) {
        std::fprintf(stderr, "the send map could not be saved\n");
        return 1;
    }
    std::map<std::string, long> statements;
    Observe(system, {300, 305, 400, 402, kMapKind, 702, 707, kPartnerKind, 202, 203, 222}, statements);
    std::printf("%s: the administrator's day, %d rounds\n", bench.DriverName(), options.rounds);

    std::vector<StepSummary> steps;
    steps.push_back(CompileStep(
        "envelope standard compiled", plain, qualifier, options.rounds, statements,
        [&] {
            auto manager = LoadFirstObject(system, kEnvelopeKind, {stdcs::kEnvelope});
            return manager && manager->GetObject()->OpenForEdit() && manager->GetObject()->Compile();
        },
        [&] {
            return FetchTablesPlainTimed(plain, qualifier,
                                         {"EDISTDSTH", "EDISTDENV", "EDISTDSGH", "EDISTDSGD", "EDISTDSGN",
                                          "EDISTDDED", "EDISTDCDN", "EDISTDDEH"},
                                         "STDID", stdcs::kEnvelope);
        },
        {"EDIENVCSTDET", "EDIENVCSTHDR"}));
    steps.push_back(CopybookStep(bench, plain, options.rounds));
    steps.push_back(CompileStep(
        "data transformation map of 10,023 nodes compiled", plain, qualifier, options.rounds, statements,
        [&] {
            auto manager = LoadFirstObject(system, kMapKind, {transform.map});
            return manager && manager->GetObject()->Compile();
        },
        [&] {
            return ReadTransformMapPlain(plain, qualifier, transform.map, transform.dictionary,
                                         transformbench::kXmlDictionary);
        },
        {"EDIMAPCSTHDR", "EDIMAPCSTDET", "EDICSTX"}));
    steps.push_back(MapOpenStep(system, plain, qualifier, transform, options.rounds, statements));
    steps.push_back(CompileStep(
        "send map over 300 segment usages compiled", plain, qualifier, options.rounds, statements,
        [&] { return mapbench::CompileMap(system, kSegmentUsages); },
        [&] { return mapbench::ReadPlain(plain, qualifier, kSegmentUsages); },
        {"EDIMAPCSTDET", "EDIADFCSTDET", "EDIMAPCSTHDR"}));
    int round = 0;
    steps.push_back(TimedStep("partner with 800 usages and 200 map rules copied to an empty system",
                              options.rounds, "copied s", "plain copy s",
                              [&] { return CopyPartner(bench, system, plain, ++round, statements); }));
    system.Disconnect();

    std::printf("\n%s medians (goal: ratio at most %.0f)\n", bench.DriverName(), kMostRatio);
    std::printf("  %-72s %9s %9s %6s %10s %11s %11s\n", "step", "ours s", "plain s", "ratio", "statements",
                "trips ours", "trips plain");
    bool complete = true;
    for (const StepSummary& step : steps) {
        const bool within = step.ratio <= kMostRatio;
        std::printf("  %-72s %9.4f %9.4f %6.2f %10ld %11ld %11ld%s%s\n", step.name.c_str(), step.ours,
                    step.plain, step.ratio, step.statements, step.oursRoundTrips, step.plainRoundTrips,
                    within ? "" : " OVER", step.complete ? "" : " FAILED");
        complete = complete && within && step.complete;
    }
    return complete ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return RunBench(argc, argv, &Run);
}
