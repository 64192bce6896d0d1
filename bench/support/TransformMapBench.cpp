/*
 * Writes the rows of a generated map through two fixtures, its size set by one number of elements.
 * WriteXmlTarget supplies the dictionary and DTD that the maps name as their target, so a system
 * needs it before such a map is compiled. WriteMap numbers references and nodes from one running
 * counter, so that a record, field or command node and its reference share a number. NodeCount
 * repeats that arithmetic without a database and must change together with WriteMap's loops.
 */
#include "bench/support/TransformMapBench.h"

#include "platform/odbc/Database.h"
#include "tests/support/DataFormatFixture.h"
#include "tests/support/MapFixture.h"

#include <cstdio>
#include <vector>

namespace transformbench {
namespace {

constexpr const char* kDtd = "OUT";

std::string Number(int n) {
    return std::to_string(n);
}

} // namespace

RecordsMapNames NamesOf(int elements) {
    const std::string number = std::to_string(elements);
    return {"DICT" + number, "FMT" + number, "MAP" + number};
}

int NodeCount(int elements) {
    // Integer division drops an incomplete record: 1000 elements give 50 records of one record
    // element and 19 fields, hence 50 + 2 * 50 * 19 = 1950 nodes, and 1010 elements give the same.
    const int records = elements / (kFieldsPerRecord + 1);
    return records + 2 * records * kFieldsPerRecord;
}

void WriteXmlTarget(CDatabase& db, const std::string& qualifier) {
    MapFixture(db, qualifier).XmlDictionary(kXmlDictionary);
    MapFixture(db, qualifier)
        .Dtd(kXmlDictionary, kDtd, "out", {"<!ELEMENT out (v*)>", "<!ELEMENT v (#PCDATA)>"});
}

// A node names its element relative to its parent node's; a command names its element by the path from the
// document's root.
void WriteMap(CDatabase& db, const std::string& qualifier, int elements) {
    const RecordsMapNames names = NamesOf(elements);
    const std::string& map = names.map;
    const std::string& dictionary = names.dictionary;
    const std::string& format = names.format;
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
    // Reference 1 is the local variable and node 0 the root, so counting starts at 2: the first
    // record is 2, its first field 3 with command node 4, and the second record is 41.
    int next = 2;
    for (int r = 1; r <= size.records; ++r) {
        char record[16];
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

} // namespace transformbench
