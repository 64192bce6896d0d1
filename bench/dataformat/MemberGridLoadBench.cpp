// Loading the member grid of a record of 1,000 field members as its Details page loads it: the members read
// through the record's member relation and each bound to its field as the member table binds them, against a
// plain ODBC read of the view that joins the record's members with their fields. Prints both times, the
// statements each sent and the ratio.
#include "bench/dataformat/FormatBench.h"
#include "bench/support/BenchEditedObject.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "dataformat/ADFMemberDetTables.h"
#include "dataformat/ADFMemberRows.h"
#include "dataformat/DataFormatKinds.h"
#include "objmgr/EDIObManager.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr const char* kDictionary = "BENCHDICT";
constexpr const char* kFormat = "GRIDFORMAT";
constexpr const char* kRecord = "R0001";
constexpr DataFormatFixture::FormatSize kSize{1, 1000};
constexpr int kRounds = 5;

} // namespace

int main() {
    FormatBench bench(kDictionary, kFormat, kSize);
    if (!bench.IsReady())
        return 1;
    std::unique_ptr<CEDIObManager> manager =
        OpenForEditing(bench.System(), adf::kRecordKind, {kDictionary, kRecord});
    if (!manager)
        return 1;
    CEDIObRow* row = manager->GetObject()->GetCurrentRow();
    CADFRecordMemberDetTable table;
    bool loaded = true;
    double ours = 0;
    long statements = 0;
    long bound = 0;
    for (int round = 1; round <= kRounds; ++round) {
        table.DeleteAll();
        bench.TakeStatementCount();
        const auto start = BenchClock::now();
        loaded = loaded && table.Load(row, table.GetMemberRelation());
        ours += SecondsSince(start) / kRounds;
        statements = bench.TakeStatementCount();
        bound = 0;
        for (int i = 0; i < table.GetSize(); ++i)
            bound += table.GetMemberRow(i)->GetReferencedRow() != nullptr ? 1 : 0;
    }
    const long members = table.GetSize();
    table.DeleteAll();
    manager.reset();

    long plainRows = 0;
    double plain = 0;
    for (int round = 1; round <= kRounds; ++round) {
        const auto start = BenchClock::now();
        plainRows = FetchPlain(BenchSystem::DataSource(),
                               std::string("SELECT * FROM EDIADFRMEMFIELDV WHERE DICTIONARYNAME = '") +
                                   kDictionary + "' AND RECORDNAME = '" + kRecord + "'");
        plain += SecondsSince(start) / kRounds;
    }

    std::printf("record member grid load (mean of %d): %ld members, %ld bound to their fields, in %.3f s, "
                "%ld statements\n",
                kRounds, members, bound, ours, statements);
    std::printf("plain ODBC read of EDIADFRMEMFIELDV for the record (mean of %d): %ld rows in %.3f s, "
                "1 statement\n",
                kRounds, plainRows, plain);
    std::printf("ratio grid load / plain read: %.1f\n", ours / plain);
    return loaded && bound == members ? 0 : 1;
}
