/*
 * Fills a database with small hand-written EDI standards and drives the record service and the
 * control-string generator over them. WriteStandards inserts the rows as plain SQL and has to run
 * before a loader can find any of them. Ask and CompileTransaction each build their own service
 * environment around a loader: Ask sends one record request through the dispatcher and copies the
 * reply out, while CompileTransaction loads a transaction, runs the generator on it and saves the
 * resulting set. They share no state beyond the loader or database the caller passes in.
 */
#include "tests/compile/StandardControlStringFixture.h"

#include "compile/StoredControlStringSet.h"
#include "compile/generator/CtrlString.h"
#include "compile/generator/HostMsgLog.h"
#include "compile/generator/RecordHandlers.h"
#include "compile/generator/ServiceDispatcher.h"
#include "compile/generator/StandardControlString.h"
#include "compile/standard/OldStandard.h"
#include "platform/odbc/Database.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace stdcs {
namespace {

// An empty qualifier gives the bare table name, so no stray dot reaches the SQL; a qualifier "q"
// gives "q.EDISTDSTH".
std::string Table(const std::string& qualifier, const char* name) {
    return qualifier.empty() ? std::string(name) : qualifier + "." + name;
}

// Runs one INSERT per row. Each row is pasted in as it stands, so the caller supplies finished SQL
// literals, quoted where needed and in the order of the column list.
void Insert(CDatabase& db, const std::string& qualifier, const char* table, const char* columns,
            const std::vector<std::string>& rows) {
    for (const std::string& values : rows)
        db.ExecuteSQL("INSERT INTO " + Table(qualifier, table) + " (" + columns + ") VALUES (" + values +
                      ")");
}

constexpr int kStandardControlStringKind = 707;

// The compile driver's part: every record goes to the one stored set.
class StoredDriver : public csgen::CCtrlString {
public:
    // Ignores the key and lends out the driver's own member, so the driver has to outlive the
    // compile and the set must be open before the generator asks for it.
    csgen::CControlStringSet* GetCtrlStrSet(const csgen::ControlStringKey&) override { return &set; }
    CStoredControlStringSet set;
};

// Copies at most eight bytes and neither pads nor terminates. The field must already be blank:
// "850" over eight blanks becomes "850" and five blanks, while a longer value loses its tail.
void Key(char* field, const std::string& value) {
    std::memcpy(field, value.data(), std::min<std::size_t>(8, value.size()));
}

// The six segments of X: ISA of eight elements (I07 the qualifier "ID" of the receiver I08 "IR"), GS with
// the composite C030 of three at position 2, and ST, SE, GE, IEA of one element each.
void WriteEnvelopeSegments(CDatabase& db, const std::string& q) {
    std::vector<std::string> members;
    std::vector<std::string> elements;
    for (int i = 1; i <= 8; ++i) {
        // The SQL quotes are part of the id because it goes unchanged into both the member row and
        // the element row.
        const std::string id = "'I0" + std::to_string(i) + "'";
        members.push_back("'X', 'ISA', " + std::to_string(i) + ", " + id + ", 'M', 1");
        // Elements 7 and 8 get types of their own. For i = 7 the row reads 'X', 'I07', 'ID', 2,
        // 15, 'NAME7', 'Isa', ''.
        const char* type = i == 7 ? "ID" : i == 8 ? "IR" : "AN";
        elements.push_back("'X', " + id + ", '" + type + "', 2, 15, 'NAME" + std::to_string(i) +
                           "', 'Isa', ''");
    }
    members.insert(members.end(), {"'X', 'GS', 1, '28', 'M', 1", "'X', 'GS', 2, 'C030', 'O', 1",
                                   "'X', 'ST', 1, '143', 'M', 1", "'X', 'SE', 1, '96', 'M', 1",
                                   "'X', 'GE', 1, '96', 'M', 1", "'X', 'IEA', 1, '96', 'O', 1"});
    // Element 96 is defined once although SE, GE and IEA all use it. C1, C2 and C3 belong to no
    // segment directly and are reached through the component rows of C030.
    elements.insert(
        elements.end(),
        {"'X', '28', 'N0', 1, 9, 'GROUPNO', 'Group', ''", "'X', 'C030', 'CD', 0, 0, 'COMP', 'Composite', ''",
         "'X', '143', 'ID', 3, 3, 'TRANSID', 'Transaction', ''",
         "'X', '96', 'N0', 1, 10, 'COUNT', 'Count', ''", "'X', 'C1', 'AN', 1, 5, 'FIRST', 'First', ''",
         "'X', 'C2', 'AN', 1, 6, 'SECOND', 'Second', ''", "'X', 'C3', 'AN', 1, 7, 'THIRD', 'Third', ''"});
    Insert(db, q, "EDISTDSGD", "STDID, SEGID, POSNO, DEID, REQUIRED, MAXUSE", members);
    Insert(db, q, "EDISTDDEH", "STDID, DEID, DATATYPE, MINLEN, MAXLEN, CODELIST, DESCRIPT, LOGLOCK",
           elements);
    Insert(db, q, "EDISTDDED", "STDID, COMPID, POSNO, DEID, REQUIRED, MAXUSE",
           {"'X', 'C030', 1, 'C1', 'M', 1", "'X', 'C030', 2, 'C2', 'O', 1", "'X', 'C030', 3, 'C3', 'O', 1"});
    // The first component's own mark: the relation code of its note.
    Insert(db, q, "EDISTDCDN", "STDID, COMPID, POSNO, NOTETYPE, PARAGRAPHNO, RELCODE, RELN01",
           {"'X', 'C030', 1, 'N', 1, 'P', 1"});
    // R: no envelope values, so no segments at all.
    Insert(db, q, "EDISTDSTH", "STDID, STDVER, STDREL, ENVNAME, DESCRIPT, LOGLOCK",
           {"'R', '01', '00', 'R', 'Envelope R', ''"});
}

} // namespace

// Eight pieces of ten characters, numbered 0 to 7. The numbers make a cut visible: the first 50
// characters end in "Descript-4".
std::string LongDescription() {
    std::string text;
    for (int i = 0; i < 8; ++i)
        text += "Descript-" + std::to_string(i);
    return text;
}

// The rows refer to each other by id only, so a segment, element or composite named in one table
// needs its row in the next one for a lookup to succeed. When adding a transaction, give it both
// usage rows in EDISTDTXD and a header row in EDISTDTXH.
void WriteStandards(CDatabase& db, const std::string& q, bool postgres) {
    const std::string d = "'" + LongDescription() + "'";
    // Builds a binary literal from hex digits: "2A" becomes '\x2A'::bytea on PostgreSQL and X'2A'
    // elsewhere, the single byte "*" in both cases.
    auto bytes = [postgres](const char* hex) {
        return postgres ? std::string("'\\x") + hex + "'::bytea" : std::string("X'") + hex + "'";
    };
    // X names itself as its envelope and XA has an empty ENVNAME; the tests tell the two apart by
    // that column as well as by the delimiters.
    Insert(db, q, "EDISTDSTH", "STDID, STDVER, STDREL, ENVNAME, DESCRIPT, PURPOSE, LOGLOCK",
           {"'X', '00', '40', 'X', " + d + ", 'Interchange envelope', ''",
            "'XA', '00', '41', '', " + d + ", 'Orders', ''"});
    // XA has values too: only a one-letter envelope dictionary reads them.
    Insert(db, q, "EDISTDENV",
           "STDID, GROUPOPT, ELEMDEL, SUBELDEL, TERMINAT, DECNOT, RELCHAR, SEGDEL, DELIMSEG, INTERHDR, "
           "GROUPHDR, TRANSHDR, TRANSTRL, GROUPTRL, INTERTRL",
           {"'X', 'Y', " + bytes("2A") + ", " + bytes("3A") + ", " + bytes("7E") + ", '.', " + bytes("3F") +
                ", " + bytes("20") + ", 'ISA', 'ISA', 'GS', 'ST', 'SE', 'GE', 'IEA'",
            "'XA', 'N', " + bytes("2B") + ", " + bytes("3A") + ", " + bytes("27") + ", ',', " + bytes("3F") +
                ", " + bytes("20") + ", 'UNA', 'UNB', 'UNG', 'UNH', 'UNT', 'UNE', 'UNZ'"});
    Insert(db, q, "EDISTDTXH", "STDID, TRNID, FNGRPID, DESCRIPT, LOGLOCK",
           {"'XA', '850', 'PO', " + d + ", ''", "'XA', '810', 'IN', 'Invoice', ''"});
    // 850: loops N1 (200) and PO1 (100000) at level 1.
    Insert(
        db, q, "EDISTDTXD",
        "STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, UNLIMMAXUSE, LOOPID, LOOPREP, UNLIMLOOPREP, "
        "LOOPLVL",
        {"'XA', '850', 1, 10, 'ST', 'M', 1, 0, '', 0, 0, 0",
         "'XA', '850', 1, 20, 'BEG', 'M', 1, 0, '', 0, 0, 0",
         "'XA', '850', 1, 30, 'N1', 'O', 1, 0, 'N1', 200, 0, 1",
         "'XA', '850', 1, 40, 'N3', 'O', 2, 0, 'N1', 0, 0, 1",
         "'XA', '850', 2, 10, 'PO1', 'M', 1, 0, 'PO1', 100000, 0, 1",
         "'XA', '850', 2, 20, 'PID', 'O', 0, 1, 'PO1', 0, 0, 1",
         "'XA', '850', 3, 10, 'CTT', 'O', 1, 0, '', 0, 0, 0",
         "'XA', '850', 3, 20, 'SE', 'M', 1, 0, '', 0, 0, 0",
         "'XA', '810', 1, 10, 'ST', 'M', 1, 0, '', 0, 0, 0",
         "'XA', '810', 1, 20, 'BIG', 'M', 1, 0, '', 0, 0, 0",
         "'XA', '810', 1, 30, 'SE', 'M', 1, 0, '', 0, 0, 0",
         // 820: BIN; 840: N1 twice; 830: a segment with a composite of 100 components.
         "'XA', '820', 1, 10, 'BIN', 'M', 1, 0, '', 0, 0, 0",
         "'XA', '840', 1, 10, 'N1', 'M', 1, 0, '', 0, 0, 0",
         "'XA', '840', 1, 20, 'N1', 'O', 1, 0, '', 0, 0, 0",
         "'XA', '830', 1, 10, 'BIG', 'M', 1, 0, '', 0, 0, 0",
         // 856: the golden transaction, ST BIN N1(N3) REF SE, REF of unlimited use with a composite of 4.
         "'XA', '856', 1, 10, 'ST', 'M', 1, 0, '', 0, 0, 0",
         "'XA', '856', 1, 20, 'BIN', 'M', 1, 0, '', 0, 0, 0",
         "'XA', '856', 1, 30, 'N1', 'O', 1, 0, 'N1', 200, 0, 1",
         "'XA', '856', 1, 40, 'N3', 'O', 2, 0, 'N1', 0, 0, 1",
         "'XA', '856', 2, 10, 'REF', 'O', 0, 1, '', 0, 0, 0",
         "'XA', '856', 2, 20, 'SE', 'M', 1, 0, '', 0, 0, 0"});
    // Headers for the transactions whose usage rows were inserted just above; 850 and 810 already
    // have theirs.
    Insert(db, q, "EDISTDTXH", "STDID, TRNID, FNGRPID, DESCRIPT, LOGLOCK",
           {"'XA', '820', 'RA', 'Binary', ''", "'XA', '840', 'RQ', 'Twice', ''",
            "'XA', '830', 'PS', 'Wide', ''", "'XA', '856', 'SH', 'Ship notice', ''"});
    // N1, BEG and ISA are the only segments with a header row, so a segment header request can
    // succeed for these alone. The others appear just in usage and member rows.
    Insert(db, q, "EDISTDSGH", "STDID, SEGID, DESCRIPT, LOGLOCK",
           {"'XA', 'N1', " + d + ", ''", "'XA', 'BEG', 'Beginning', ''", "'X', 'ISA', 'Interchange', ''"});
    // N1: four elements, one note; BEG: a composite of three at position 2.
    Insert(db, q, "EDISTDSGD", "STDID, SEGID, POSNO, DEID, REQUIRED, MAXUSE",
           {"'XA', 'N1', 1, '98', 'M', 1", "'XA', 'N1', 2, '93', 'X', 1", "'XA', 'N1', 3, '66', 'X', 1",
            "'XA', 'N1', 4, '67', 'X', 1", "'XA', 'BEG', 1, '353', 'M', 1", "'XA', 'BEG', 2, 'C001', 'O', 1",
            "'XA', 'BIN', 1, '98', 'M', 1", "'XA', 'BIN', 2, '353', 'M', 1", "'XA', 'BIG', 1, 'C100', 'M', 1",
            "'XA', 'REF', 1, '128', 'M', 1", "'XA', 'REF', 2, 'C040', 'O', 1"});
    // The "N" note sits at position 2, not 1, so a test can tell pairing by order from pairing by
    // position. The second note has another type, "C", and must not show up in the member records.
    Insert(db, q, "EDISTDSGN",
           "STDID, SEGID, POSNO, NOTETYPE, PARAGRAPHNO, RELCODE, RELN01, RELN02, RELN03, RELN04, RELN05",
           {"'XA', 'N1', 2, 'N', 1, 'R', 2, 3, 0, 0, 0", "'XA', 'N1', 3, 'C', 1, 'P', 3, 4, 0, 0, 0"});
    // C001 and C040 share components 355, 1018 and 649, and C040 adds 373 as its fourth. Each
    // shared element therefore needs one definition below.
    Insert(db, q, "EDISTDDED", "STDID, COMPID, POSNO, DEID, REQUIRED, MAXUSE",
           {"'XA', 'C001', 1, '355', 'M', 1", "'XA', 'C001', 2, '1018', 'O', 1",
            "'XA', 'C001', 3, '649', 'O', 1", "'XA', 'C040', 1, '355', 'M', 1",
            "'XA', 'C040', 2, '1018', 'O', 1", "'XA', 'C040', 3, '649', 'O', 1",
            "'XA', 'C040', 4, '373', 'O', 1"});
    // Composites are elements too, with type CD, lengths of zero and no code list. The type of
    // 1018 is written 'R ', padded to two characters.
    Insert(db, q, "EDISTDDEH", "STDID, DEID, DATATYPE, MINLEN, MAXLEN, CODELIST, DESCRIPT, LOGLOCK",
           {"'XA', '98', 'ID', 2, 3, 'L98', " + d + ", ''", "'XA', 'C001', 'CD', 0, 0, '', 'Unit', ''",
            "'XA', 'C100', 'CD', 0, 0, '', 'Wide', ''", "'XA', '93', 'AN', 1, 60, 'NAME', 'Name', ''",
            "'XA', '66', 'ID', 1, 2, 'QUAL', 'Qualifier', ''", "'XA', '67', 'AN', 2, 80, 'CODE', 'Code', ''",
            "'XA', '353', 'AN', 1, 2, 'PURPOSE', 'Purpose', ''",
            "'XA', '355', 'ID', 2, 2, 'UNIT', 'Unit', ''",
            "'XA', '1018', 'R ', 1, 15, 'EXPONENT', 'Exponent', ''",
            "'XA', '649', 'N2', 1, 10, 'MULTIPLY', 'Multiplier', ''",
            "'XA', '128', 'AN', 1, 30, 'REFID', 'Reference', ''",
            "'XA', 'C040', 'CD', 0, 0, '', 'Measure', ''", "'XA', '373', 'DT', 8, 8, 'DATE', 'Date', ''"});
    // 899: 100 segment usages, one more than a transaction's string takes.
    std::vector<std::string> usages;
    // The rows differ in POSNO alone; repeating one segment is enough to reach the count.
    for (int i = 1; i <= 100; ++i)
        usages.push_back("'XA', '899', 1, " + std::to_string(i) + ", 'SE', 'O', 1, 0, '', 0, 0, 0");
    Insert(
        db, q, "EDISTDTXD",
        "STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, UNLIMMAXUSE, LOOPID, LOOPREP, UNLIMLOOPREP, "
        "LOOPLVL",
        usages);
    Insert(db, q, "EDISTDTXH", "STDID, TRNID, FNGRPID, DESCRIPT, LOGLOCK", {"'XA', '899', 'LG', 'Long', ''"});
    std::vector<std::string> wide;
    // C100 repeats element 355 a hundred times under different positions, which makes the
    // composite wide without a hundred element definitions. Segment BIG of transaction 830 uses
    // it.
    for (int i = 1; i <= 100; ++i)
        wide.push_back("'XA', 'C100', " + std::to_string(i) + ", '355', 'O', 1");
    Insert(db, q, "EDISTDDED", "STDID, COMPID, POSNO, DEID, REQUIRED, MAXUSE", wide);
    WriteEnvelopeSegments(db, q);
}

// The codes come back in the environment and the count in the head of the data block, so both are
// gathered into the Answer before these locals go away.
Answer Ask(csgen::CStandardRecordHandler& loader, std::int16_t function, const std::string& dictionary,
           const std::string& transaction, const std::string& segment, const std::string& element,
           std::int16_t areaLength) {
    // A new environment for each request keeps the codes of an earlier one from leaking into this
    // answer.
    csgen::ServiceEnvironment environment;
    csgen::ServiceTable table;
    csgen::CHostMsgLog log;
    // The loader is the only record handler wired in. The slot that CompileTransaction fills with
    // its driver stays null, since nothing is stored here.
    csgen::InitCbs(environment, table, nullptr, nullptr, &loader, nullptr, &log);
    csgen::RSCB control;
    // Blanks first, then the length and group: the fill covers the whole block and would overwrite
    // them. It also supplies the padding that Key leaves out.
    std::memset(&control, ' ', sizeof control);
    control.length = sizeof control;
    control.recordGroup = csgen::kGroupStandard;
    Key(control.key, dictionary);
    // The key is four adjacent fields of eight at offsets 0, 8, 16 and 24. For function 17 with
    // "XA", "", "BEG" and "C001" the transaction field at offset 8 stays blank.
    Key(control.key + 8, transaction);
    Key(control.key + 16, segment);
    Key(control.key + 24, element);
    // At least 16 bytes are allocated so that the head fits even for a smaller areaLength. The
    // 0x55 fill makes bytes the loader did not write stand out from real blanks and zeros.
    std::vector<char> area(std::size_t(std::max<std::int16_t>(areaLength, 16)), '\x55');
    auto* head = reinterpret_cast<csgen::RSDB*>(area.data());
    *head = csgen::RSDB{};
    // The handler is told the requested length, head included, which is what limits the number of
    // records: 16 + 40 * 2 leaves room for two records of 40 bytes.
    head->length = areaLength;
    const csgen::ServiceEntry entry = csgen::MakeServiceEntry("DATABASE", 5);
    csgen::fxxzc(entry, environment, csgen::MakeFunctionBlock(function),
                 csgen::DatabaseRequest{&control, head});
    Answer answer;
    answer.returnCode = environment.returnCode;
    answer.reasonCode = environment.reasonCode;
    answer.count = head->recordCount;
    // Copies everything after the head, including filler behind the last record, so the size says
    // nothing about the number of records; callers go by count.
    answer.records.assign(area.begin() + 16, area.end());
    return answer;
}

int CompileTransaction(CEDILogicalDB& system, const std::string& dictionary, const std::string& transaction,
                       const std::string& platform, const std::function<void()>& afterLoad) {
    // The environment keeps a pointer to this loader, so it has to live until the generator has
    // returned.
    COldStandard loader;
    if (!loader.LoadStd(&system, dictionary.c_str(), transaction.c_str(), COldStandard::kStandardTransaction))
        return -1;
    // The default argument is an empty function, which tests false and is skipped. A hook that
    // changes the database here acts after the load but before the generator's own requests.
    if (afterLoad)
        afterLoad();
    StoredDriver driver;
    // The set is named by the plain concatenation, "XA850" for XA and 850, without padding. It is
    // opened before the generator runs because the driver hands it out on request.
    if (!driver.set.Open(system, kStandardControlStringKind, dictionary + transaction, "STD "))
        return -2;
    csgen::CHostMsgLog log;
    csgen::ServiceEnvironment environment;
    csgen::ServiceTable table;
    csgen::InitCbs(environment, table, nullptr, nullptr, &loader, &driver, &log);
    csgen::StandardControlBlock control;
    // The id and platform fields are fixed in width and blank-padded, so the fill comes before the
    // copies, and each copy is bounded by its field.
    std::memset(&control, ' ', sizeof control);
    std::memcpy(control.standardId, dictionary.data(), std::min<std::size_t>(dictionary.size(), 8));
    std::memcpy(control.transactionId, transaction.data(), std::min<std::size_t>(transaction.size(), 8));
    std::memcpy(control.platform, platform.data(), std::min(platform.size(), sizeof control.platform));
    const int status = csgen::CompileStandardControlString(environment, nullptr, control);
    CStoredControlStringSet* sets[] = {&driver.set};
    // Saves only after a status of 0, so a failed compile leaves its rows unsaved and its own
    // status is returned. -3 therefore means that the compile worked and the save did not.
    if (status == 0 && !CStoredControlStringSet::SaveAll(system, sets))
        return -3;
    return status;
}

} // namespace stdcs
