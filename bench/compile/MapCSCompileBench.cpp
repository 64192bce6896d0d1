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
#include "compile/transform/MapCSBuilder.h"
#include "compile/transform/MapCSMapModel.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObject.h"
#include "platform/odbc/Database.h"
#include "tests/support/DataFormatFixture.h"
#include "tests/support/LoadedObject.h"
#include "tests/support/MapFixture.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kSizes[] = {1000, 5000, 10000};
constexpr int kFieldsPerRecord = 19;
constexpr int kMapKind = 500;
constexpr int kMapRowsKind = 702;
constexpr const char* kXmlDictionary = "BENCHXML";
constexpr const char* kDtd = "OUT";
const std::vector<std::string> kStoredTables = {"EDIMAPCSTHDR", "EDIMAPCSTDET", "EDICSTX"};

std::string MapName(int elements) {
    return "MAP" + std::to_string(elements);
}
std::string Dictionary(int elements) {
    return "DICT" + std::to_string(elements);
}
std::string Format(int elements) {
    return "FMT" + std::to_string(elements);
}

std::string Number(int n) {
    return std::to_string(n);
}

// Records under the root, their fields below them, each field with a command node that moves it into the
// local variable VALUE (reference 1). A node names its element relative to its parent node's.
void WriteMap(CDatabase& db, const std::string& qualifier, int elements) {
    const std::string map = MapName(elements);
    const std::string dictionary = Dictionary(elements);
    const std::string format = Format(elements);
    const DataFormatFixture::FormatSize size{elements / (kFieldsPerRecord + 1), kFieldsPerRecord};
    db.BeginTrans();
    DataFormatFixture(db, qualifier).WriteRecordsFormat(dictionary, format, size);
    MapFixture maps(db, qualifier);
    maps.Header(map, false, dictionary, format);
    maps.Document(map, 0, "S", 1, "F", dictionary, format);
    maps.Document(map, 1, "T", 2, "X", kXmlDictionary, kDtd);
    maps.LocalVariable(map, "VALUE", "C");
    std::vector<MapFixture::Reference> references{{1, "L", -1, "VALUE"}};
    std::vector<MapFixture::Node> nodes{{0, -1, 0, "R", ""}};
    std::vector<MapFixture::Command> commands;
    int next = 2;
    for (int r = 1; r <= size.records; ++r) {
        char record[8];
        std::snprintf(record, sizeof record, "R%04d", r);
        const int recordNode = next++;
        references.push_back({recordNode, "P", 0, std::string("\\R ") + record + "\\\\"});
        nodes.push_back({recordNode, 0, r * 10, "M", "R", -1, recordNode});
        for (int f = 1; f <= size.fieldsPerRecord; ++f) {
            char field[12];
            std::snprintf(field, sizeof field, "%sF%02d", record, f);
            const int fieldNode = next++;
            references.push_back({fieldNode, "P", 0, std::string("\\F ") + field + "\\\\"});
            nodes.push_back({fieldNode, recordNode, f * 10, "S", "Z", -1, fieldNode});
            // A command names its element by the path from the document's root.
            const int commandNode = next++;
            references.push_back(
                {commandNode, "P", 0, std::string("\\R ") + record + "\\F " + field + "\\\\"});
            nodes.push_back({commandNode, fieldNode, 10, "C", "A"});
            commands.push_back(
                {int(commands.size()) + 1, commandNode, 10, "\\1\\\\ = \\" + Number(commandNode) + "\\\\"});
        }
    }
    maps.References(map, references);
    maps.Nodes(map, nodes);
    maps.Commands(map, commands);
    db.CommitTrans();
}

// The map's and the format's rows, one SELECT per table, on the connection that also inserts.
double ReadMapPlain(CDatabase& plain, const std::string& qualifier, int elements) {
    const std::string prefix = qualifier.empty() ? "" : qualifier + ".";
    const std::string map = "'" + MapName(elements) + "'";
    const std::string dictionary = "'" + Dictionary(elements) + "'";
    double seconds =
        FetchPlainTimed(plain, "SELECT * FROM " + prefix + "EDIMAPHEAD WHERE MAPID = " + map).seconds;
    for (const char* table : {"EDIMAPSYNTAX", "EDIMAPREF", "EDIMAPNODES", "EDIMAPCMDS", "EDIMAPLCLVAR"})
        seconds +=
            FetchPlainTimed(plain, "SELECT * FROM " + prefix + table + " WHERE MAPID = " + map).seconds;
    for (const char* table : {"EDIADFHEADER", "EDIADFHDRMEM", "EDIADFRECORD", "EDIADFRECMEM", "EDIADFFIELD"})
        seconds += FetchPlainTimed(plain, "SELECT * FROM " + prefix + table +
                                              " WHERE DICTIONARYNAME = " + dictionary)
                       .seconds;
    seconds +=
        FetchPlainTimed(plain, "SELECT * FROM " + prefix + "EDIDTD WHERE DICT = '" + kXmlDictionary + "'")
            .seconds;
    return seconds;
}

// The reallocations of the code, constant and element buffers of the image of the map, built once more
// untimed.
std::size_t ImageReallocations(CEDILogicalDB& system, int elements) {
    auto manager = LoadFirstObject(system, kMapKind, {MapName(elements)});
    std::vector<CEDIObRow*> rows;
    if (!manager || !manager->GetObject()->ReadAllRows(rows) || rows.empty())
        return 0;
    CMapCSModel model;
    if (!model.Load(*rows.front()))
        return 0;
    auto builder = CMapCSBuilder::ForModel(MapName(elements), model);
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
    MapFixture(plain, qualifier).XmlDictionary(kXmlDictionary);
    MapFixture(plain, qualifier)
        .Dtd(kXmlDictionary, kDtd, "out", {"<!ELEMENT out (v*)>", "<!ELEMENT v (#PCDATA)>"});
    for (const int elements : kSizes)
        WriteMap(plain, qualifier, elements);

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
                kFieldsPerRecord, options.rounds);
    for (const int elements : kSizes) {
        std::printf("%d referenced elements\n", elements);
        BenchRounds rounds;
        for (int round = 1; round <= options.rounds; ++round)
            complete = RunControlStringRound(
                           plain, qualifier, round, rounds, statements,
                           [&] {
                               auto manager = LoadFirstObject(system, kMapKind, {MapName(elements)});
                               return manager && manager->GetObject()->Compile();
                           },
                           [&] { return ReadMapPlain(plain, qualifier, elements); }, kStoredTables) &&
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
