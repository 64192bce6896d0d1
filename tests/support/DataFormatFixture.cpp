/*
 * Writes data format definitions straight into the database as rows, so tests can start from known
 * formats without going through the object classes. The small methods each insert one definition:
 * a dictionary, record identifiers, a format, loop, record, structure or field. Member then ties a
 * child to its owner, in a table chosen by the member kind. WriteSample builds a small nested
 * order format from these, while WriteRecordsFormat collects the rows of a format of a given size
 * and inserts them table by table. Column lists and value lists are kept apart and matched by
 * position, so they must change together.
 */
#include "tests/support/DataFormatFixture.h"

#include "platform/odbc/Database.h"

#include <cstdio>
#include <initializer_list>
#include <stdexcept>

namespace {

std::string Number(int value) {
    return std::to_string(value);
}

// Gives each member kind its table and the column naming the owner. MemberColumns and MemberValues
// branch on the same kinds, so a new kind needs an entry here and a look at both.
constexpr DataFormatFixture::MemberTable kMemberTables[] = {{5201, "EDIADFHDRMEM", "ADFNAME"},
                                                            {5202, "EDIADFLOOPMEM", "LOOPNAME"},
                                                            {5203, "EDIADFRECMEM", "RECORDNAME"},
                                                            {5204, "EDIADFSTRUCTMEM", "STRUCTNAME"}};

// The further columns and their values: the format's area and the loop-level infinite flag, or the
// occurs-depending-on name.
std::string MemberColumns(int kind) {
    // The list leaves out the dictionary and owner columns, which the callers put in front. Kinds
    // other than 5201 and 5202 fall through to the last list, which suits 5203 and 5204.
    if (kind == 5201)
        return "SEQNUM, MEMBERNAME, MEMBERTYPE, MAXUSE, AREA, INFLOOP";
    if (kind == 5202)
        return "SEQNUM, MEMBERNAME, MEMBERTYPE, MAXUSE, INFLOOP";
    return "SEQNUM, MEMBERNAME, MEMBERTYPE, MAXUSE, OCCURSDEPNAME";
}

// The order must match RecordValues, value by value.
constexpr const char* kRecordColumns =
    "DICTIONARYNAME, RECORDNAME, RECIDINFONAME, DESCRIPT, RECORDID, LOGLOCK";
// Ten columns for the ten values of FieldValues. The two zeros there fall on SENDMAP and
// RECEIVEMAP.
constexpr const char* kFieldColumns =
    "DICTIONARYNAME, FIELDNAME, DESCRIPT, DATATYPE, FIELDLEN, MAPCMDS, SENDMAP, "
    "RECEIVEMAP, VALTBLNAME, LOGLOCK";

// Builds one row for kRecordColumns. Names from the caller go through SqlText, while the fixed
// values are written as SQL literals with their own quotes.
std::string RecordValues(const std::string& dictionary, const std::string& name,
                         const std::string& recordIdInfo, const std::string& recordId) {
    return SqlTuple(
        {SqlText(dictionary), SqlText(name), SqlText(recordIdInfo), "'Record'", SqlText(recordId), "''"});
}

std::string FieldValues(const std::string& dictionary, const std::string& name, const std::string& dataType,
                        int length) {
    return SqlTuple({SqlText(dictionary), SqlText(name), "'Field'", SqlText(dataType), Number(length), "''",
                     "0", "0", "''", "''"});
}

// Builds one row matching the dictionary and owner columns followed by MemberColumns of the same
// kind.
std::string MemberValues(int kind, const std::string& dictionary, const std::string& owner, int sequence,
                         const std::string& memberName, const std::string& memberType, int maxUse) {
    // The six values common to the member tables are joined here and passed on as a single
    // element. The kind then adds its own: area and infinite flag for 5201, the flag alone for
    // 5202, an empty name for the others.
    const std::string head = SqlText(dictionary) + ", " + SqlText(owner) + ", " + Number(sequence) + ", " +
                             SqlText(memberName) + ", " + SqlText(memberType) + ", " + Number(maxUse);
    if (kind == 5201)
        return SqlTuple({head, "'Detail'", "0"});
    if (kind == 5202)
        return SqlTuple({head, "0"});
    return SqlTuple({head, "''"});
}

} // namespace

// Finds the entry by a linear search and returns a reference into the constant table, which stays
// valid for the whole run. An unknown kind throws instead of returning a default.
const DataFormatFixture::MemberTable& DataFormatFixture::MemberTableOf(int memberKind) {
    for (const MemberTable& entry : kMemberTables)
        if (entry.kind == memberKind)
            return entry;
    throw std::invalid_argument("no member kind " + std::to_string(memberKind));
}

DataFormatFixture::DataFormatFixture(CDatabase& db, std::string qualifier)
    : m_db(db), m_qualifier(std::move(qualifier)) {}

// With no qualifier the bare table name is used; with "Q", EDIADFDICT becomes "Q.EDIADFDICT".
std::string DataFormatFixture::Table(const char* name) const {
    return m_qualifier.empty() ? name : m_qualifier + "." + name;
}

// Adds the qualifier and passes on to the global function of the same name; without the leading ::
// the call would find this method again.
void DataFormatFixture::InsertRows(const char* table, const char* columns,
                                   const std::vector<std::string>& rows) {
    ::InsertRows(m_db, Table(table), columns, rows);
}

void DataFormatFixture::Dictionary(const std::string& name) {
    InsertRows("EDIADFDICT", "DICTIONARYNAME, DESCRIPT, LOGLOCK",
               {"(" + SqlText(name) + ", 'Dictionary', '')"});
}

// Raw data gets type 0 with the identifier at position 1, length 2, which fits the sample records:
// each starts with RECTYPE, 2 characters long. The other type gets position 2 and length 16.
void DataFormatFixture::RecordIdInfo(const std::string& name, bool rawData) {
    InsertRows("EDIADFRECIDINFO", "RECIDINFONAME, DESCRIPT, ADFTYPE, RECIDPOS, RECIDLEN, RECIDTYPE, LOGLOCK",
               {"(" + SqlText(name) + ", 'Record identifiers', " +
                (rawData ? "0, 1, 2, 'CH'" : "1, 2, 16, 'CH'") + ", '')"});
}

// Only the keys and the record identifier set vary. The columns after the file type are left
// blank.
void DataFormatFixture::Format(const std::string& dictionary, const std::string& name,
                               const std::string& recordIdInfo) {
    InsertRows("EDIADFHEADER",
               "DICTIONARYNAME, ADFNAME, RECIDINFONAME, DESCRIPT, DDNAME, FILETYPE, TRADPARTIDFLD, BEGRECID, "
               "ENDRECID, GENRTCDE, LOGLOCK",
               {"(" + SqlText(dictionary) + ", " + SqlText(name) + ", " + SqlText(recordIdInfo) +
                ", 'Format', 'APPFILE', 'TD', '', '', '', '', '')"});
}

void DataFormatFixture::Loop(const std::string& dictionary, const std::string& name,
                             const std::string& recordIdInfo) {
    InsertRows(
        "EDIADFLOOP", "DICTIONARYNAME, LOOPNAME, RECIDINFONAME, DESCRIPT, LOGLOCK",
        {"(" + SqlText(dictionary) + ", " + SqlText(name) + ", " + SqlText(recordIdInfo) + ", 'Loop', '')"});
}

void DataFormatFixture::Record(const std::string& dictionary, const std::string& name,
                               const std::string& recordIdInfo, const std::string& recordId) {
    InsertRows("EDIADFRECORD", "DICTIONARYNAME, RECORDNAME, RECIDINFONAME, DESCRIPT, RECORDID, LOGLOCK",
               {"(" + SqlText(dictionary) + ", " + SqlText(name) + ", " + SqlText(recordIdInfo) +
                ", 'Record', " + SqlText(recordId) + ", '')"});
}

void DataFormatFixture::Structure(const std::string& dictionary, const std::string& name) {
    InsertRows("EDIADFSTRUCT", "DICTIONARYNAME, STRUCTNAME, DESCRIPT, LOGLOCK",
               {"(" + SqlText(dictionary) + ", " + SqlText(name) + ", 'Structure', '')"});
}

// Shares its columns and values with the bulk writer, so single and bulk fields look the same.
void DataFormatFixture::Field(const std::string& dictionary, const std::string& name,
                              const std::string& dataType, int length) {
    InsertRows("EDIADFFIELD", kFieldColumns, {FieldValues(dictionary, name, dataType, length)});
}

void DataFormatFixture::Member(int memberKind, const std::string& dictionary, const std::string& owner,
                               int sequence, const std::string& memberName, const std::string& memberType,
                               int maxUse) {
    // Looked up first, so an unknown kind throws before MemberColumns could treat it as a record
    // or structure member.
    const MemberTable& table = MemberTableOf(memberKind);
    const std::string columns =
        std::string("DICTIONARYNAME, ") + table.ownerColumn + ", " + MemberColumns(memberKind);
    InsertRows(table.table, columns.c_str(),
               {MemberValues(memberKind, dictionary, owner, sequence, memberName, memberType, maxUse)});
}

// Builds one order format from the bottom up, so each definition is written before a member names
// it. The format holds the loop ORDER and then the record ORDTRL. ORDER holds ORDHDR and up to 999
// LINES, each an ORDLINE followed by up to 99 LINENOTE records.
void DataFormatFixture::WriteSample() {
    const std::string d = kSampleDictionary;
    Dictionary(d);
    RecordIdInfo(kRawIds, true);
    RecordIdInfo(kCandDIds, false);
    struct FieldRow {
        const char* name;
        const char* type;
        int length;
    };
    // Fields are defined once per dictionary and shared by name: RECTYPE is a member of the four
    // records, QTY of both ORDLINE and ORDTRL.
    const FieldRow fields[] = {{"RECTYPE", "CH", 2},   {"ORDNO", "N0", 8},   {"ORDDATE", "DT", 8},
                               {"CUSTNAME", "AN", 30}, {"STREET", "AN", 30}, {"CITY", "AN", 20},
                               {"ITEMNO", "AN", 15},   {"QTY", "N0", 5},     {"PRICE", "N2", 9},
                               {"NOTE", "AN", 60}};
    for (const FieldRow& field : fields)
        Field(d, field.name, field.type, field.length);
    Structure(d, "ADDRESS");
    Member(5204, d, "ADDRESS", 1, "STREET", "FIELD");
    Member(5204, d, "ADDRESS", 2, "CITY", "FIELD");
    Structure(d, "PARTY");
    Member(5204, d, "PARTY", 1, "CUSTNAME", "FIELD");
    // A structure inside a structure: PARTY is CUSTNAME plus ADDRESS, that is 30 + 30 + 20 = 80
    // characters. With RECTYPE, ORDNO and ORDDATE the field lengths of ORDHDR add up to 2 + 8 + 8
    // + 80 = 98.
    Member(5204, d, "PARTY", 2, "ADDRESS", "STRUCT");
    struct RecordRow {
        const char* name;
        const char* id;
        std::vector<std::pair<const char*, const char*>> members;
    };
    const RecordRow records[] = {
        {"ORDHDR",
         "01",
         {{"RECTYPE", "FIELD"}, {"ORDNO", "FIELD"}, {"ORDDATE", "FIELD"}, {"PARTY", "STRUCT"}}},
        {"ORDLINE", "02", {{"RECTYPE", "FIELD"}, {"ITEMNO", "FIELD"}, {"QTY", "FIELD"}, {"PRICE", "FIELD"}}},
        {"LINENOTE", "03", {{"RECTYPE", "FIELD"}, {"NOTE", "FIELD"}}},
        {"ORDTRL", "09", {{"RECTYPE", "FIELD"}, {"QTY", "FIELD"}}}};
    for (const RecordRow& record : records) {
        Record(d, record.name, kRawIds, record.id);
        // Starts again for each record and is raised before use, so members are numbered from 1 in
        // the order listed; QTY is 4 - 1 = 3 in ORDLINE but 2 in ORDTRL.
        int sequence = 0;
        for (const auto& [name, type] : record.members)
            Member(5203, d, record.name, ++sequence, name, type);
    }
    Loop(d, "LINES", kRawIds);
    Member(5202, d, "LINES", 1, "ORDLINE", "REC");
    Member(5202, d, "LINES", 2, "LINENOTE", "REC", 99);
    Loop(d, "ORDER", kRawIds);
    Member(5202, d, "ORDER", 1, "ORDHDR", "REC");
    Member(5202, d, "ORDER", 2, "LINES", "LOOP", 999);
    Format(d, kSampleFormat, kRawIds);
    Member(5201, d, kSampleFormat, 1, "ORDER", "LOOP");
    Member(5201, d, kSampleFormat, 2, "ORDTRL", "REC");
}

// Writes a flat format: records directly under the format, fields directly under the records. A
// size of 3 records with 2 fields each gives 3 records, 6 fields, 3 format members and 6 record
// members. The dictionary row is inserted by each call, so a second format needs a dictionary name
// of its own.
void DataFormatFixture::WriteRecordsFormat(const std::string& dictionary, const std::string& format,
                                           const FormatSize& size) {
    // Record identifier sets have no dictionary column, so the name is derived from the format to
    // keep the sets of different formats apart.
    const std::string info = "RAW" + format;
    Dictionary(dictionary);
    RecordIdInfo(info, true);
    Format(dictionary, format, info);
    std::vector<std::string> recordRows;
    std::vector<std::string> fieldRows;
    std::vector<std::string> formatMembers;
    std::vector<std::string> recordMembers;
    for (int r = 1; r <= size.records; ++r) {
        const std::string record = "R" + Padded(r, 4);
        recordRows.push_back(RecordValues(dictionary, record, info, Padded(r, 4)));
        formatMembers.push_back(MemberValues(5201, dictionary, format, r, record, "REC", 1));
        for (int f = 1; f <= size.fieldsPerRecord; ++f) {
            // The field name starts with its record's name, so fields of different records don't
            // collide within the one dictionary.
            const std::string field = record + "F" + Padded(f, 2);
            fieldRows.push_back(FieldValues(dictionary, field, "CH", 10));
            recordMembers.push_back(MemberValues(5203, dictionary, record, f, field, "FIELD", 1));
        }
    }
    // The rows were gathered first so that each table is filled by one InsertRows call instead of
    // one call per row.
    InsertRows("EDIADFRECORD", kRecordColumns, recordRows);
    InsertRows("EDIADFFIELD", kFieldColumns, fieldRows);
    // The joined column string is a temporary that lives until the end of the full statement, so
    // the pointer from c_str stays valid during the call.
    InsertRows("EDIADFHDRMEM", ("DICTIONARYNAME, ADFNAME, " + MemberColumns(5201)).c_str(), formatMembers);
    InsertRows("EDIADFRECMEM", ("DICTIONARYNAME, RECORDNAME, " + MemberColumns(5203)).c_str(), recordMembers);
}
