/*
 * Turns maps, variables and DTDs into rows of literals and inserts them table by table. Each
 * public writer builds its tuples in the order of its column list and hands them to Insert, which
 * qualifies the table name and passes them to the shared batching InsertRows. The sample writers
 * compose these smaller writers. Rows are tied together by ids alone: a command names its node, a
 * node names its parent and its reference, and a command text cites a reference id between
 * backslashes. Nothing here checks those ties, so a changed id has to be changed everywhere it is
 * cited.
 */
#include "tests/support/MapFixture.h"

namespace {

std::string Number(int value) {
    return std::to_string(value);
}

// The element path a map stores for an element shown as `display`.
std::string ElementPath(const std::string& display) {
    // The shown name gets one backslash in front and two behind: "L ORDER" becomes \L ORDER\\.
    // Command texts cite references in the same shape, with the id in place of the name.
    return "\\" + display + "\\\\";
}

// A data format's definition gives its elements no position of their own: its nodes are stored with -1.
constexpr int kFormatPosition = -1;

// The values in Nodes follow this order by position, so a column added or moved here needs the
// same change in the tuple there.
constexpr const char* kNodeColumns = "MAPID, UNIQUEID, PARENTID, SEQNO, TYPE, SUBTYPE, ASSOCFWD, ASSOCBCK, "
                                     "POSNO, EDIT, REFID, REPEATS, QUALIFIED, "
                                     "COMMENTS";
constexpr const char* kCommandColumns = "MAPID, UNIQUEID, PARENTID, SEQNO, VERSION, COMMAND";
constexpr const char* kReferenceColumns =
    "MAPID, UNIQUEID, TYPE, PARENTID, SYNTAX, DICTIONARYNAME, DOCNAME, PATH";

} // namespace

// The fixture keeps a reference to the database, not a copy, so the database must outlive it.
MapFixture::MapFixture(CDatabase& db, std::string qualifier) : m_db(db), m_qualifier(std::move(qualifier)) {}

std::string MapFixture::Table(const char* name) const {
    return m_qualifier.empty() ? name : m_qualifier + "." + name;
}

void MapFixture::Insert(const char* table, const char* columns, const std::vector<std::string>& rows) {
    InsertRows(m_db, Table(table), columns, rows);
}

// DICTIONARYNAME and ADFID take whatever the map is based on, so the DTD sample passes its DTD
// name as the format. STDID and TRNID stay empty.
void MapFixture::Header(const std::string& map, bool targetBased, const std::string& dictionary,
                        const std::string& format) {
    // MAPTYPE as the client stores a data transformation map: its letter "A".
    Insert("EDIMAPHEAD", "MAPID, LOGLOCK, DESCRIPT, STDID, TRNID, DICTIONARYNAME, ADFID, MAPTYPE, MAPBASE",
           {SqlTuple({SqlText(map), "''", "'Map'", "''", "''", SqlText(dictionary), SqlText(format), "'A'",
                      targetBased ? "'T'" : "'S'"})});
}

void MapFixture::Document(const std::string& map, int id, const std::string& direction, int seqNo,
                          const std::string& syntax, const std::string& dictionary,
                          const std::string& document) {
    Insert("EDIMAPSYNTAX", "MAPID, UNIQUEID, TYPE, SEQNO, SYNTAX, DICTIONARYNAME, DOCNAME",
           {SqlTuple({SqlText(map), Number(id), SqlText(direction), Number(seqNo), SqlText(syntax),
                      SqlText(dictionary), SqlText(document)})});
}

// The id given here is the one that nodes carry in REFID and that command texts cite. Variables
// leave syntax, dictionary and document at their empty defaults, which are stored as empty
// strings, not as NULL.
void MapFixture::References(const std::string& map, const std::vector<Reference>& rows) {
    std::vector<std::string> values;
    values.reserve(rows.size());
    for (const Reference& r : rows)
        values.push_back(
            SqlTuple({SqlText(map), Number(r.id), SqlText(r.type), Number(r.parentId), SqlText(r.syntax),
                      SqlText(r.dictionary), SqlText(r.document), SqlText(r.path)}));
    Insert("EDIMAPREF", kReferenceColumns, values);
}

// Both association columns are stored as -1 and both flags as 'N' for every node; a test that
// needs other values there has to extend Node and this tuple.
void MapFixture::Nodes(const std::string& map, const std::vector<Node>& rows) {
    std::vector<std::string> values;
    values.reserve(rows.size());
    for (const Node& n : rows)
        values.push_back(SqlTuple({SqlText(map), Number(n.id), Number(n.parentId), Number(n.seqNo),
                                   SqlText(n.type), SqlText(n.subType), "-1", "-1", Number(n.posNo), "'N'",
                                   Number(n.refId), SqlText(n.repeats), "'N'", SqlText(n.comments)}));
    Insert("EDIMAPNODES", kNodeColumns, values);
}

void MapFixture::Commands(const std::string& map, const std::vector<Command>& rows) {
    std::vector<std::string> values;
    values.reserve(rows.size());
    // The version goes in as a quoted text, unlike the ids and the sequence number, which are bare
    // numbers.
    for (const Command& c : rows)
        values.push_back(SqlTuple({SqlText(map), Number(c.id), Number(c.parentId), Number(c.seqNo),
                                   SqlText(Number(c.version)), SqlText(c.text)}));
    Insert("EDIMAPCMDS", kCommandColumns, values);
}

void MapFixture::LocalVariable(const std::string& map, const std::string& name, const std::string& dataType) {
    Insert(
        "EDIMAPLCLVAR", "MAPID, VARNAME, DISPNAME, DESCRIPT, DATATYPE, SCOPE, MAXLEN, INITVAL",
        {SqlTuple({SqlText(map), SqlText(name), SqlText(name), "''", SqlText(dataType), "'L'", "10", "''"})});
}

void MapFixture::GlobalVariable(const std::string& name, const std::string& dataType) {
    Insert("EDIMAPGBLVAR", "VARNAME, DISPNAME, DESCRIPT, DATATYPE, SCOPE, MAXLEN, INITVAL, LOGLOCK",
           {SqlTuple({SqlText(name), SqlText(name), "''", SqlText(dataType), "'S'", "64", "''", "''"})});
}

void MapFixture::XmlDictionary(const std::string& dictionary) {
    Insert("EDIXMLDICT", "DICT, DESCRIPT", {SqlTuple({SqlText(dictionary), "'XML dictionary'"})});
}

void MapFixture::Dtd(const std::string& dictionary, const std::string& name, const std::string& rootElement,
                     const std::vector<std::string>& lines) {
    Insert("EDIDTDHDR", "DICT, NAME, ROOTELEM",
           {SqlTuple({SqlText(dictionary), SqlText(name), SqlText(rootElement)})});
    std::vector<std::string> rows;
    rows.reserve(lines.size());
    // The sequence number is taken before the row is added, so the first line gets 1 and the
    // second 2. Each line is stored with a newline at its end, which callers therefore leave out.
    for (const std::string& line : lines)
        rows.push_back(SqlTuple(
            {SqlText(name), SqlText(dictionary), Number(int(rows.size()) + 1), SqlText(line + "\n"), "''"}));
    Insert("EDIDTD", "NAME, DICT, SEQNO, DATA, CONT", rows);
}

void MapFixture::WriteDtdSample() {
    const std::string map = kDtdMap;
    const std::string dictionary = kXmlDictionary;
    const std::string dtd = kSampleDtd;
    XmlDictionary(dictionary);
    // The first declaration lists part among its own children, which is what makes the definition
    // recursive.
    Dtd(dictionary, dtd, "part", {"<!ELEMENT part (name, part*)>", "<!ELEMENT name (#PCDATA)>"});
    Header(map, false, dictionary, dtd);
    Document(map, kSampleDocumentId, "S", 1, "X", dictionary, dtd);
    References(map, {{1, "P", kSampleDocumentId, ElementPath("1 part"), "X", dictionary, dtd}});
    // Node 1 skips the position with -1 so that its last value lands in the reference id. Node 2
    // hangs under node 1 and has no reference; the command below finds it by its node id.
    Nodes(map, {{0, -1, 0, "R", ""}, {1, 0, 10, "M", "X", -1, 1}, {2, 1, 10, "C", "A"}});
    Commands(map, {{1, 2, 10, "\\1\\\\ = 'C:\\PARTS\\P.XML'"}});
}

void MapFixture::WriteSample() {
    const std::string map = kSampleMap;
    const std::string dictionary = DataFormatFixture::kSampleDictionary;
    const std::string format = DataFormatFixture::kSampleFormat;
    const int doc = kSampleDocumentId;
    Header(map, false, dictionary, format);
    Document(map, doc, "S", 1, "F", dictionary, format);
    LocalVariable(map, "COUNT");
    GlobalVariable("OUTFILE");
    References(map, {{1, "P", doc, ElementPath("L ORDER"), "F", dictionary, format},
                     {2, "P", doc, ElementPath("R ORDHDR"), "F", dictionary, format},
                     {3, "P", doc, ElementPath("F OLDFIELD"), "F", dictionary, format},
                     {4, "P", doc, ElementPath("R ORDTRL"), "F", dictionary, format},
                     {20, "G", -1, "OUTFILE"},
                     {21, "L", -1, "COUNT"}});
    // Sequence numbers, not ids, carry the order among siblings: under the root, node 7 has 5,
    // node 1 has 10 and node 8 has 20. Node 7 spells out position, reference and repeats at their
    // default values only to reach the comment text behind them.
    Nodes(map, {{0, -1, 0, "R", ""},
                {1, 0, 10, "M", "L", -1, 1},
                {2, 1, 10, "M", "R", -1, 2},
                {3, 2, 5, "C", "A"},
                {4, 2, 6, "C", "C"},
                {5, 2, 7, "C", "F"},
                {6, 2, 90, "S", "Z", 9, 3},
                {7, 0, 5, "T", "G", -1, -1, "N", "Notes"},
                {8, 0, 20, "M", "R", -1, 4},
                {9, 8, 10, "C", "Q"},
                {10, 8, 20, "C", "Q"},
                {11, 99, 10, "C", "A"}});
    // Command ids count on their own and are not node ids: command 1 belongs to node 3, command 4
    // to node 9.
    Commands(map, {{1, 3, 10, "\\20\\\\ = 'C:\\OUT\\ORD.TXT'"},
                   {2, 4, 10, "If (\\21\\\\ > 0)"},
                   {3, 5, 10, "EndIf"},
                   {4, 9, 10, "Qualify (\\21\\\\ = 1)"},
                   {5, 10, 10, "Qualify (\\21\\\\ = 2)"},
                   {6, 77, 10, "A = 1"}});
}

// Collects all rows in memory first and inserts them at the end. For 500 records of 10 fields that
// makes 5500 references, 11001 nodes with the root, and 11000 command rows.
void MapFixture::WriteRecordsMap(const std::string& map, const std::string& dictionary,
                                 const std::string& format, const DataFormatFixture::FormatSize& size) {
    Header(map, false, dictionary, format);
    Document(map, 0, "S", 1, "F", dictionary, format);
    std::vector<Reference> references;
    std::vector<Node> nodes{{0, -1, 0, "R", ""}};
    std::vector<Command> commands;
    // Node ids start at 1 because the root already holds 0.
    int nextNode = 1;
    int nextCommand = 1;
    // Each element's node with a command node below it, holding two rows. The format's definition shows
    // records and fields with their kind in front ("R R0001", "F R0001F01").
    auto element = [&](int parentId, int position, const std::string& name, const char* type,
                       const char* subType, const char* shownAs) {
        // One number serves as node id and reference id, so the command text can cite it directly.
        // Command nodes draw from the same counter, which leaves gaps in the reference ids: record
        // 1 is node 1, its command node 2, its first field node 3.
        const int id = nextNode++;
        references.push_back({id, "P", 0, ElementPath(shownAs + name), "F", dictionary, format});
        nodes.push_back({id, parentId, position * 10, type, subType, kFormatPosition, id});
        const int command = nextNode++;
        // Sequence 5 puts the command node ahead of a record's fields, whose numbers start at 10.
        nodes.push_back({command, id, 5, "C", "A"});
        commands.push_back({nextCommand++, command, 10, "\\" + Number(id) + "\\\\ = 'C:\\OUT\\"});
        commands.push_back({nextCommand++, command, 20, name + "'"});
        return id;
    };
    for (int r = 1; r <= size.records; ++r) {
        // The names have to match those of the records format, R0001 and R0001F01, because the
        // element paths are built from them.
        const std::string record = "R" + Padded(r, 4);
        // The returned id becomes the parent of the record's fields, so the record must be added
        // before them.
        const int recordNode = element(0, r, record, "M", "R", "R ");
        for (int f = 1; f <= size.fieldsPerRecord; ++f)
            element(recordNode, f, record + "F" + Padded(f, 2), "S", "Z", "F ");
    }
    References(map, references);
    Nodes(map, nodes);
    Commands(map, commands);
}
