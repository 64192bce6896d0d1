// Compiling data transformation maps end to end as the Compile action does (the map's tables and its
// documents read, the image built, the map's rows and its data format's rows written in the map's save):
// maps of 1,000, 5,000 and 10,000 referenced elements (a records format as the source, records of 19
// fields, each field's node with a command that moves the field into a variable; an XML DTD as the target),
// against a plain ODBC read of the map's and the format's rows (one SELECT per table) and a plain prepared
// INSERT of as many control-string rows as the compile stored. Prints the times, the ratio, the statements
// by table of the first round and the reallocations of the image's buffers.
//   bench_map_compile [pg] [rounds=N]
#include "bench/support/BenchSystem.h"
#include "bench/support/ControlStringRound.h"
#include "bench/support/StatementTable.h"
#include "bench/support/TransformMapBench.h"
#include "bench/support/TransformMapPlainRead.h"
#include "compile/transform/MapCSBuilder.h"
#include "compile/transform/MapCSMapModel.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObject.h"
#include "platform/odbc/Database.h"
#include "tests/support/LoadedObject.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kSizes[] = {1000, 5000, 10000};
constexpr int kMapKind = 500;
constexpr int kMapRowsKind = 702;
const std::vector<std::string> kStoredTables = {"EDIMAPCSTHDR", "EDIMAPCSTDET", "EDICSTX"};

// The reallocations of the code, constant and element buffers of the image of the map, built once more
// untimed.
std::size_t ImageReallocations(CEDILogicalDB& system, int elements) {
    auto manager = LoadFirstObject(system, kMapKind, {transformbench::NamesOf(elements).map});
    std::vector<CEDIObRow*> rows;
    if (!manager || !manager->GetObject()->ReadAllRows(rows) || rows.empty())
        return 0;
    CMapCSModel model;
    if (!model.Load(*rows.front()))
        return 0;
    auto builder = CMapCSBuilder::ForModel(transformbench::NamesOf(elements).map, model);
    if (!builder->Generate(model))
        return 0;
    return model.GetCodeBuffer().GetBuffer().GetReallocations() +
           model.GetConstPool().GetData().GetReallocations() +
           model.GetConstPool().GetDescriptors().GetReallocations() +
           model.GetElementTable(0).GetRecords().GetReallocations() +
           model.GetVariableTable().GetRecords().GetReallocations() + builder->GetImage().GetReallocations();
}

int Run(const BenchOptions& options) {
    BenchSystem bench(options.driver);
    if (!bench.IsReady())
        return 1;
    const std::string& qualifier = bench.Qualifier();
    CDatabase plain;
    plain.Open(BenchSystem::DataSource());
    transformbench::WriteXmlTarget(plain, qualifier);
    for (const int elements : kSizes)
        transformbench::WriteMap(plain, qualifier, elements);

    CEDILogicalDB system;
    if (!bench.Open(system))
        return 1;
    std::map<std::string, long> statements;
    const auto observe = [&statements](const std::string& sql) { ++statements[StatementTable(sql)]; };
    CEDIDatabase* definitions = system.GetDatabaseFor(kMapKind);
    CEDIDatabase* controlStrings = system.GetDatabaseFor(kMapRowsKind);
    definitions->SetStatementObserver(observe);
    if (controlStrings != definitions)
        controlStrings->SetStatementObserver(observe);
    bool complete = true;
    std::printf("%s: maps of records of %d fields, a command per field, %d rounds\n", bench.DriverName(),
                transformbench::kFieldsPerRecord, options.rounds);
    for (const int elements : kSizes) {
        std::printf("%d referenced elements\n", elements);
        BenchRounds rounds;
        for (int round = 1; round <= options.rounds; ++round)
            complete = RunControlStringRound(
                           plain, qualifier, round, rounds, statements,
                           [&] {
                               auto manager =
                                   LoadFirstObject(system, kMapKind, {transformbench::NamesOf(elements).map});
                               return manager && manager->GetObject()->Compile();
                           },
                           [&] {
                               const RecordsMapNames names = transformbench::NamesOf(elements);
                               return ReadTransformMapPlain(plain, qualifier, names.map, names.dictionary,
                                                            transformbench::kXmlDictionary);
                           },
                           kStoredTables) &&
                       complete;
        rounds.PrintRanges();
        std::printf("    image buffer reallocations %zu\n", ImageReallocations(system, elements));
    }
    return complete ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return RunBench(argc, argv, Run);
}
