// Saving a data format whose checks read its whole structure back: a raw-data format of 500 records with
// 10 field members each, opened as an editor opens it, its description changed and saved through the
// object manager (the save, then the special-record and record-identifier checks over the format's rows),
// against a plain ODBC read of the same member and record rows. Prints both times, the statements each
// sent (ours by table) and the ratio.
#include "bench/support/BenchSystem.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "objmgr/EDIObManager.h"
#include "platform/odbc/Database.h"
#include "tests/support/DataFormatFixture.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kFormatKind = 402;
constexpr const char* kDictionary = "BENCHDICT";
constexpr const char* kFormat = "BIGFORMAT";
// Saves and plain reads timed, for figures that hold still; the statements are those of one save.
constexpr int kRounds = 5;

// The table a statement reads or writes, from its text.
std::string TableOf(const std::string& sql) {
    for (const char* word : {" FROM ", "UPDATE ", "INTO "}) {
        const std::size_t at = sql.find(word);
        if (at == std::string::npos)
            continue;
        const std::size_t start = at + std::string(word).size();
        return sql.substr(start, sql.find_first_of(" (", start) - start);
    }
    return "other";
}

} // namespace

int main() {
    BenchSystem bench;
    if (!bench.IsReady())
        return 1;
    {
        CDatabase db;
        db.Open(BenchSystem::DataSource());
        DataFormatFixture(db, "").WriteRecordsFormat(kDictionary, kFormat, DataFormatFixture::kBenchmarkSize);
    }

    CEDILogicalDB system;
    if (!OpenBenchSystem(system))
        return 1;
    std::map<std::string, long> statements;
    long total = 0;
    system.GetDatabaseFor(kFormatKind)->SetStatementObserver([&](const std::string& sql) {
        ++statements[TableOf(sql)];
        ++total;
    });

    auto manager = std::make_unique<CEDIObManager>();
    manager->m_bAutoDelete = FALSE;
    const std::string dictionary = kDictionary;
    const std::string format = kFormat;
    if (!manager->Init(&system, kFormatKind, nullptr) ||
        !manager->InitSelectionKeys(nullptr, nullptr, FALSE) ||
        !manager->AddSelection({&dictionary, &format}) || !manager->LoadFirst(FALSE) ||
        !manager->GetObject()->OpenForEdit()) {
        std::fprintf(stderr, "the format cannot be opened\n");
        return 1;
    }
    CEDIObRow* row = manager->GetObject()->GetCurrentRow();
    bool saved = true;
    double ours = 0;
    for (int round = 1; round <= kRounds; ++round) {
        const std::string description = "Saved by the benchmark, round " + std::to_string(round);
        row->SetValue(3, tcText, &description, TRUE, TRUE);
        statements.clear();
        total = 0;
        const auto start = BenchClock::now();
        saved = saved && manager->SaveObject(FALSE, FALSE);
        ours += SecondsSince(start) / kRounds;
    }
    manager.reset();

    const std::string where = std::string(" WHERE DICTIONARYNAME = '") + kDictionary + "'";
    long plainRows = 0;
    double plain = 0;
    for (int round = 1; round <= kRounds; ++round) {
        const auto start = BenchClock::now();
        plainRows =
            FetchPlain(BenchSystem::DataSource(), "SELECT * FROM EDIADFHDRMEM" + where + " AND ADFNAME = '" +
                                                      kFormat + "' ORDER BY SEQNUM") +
            FetchPlain(BenchSystem::DataSource(),
                       "SELECT * FROM EDIADFRECMEM" + where + " ORDER BY RECORDNAME, SEQNUM") +
            FetchPlain(BenchSystem::DataSource(), "SELECT RECORDNAME, RECORDID FROM EDIADFRECORD" + where);
        plain += SecondsSince(start) / kRounds;
    }

    std::printf(
        "format save with its checks (mean of %d): %d records of %d fields in %.3f s, %ld statements:\n",
        kRounds, DataFormatFixture::kBenchmarkSize.records, DataFormatFixture::kBenchmarkSize.fieldsPerRecord,
        ours, total);
    for (const auto& [table, count] : statements)
        std::printf("    %-16s %ld\n", table.c_str(), count);
    std::printf(
        "plain ODBC read of the same member and record rows (mean of %d): %ld rows in %.3f s, 3 statements\n",
        kRounds, plainRows, plain);
    std::printf("ratio format save / plain read: %.2f\n", ours / plain);
    system.Disconnect();
    return saved ? 0 : 1;
}
