/*
 * Builds small systems for import tests, fills them with plain SQL and reads their tables back as
 * sorted text. An ImportSystem joins a test database and a logical system on the same data source,
 * so rows inserted directly are the ones the program's own code works on. The Add methods refer to
 * each other's rows by name: both kinds of map name format F1 of AddDataFormat, and AddMap also
 * names transaction T1 of AddStandard. The fixtures' SetUp methods build on one another: create
 * the systems, open and install the message log, then begin status output and fill the source. A
 * later stage does nothing when an earlier one failed or skipped.
 */
#include "tests/exchange/ImportFixture.h"

#include "core/ColumnExits.h"
#include "core/EDIObSet.h"
#include "core/EDIObject.h"
#include "core/TableRegistry.h"
#include "exchange/EIFormat.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/ImportRecordReader.h"
#include "platform/base/StrUtil.h"
#include "tests/core/SchemaProbe.h"
#include "tests/core/SharedSystemFixture.h"
#include "tests/services/MessageLogFakes.h"
#include "tools/schema/SchemaViews.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {
// The root type of the export being written, for the "whole dictionary" export fields.

// A one-byte literal of the driver's SQL.
std::string ByteLiteral(const char* hex) {
    // The drivers write binary data differently: X'2A' is a blob in SQLite but a bit string in
    // PostgreSQL, which therefore gets decode('2A', 'hex').
    return TestDriver() == ScratchDatabase::Driver::PostgreSQL ? std::string("decode('") + hex + "', 'hex')"
                                                               : std::string("X'") + hex + "'";
}

// One of the three flags is enough. These columns record when and by whom a row was written, so
// they would make otherwise equal rows of two systems differ.
bool IsStampColumn(const ColumnDesc& column) {
    return (column.flags & (COLUMN_LOCK | COLUMN_LAST_UPDATE_TIME | COLUMN_LAST_UPDATE_USER)) != 0;
}
} // namespace

std::unique_ptr<ImportSystem> ImportSystem::Create(const std::string& name, std::string& whyNot) {
    // The constructor is private, which std::make_unique cannot reach, hence the plain new.
    std::unique_ptr<ImportSystem> system(new ImportSystem);
    system->m_db = TestSystemDatabase::Create("", whyNot);
    if (!system->m_db)
        return nullptr;
    system->m_system = std::make_unique<CEDILogicalDB>();
    if (!system->m_system->SetDefinition(name, system->m_db->DataSource(), ""))
        return nullptr;
    return system;
}

// Members go in reverse order of declaration, so the logical system is destroyed before the
// database it was defined on.
ImportSystem::~ImportSystem() = default;

void ImportSystem::Execute(const std::string& sql) {
    m_db->Direct().ExecuteSQL(sql);
}

// The values are pasted in as SQL text: the caller quotes its strings, writes NULL or byte
// literals itself, and keeps the order of the columns.
void ImportSystem::Insert(const std::string& table, const std::string& columns, const std::string& values) {
    Execute("INSERT INTO " + m_db->Qualified(table) + " (" + columns + ") VALUES (" + values + ")");
}

// The key columns and the table name come from the object type's catalogue, so a test gives just
// the type number. A row with the key values DF1 and F1 becomes "DF1|F1".
std::vector<std::string> ImportSystem::Keys(int objectType) {
    const CEDIObSet catalogue(objectType);
    std::vector<std::string> names;
    catalogue.GetKeyColumnNames(names);
    std::string sql = "SELECT ";
    for (std::size_t i = 0; i < names.size(); ++i)
        sql += (i ? ", " : "") + names[i];
    sql += " FROM " + m_db->Qualified(catalogue.GetTableName(FALSE));
    std::vector<std::string> keys;
    for (const std::vector<std::string>& row : QueryRows(m_db->Direct(), sql)) {
        std::string key;
        // Trailing blanks are cut from each part, so a value padded to its column's width compares
        // equal to the plain text a test expects.
        for (std::size_t i = 0; i < row.size(); ++i)
            key += (i ? "|" : "") + str::TrimRight(row[i]);
        keys.push_back(key);
    }
    // The query has no ORDER BY; sorting here gives the same order whatever the driver's
    // collation.
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::string ImportSystem::Value(int objectType, const std::string& firstKey, const std::string& column) {
    const CEDIObSet catalogue(objectType);
    std::vector<std::string> names;
    catalogue.GetKeyColumnNames(names);
    const TableRows rows = QueryRows(m_db->Direct(), "SELECT " + column + " FROM " +
                                                         m_db->Qualified(catalogue.GetTableName(FALSE)) +
                                                         " WHERE " + names.front() + " = '" + firstKey + "'");
    return rows.empty() ? "<none>" : str::TrimRight(rows.front().front());
}

// The description is found by exact table name, and the name must be in the registry, because the
// second loop reads the description without a further test.
std::vector<std::string> ImportSystem::Columns(const std::string& table) {
    const TableDesc* desc = nullptr;
    for (const TableRegistryEntry& entry : TableRegistry())
        if (std::string(entry.desc->tableName) == table) {
            desc = entry.desc;
            break;
        }
    std::vector<std::string> names;
    for (const ColumnDesc& column : desc->columns)
        if (!IsStampColumn(column))
            names.push_back(column.name);
    return names;
}

// The select list is spelled out from Columns, so a position in that list is also the position in
// each row. Sorting whole rows makes two results comparable with ==, and duplicate rows are kept.
TableRows ImportSystem::Rows(const std::string& table) {
    std::string columns;
    for (const std::string& name : Columns(table))
        columns += (columns.empty() ? "" : ", ") + name;
    TableRows rows = QueryRows(m_db->Direct(), "SELECT " + columns + " FROM " + m_db->Qualified(table));
    std::sort(rows.begin(), rows.end());
    return rows;
}

SystemSnapshot ImportSystem::Snapshot() {
    // The set drops names that the registry holds more than once. Configuration tables are left
    // out, so a difference between two snapshots is a difference in definitions.
    std::set<std::string> tables;
    for (const TableRegistryEntry& entry : TableRegistry())
        if (entry.desc->kind != TABLE_KIND_CONFIGURATION)
            tables.insert(entry.desc->tableName);
    // The views show nothing of their own.
    for (const ViewDefinition& view : SchemaViews())
        tables.erase(view.name);
    SystemSnapshot snapshot;
    for (const std::string& table : tables)
        snapshot[table] = Rows(table);
    return snapshot;
}

// Rows refer to each other by name: transaction details to segments, segment details to elements,
// elements to code lists. A changed name must be changed in each of these places.
void ImportSystem::AddStandard() {
    Insert("EDISTDSTH", "STDID, STDAC, STDVER, ENVNAME, DESCRIPT",
           "'D1', 'X', '004010', 'X', 'Test standard'");
    Insert("EDISTDTXH", "STDID, TRNID, FNGRPID, DESCRIPT", "'D1', 'T1', 'PO', 'Order'");
    Insert("EDISTDTXH", "STDID, TRNID, FNGRPID, DESCRIPT", "'D1', 'T2', 'IN', 'Invoice'");
    // Each text fills the columns from TRNID to UNLIMMAXUSE; the loop puts the standard in front
    // and three zeros for the loop columns behind. The second one places S2 at position 2 of T1
    // with MAXUSE 5 and UNLIMMAXUSE 1.
    const char* transactionRows[] = {"'T1', 1, 1, 'S1', 'M', 1, 0", "'T1', 1, 2, 'S2', 'O', 5, 1",
                                     "'T1', 1, 3, 'S1', 'O', 1, 0", "'T2', 1, 1, 'S1', 'M', 1, 0"};
    for (const char* row : transactionRows)
        Insert("EDISTDTXD",
               "STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, UNLIMMAXUSE, LOOPREP, "
               "UNLIMLOOPREP, LOOPLVL",
               std::string("'D1', ") + row + ", 0, 0, 0");
    for (const char* segment : {"S1", "S2", "S3"})
        Insert("EDISTDSGH", "STDID, SEGID, DESCRIPT", std::string("'D1', '") + segment + "', 'Segment'");
    // S1 names the composite C1 in the same DEID column as a simple element, so C1 also needs its
    // own row among the elements below.
    const char* segmentRows[] = {"'S1', 1, 'E1'", "'S1', 2, 'C1'", "'S2', 1, 'E2'", "'S3', 1, 'E3'"};
    for (const char* row : segmentRows)
        Insert("EDISTDSGD", "STDID, SEGID, POSNO, DEID, REQUIRED, MAXUSE",
               std::string("'D1', ") + row + ", 'M', 1");
    // C1 is stored here with data type CD, and its component E4 is tied to it by the EDISTDDED row
    // that follows. Neither of the two names a code list.
    const char* elementRows[] = {"'E1', 'ID', 2, 3, 'CL1'", "'E2', 'AN', 1, 35, 'CL2'",
                                 "'E3', 'ID', 1, 2, 'CL4'", "'C1', 'CD', 1, 1, NULL",
                                 "'E4', 'N0', 1, 9, NULL"};
    for (const char* row : elementRows)
        Insert("EDISTDDEH", "STDID, DEID, DATATYPE, MINLEN, MAXLEN, CODELIST", std::string("'D1', ") + row);
    Insert("EDISTDDED", "STDID, COMPID, POSNO, DEID, REQUIRED, MAXUSE", "'D1', 'C1', 1, 'E4', 'M', 1");
    for (const char* transaction : {"T1", "T2"})
        Insert("EDISTDTXN",
               "STDID, TRNID, TABLENO, POSNO, NOTETYPE, PARAGRAPHNO, RELCODE, RELN01, RELN02, "
               "RELN03, RELN04, RELN05, NOTEDESC",
               std::string("'D1', '") + transaction + "', 1, 1, 'N', 1, 'P', 1, 2, 0, 0, 0, 'Note'");
    Insert("EDISTDSGN",
           "STDID, SEGID, POSNO, NOTETYPE, PARAGRAPHNO, RELN01, RELN02, RELN03, RELN04, RELN05, "
           "RELN06, RELN07, RELN08, RELN09, RELN10, NOTEDESC",
           "'D1', 'S1', 1, 'N', 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 'Note'");
    Insert("EDISTDCDN",
           "STDID, COMPID, POSNO, NOTETYPE, PARAGRAPHNO, RELN01, RELN02, RELN03, RELN04, RELN05, "
           "NOTEDESC",
           "'D1', 'C1', 1, 'N', 1, 0, 0, 0, 0, 0, 'Note'");
    // CL3 is left out because AddDataFormat inserts it; one system can thus take both sets of rows
    // without getting a list twice.
    for (const char* list : {"CL1", "CL2", "CL4"}) {
        Insert("EDIPSTD", "TBLID, TBLDSC, TBLTYPE, KEYLN, RECLN, NUMFLDS",
               std::string("'") + list + "', 'Codes', 'V', 5, 68, 2");
        for (const char* value : {"A", "B"})
            Insert("EDIPSTV", "TBLID, ENTRY, FIELD", std::string("'") + list + "', '" + value + "', 'Value'");
    }
}

void ImportSystem::AddDataFormat() {
    Insert("EDIADFDICT", "DICTIONARYNAME, DESCRIPT", "'DF1', 'Formats'");
    // This row carries no dictionary name, so RID1 stands outside DF1; the format, its loops and
    // its records point to it by name.
    Insert("EDIADFRECIDINFO", "RECIDINFONAME, DESCRIPT, ADFTYPE, RECIDPOS, RECIDLEN, RECIDTYPE",
           "'RID1', 'Ids', 0, 1, 3, 'AN'");
    Insert("EDIADFHEADER", "DICTIONARYNAME, ADFNAME, RECIDINFONAME, DESCRIPT",
           "'DF1', 'F1', 'RID1', 'Format'");
    for (const char* row : {"1, 'L1', 'LOOP'", "2, 'R0', 'REC'"})
        Insert("EDIADFHDRMEM",
               "DICTIONARYNAME, ADFNAME, SEQNUM, MEMBERNAME, MEMBERTYPE, AREA, MAXUSE, INFLOOP",
               std::string("'DF1', 'F1', ") + row + ", 'DETAIL', 1, 0");
    for (const char* loop : {"L1", "L2"})
        Insert("EDIADFLOOP", "DICTIONARYNAME, LOOPNAME, RECIDINFONAME, DESCRIPT",
               std::string("'DF1', '") + loop + "', 'RID1', 'Loop'");
    // With the header members these rows make a nested path: F1 holds L1, L1 holds R1 and then L2,
    // and L2 holds R2. A walk has to go down two loops to find R2.
    const char* loopMembers[] = {"'L1', 1, 'R1', 'REC'", "'L1', 2, 'L2', 'LOOP'", "'L2', 1, 'R2', 'REC'"};
    for (const char* row : loopMembers)
        Insert("EDIADFLOOPMEM", "DICTIONARYNAME, LOOPNAME, SEQNUM, MEMBERNAME, MEMBERTYPE, MAXUSE, INFLOOP",
               std::string("'DF1', ") + row + ", 1, 0");
    for (const char* record : {"R0", "R1", "R2", "R9"})
        Insert("EDIADFRECORD", "DICTIONARYNAME, RECORDNAME, RECIDINFONAME, DESCRIPT, RECORDID",
               std::string("'DF1', '") + record + "', 'RID1', 'Record', '" + record + "'");
    // FLD2 is reached twice from F1, directly in R2 and through structure ST1 in R1. FLD9 is held
    // by R9 alone, and no loop or header names R9, so a walk down from F1 finds neither.
    const char* recordMembers[] = {"'R0', 1, 'FLD1', 'FIELD'", "'R1', 1, 'ST1', 'STRUCT'",
                                   "'R1', 2, 'FLD1', 'FIELD'", "'R2', 1, 'FLD2', 'FIELD'",
                                   "'R9', 1, 'FLD9', 'FIELD'"};
    for (const char* row : recordMembers)
        Insert("EDIADFRECMEM", "DICTIONARYNAME, RECORDNAME, SEQNUM, MEMBERNAME, MEMBERTYPE, MAXUSE",
               std::string("'DF1', ") + row + ", 1");
    Insert("EDIADFSTRUCT", "DICTIONARYNAME, STRUCTNAME, DESCRIPT", "'DF1', 'ST1', 'Structure'");
    Insert("EDIADFSTRUCTMEM", "DICTIONARYNAME, STRUCTNAME, SEQNUM, MEMBERNAME, MEMBERTYPE, MAXUSE",
           "'DF1', 'ST1', 1, 'FLD2', 'FIELD', 1");
    const char* fields[] = {"'FLD1', 'AN', 10, 'CL3'", "'FLD2', 'N0', 5, NULL", "'FLD9', 'AN', 1, NULL"};
    for (const char* row : fields)
        Insert("EDIADFFIELD",
               "DICTIONARYNAME, FIELDNAME, DATATYPE, FIELDLEN, VALTBLNAME, SENDMAP, RECEIVEMAP",
               std::string("'DF1', ") + row + ", 0, 0");
    // The format's code list goes into the same two tables as the standard's lists, with one entry
    // where those have two.
    Insert("EDIPSTD", "TBLID, TBLDSC, TBLTYPE, KEYLN, RECLN, NUMFLDS", "'CL3', 'Codes', 'V', 5, 68, 2");
    Insert("EDIPSTV", "TBLID, ENTRY, FIELD", "'CL3', 'X', 'Value'");
}

void ImportSystem::AddPartners() {
    Insert("EDIPSAD",
           "LOGPGNM, DESCRIPT, LOADMOD, LANG, ADUEFLD, ADUEPST, ADUEPRE, ADUEENC, ADUEAUT, ADUECMP, ADUEFLT, "
           "ADUEMNT, ADUECOM, ADUEMSG, ADUEPTP, ADUEENV",
           "'UE1', 'User exits', 'UEMOD', 'A', 'Y', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N'");
    // The bytes follow the order of the last six columns of the insert: SEDLM 2A, DEDLM 3A, SEGDLM
    // 7E, SEGSEP 00, RLSCHAR 3F and DESEP 00.
    const std::string separators = ByteLiteral("2A") + ", " + ByteLiteral("3A") + ", " + ByteLiteral("7E") +
                                   ", " + ByteLiteral("00") + ", " + ByteLiteral("3F") + ", " +
                                   ByteLiteral("00");
    for (const char* partner : {"P1", "P2", "P3"})
        Insert(
            "EDIPSTP",
            "TPNICKN, DESCRIPT, CONAME, TPTYPE, LOGENV, FNCGRP, SEGMENTED, TPGENRCV, SEDLM, DEDLM, SEGDLM, "
            "SEGSEP, RLSCHAR, DESEP",
            std::string("'") + partner + "', 'Partner', 'Company', 'E', 'N', 'Y', 'N', 'N', " + separators);
}

void ImportSystem::AddMap() {
    Insert("EDIMAPHEAD", "MAPID, DESCRIPT, STDID, TRNID, DICTIONARYNAME, ADFID, MAPTYPE",
           "'M1', 'Order map', 'D1', 'T1', 'DF1', 'F1', 'S'");
    // The control string's header and its detail row share map, date and time, so these three
    // values must stay equal in both inserts.
    Insert("EDIMAPCSTHDR", "MAPID, GENDATE, GENTIME", "'M1', '20240131', '1015'");
    Insert("EDIMAPCSTDET", "MAPID, GENDATE, GENTIME, CSBYTES, CSLINUM, CSCONT, CSTYPE, STRINGS",
           "'M1', '20240131', '1015', 45, 1, '0', 'MP', " + ByteLiteral("0A"));
}

// The map name is put between quotes as it is, so it must not hold a quote itself. The count of
// nodes includes the root: 3 gives the root and nodes 1 and 2, while 1 or less gives the root
// alone.
void ImportSystem::AddTransformationMap(const std::string& map, int nodes, int controlRows) {
    const std::string name = "'" + map + "'";
    Insert("EDIMAPHEAD", "MAPID, DESCRIPT, DICTIONARYNAME, ADFID, MAPTYPE, MAPBASE",
           name + ", 'Orders in', 'DF1', 'F1', 'A', 'S'");
    // Both documents are format F1 of DF1; they differ in their id, their type, S or T, and their
    // sequence number.
    for (const char* document : {"0, 'S', 0, 'F', 'DF1', 'F1'", "1, 'T', 1, 'F', 'DF1', 'F1'"})
        Insert("EDIMAPSYNTAX", "MAPID, UNIQUEID, TYPE, SEQNO, SYNTAX, DICTIONARYNAME, DOCNAME",
               name + ", " + document);
    const std::string nodeColumns =
        "MAPID, UNIQUEID, PARENTID, SEQNO, TYPE, SUBTYPE, ASSOCFWD, ASSOCBCK, POSNO, "
        "EDIT, REFID, REPEATS, QUALIFIED";
    Insert("EDIMAPNODES", nodeColumns, name + ", 0, -1, 0, 'R', '', -1, -1, -1, 'N', -1, 'N', 'N'");
    for (int node = 1; node < nodes; ++node) {
        const std::string id = std::to_string(node);
        // The sequence number is the id with a 0 written after it, so node 2 gets 20 and node 12
        // gets 120, which keeps the nodes in id order under the root.
        Insert("EDIMAPNODES", nodeColumns,
               name + ", " + id + ", 0, " + id + "0, 'C', 'G', -1, -1, -1, 'N', -1, 'N', 'N'");
        // The command takes the node's number both as its own id and as its parent, so node 2
        // holds command 2 with the text "X = 2".
        Insert("EDIMAPCMDS", "MAPID, UNIQUEID, PARENTID, SEQNO, VERSION, COMMAND",
               name + ", " + id + ", " + id + ", 1, '1000', 'X = " + id + "'");
    }
    Insert("EDIMAPCSTHDR", "MAPID, GENDATE, GENTIME", name + ", '20240131', '1015'");
    // CSCONT is 1 while another row follows and 0 on the last: three rows get 1, 1 and 0. With a
    // count of 0 the header stands without detail rows.
    for (int row = 1; row <= controlRows; ++row)
        Insert("EDIMAPCSTDET", "MAPID, GENDATE, GENTIME, CSBYTES, CSLINUM, CSCONT, CSTYPE, STRINGS",
               name + ", '20240131', '1015', 45, " + std::to_string(row) + ", '" +
                   (row < controlRows ? "1" : "0") + "', 'MP', " + ByteLiteral("0B"));
}

void TwoSystemsTest::SetUp() {
    std::string whyNot;
    // The recorder is made before the systems, so it is already there for messages that arise
    // while they are created.
    m_messages = std::make_unique<RecordedMessages>();
    m_source = ImportSystem::Create("SOURCE", whyNot);
    m_target = ImportSystem::Create("TARGET", whyNot);
    if (!m_source || !m_target) {
        // Whether a missing server fails the test or skips it is the environment's choice. Both
        // macros return from this method alone, so a derived SetUp has to check the outcome before
        // it uses the systems.
        if (MissingServerFails())
            FAIL() << whyNot;
        GTEST_SKIP() << whyNot;
    }
}

void StatusWindowSystemsTest::SetUp() {
    TwoSystemsTest::SetUp();
    if (IsSkipped() || HasFailure())
        return;
    m_log = std::make_unique<CMessageLog>();
    m_log->SetStore(m_messages.get());
    // The log owns the window, and the fixture keeps a plain pointer to read its lines. That
    // pointer is null until the log first asks for a window and must not be used once the log has
    // let the window go.
    m_log->SetStatusWindowFactory([this]() -> std::unique_ptr<IExecStatusWindow> {
        auto window = std::make_unique<FakeStatusWindow>();
        m_statusWindow = window.get();
        return window;
    });
    // A failed assertion leaves before the log is installed, and the recorded failure then stops
    // ImportRunSystemsTest::SetUp as well.
    ASSERT_TRUE(m_log->Open());
    SetMessageLog(m_log.get());
}

void ImportRunSystemsTest::SetUp() {
    StatusWindowSystemsTest::SetUp();
    if (IsSkipped() || HasFailure())
        return;
    // Status output begins once the log is open and installed, and before the source is filled.
    // FillSource can be virtual here because SetUp runs after the derived fixture is fully
    // constructed.
    m_log->BeginStatusOutput();
    FillSource();
}

// GoogleTest calls this after a skipped or failed SetUp too, when m_log may still be null; both
// steps allow for that. The log is uninstalled before it is destroyed, so the program is not left
// with a pointer to a dead object.
void StatusWindowSystemsTest::TearDown() {
    SetMessageLog(nullptr);
    m_log.reset();
}

std::string FileWithoutTime(const std::string& path) {
    std::string bytes = FileBytes(path);
    // The header's 12 time digits follow the layout code and the 8-character user.
    constexpr std::size_t kTimeStart = 11;
    constexpr std::size_t kTimeLength = 12;
    // The digits at offsets 11 to 22 are overwritten, not removed, so the length and the later
    // offsets stay as they were. Content of 23 bytes or fewer comes back unchanged.
    if (bytes.size() > kTimeStart + kTimeLength)
        bytes.replace(kTimeStart, kTimeLength, kTimeLength, '*');
    return bytes;
}
