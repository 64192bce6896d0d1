/*
 * Builds the test data for the map loader and carries requests to it. The standard writers turn
 * literal value lists into INSERT statements and keep no state of their own, so what they share is
 * the rows in the database: WriteWideComposite adds to the standard MS, and WriteSecondFormatRows
 * to MF. SaveMap goes through the object manager instead, filling a header row and its part rows
 * before one save. Ask wires a loader into a fresh service environment, sends one request and
 * hands back the codes and the raw record bytes, which a test cuts up with RecordAt.
 */
#include "tests/compile/maploader/MapLoaderFixture.h"

#include "compile/generator/HostMsgLog.h"
#include "compile/generator/ServiceDispatcher.h"
#include "compile/generator/WorkBuf.h"
#include "compile/maploader/OldMap.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "objmgr/EDIObManager.h"
#include "platform/odbc/Database.h"

#include <algorithm>
#include <memory>

namespace maploader {
namespace {

constexpr int kMapKind = 500;
// The map header's part relations of the application control fields, segments and elements.
constexpr int kApplControlRelation = 21, kSegmentRelation = 22, kElementRelation = 24;

// Each entry of rows goes between the parentheses of VALUES as it stands, so the caller puts the
// quotes round texts and keeps the values in the order of columns. One statement runs per entry,
// and an entry may itself hold several rows, as in WriteWideComposite.
void Insert(CDatabase& db, const std::string& qualifier, const char* table, const char* columns,
            const std::vector<std::string>& rows) {
    // An empty qualifier must not leave a leading dot: "" gives EDISTDSTH, and "Q" gives
    // Q.EDISTDSTH.
    const std::string name = qualifier.empty() ? std::string(table) : qualifier + "." + table;
    for (const std::string& values : rows)
        db.ExecuteSQL("INSERT INTO " + name + " (" + columns + ") VALUES (" + values + ")");
}

// The values follow the order of kUsageColumns, and the two fixed zeros are UNLIMMAXUSE and
// UNLIMLOOPREP. For example, ("MS", "T05", 1, 20, "EL1", "O", 1) becomes 'MS', 'T05', 1, 20,
// 'EL1', 'O', 1, 0, '', 0, 0, 0.
std::string Usage(const std::string& dictionary, const std::string& transaction, int table, int position,
                  const std::string& segment, const std::string& required, int maxUse,
                  const std::string& loop = "", int loopRepeat = 0, int level = 0) {
    return "'" + dictionary + "', '" + transaction + "', " + std::to_string(table) + ", " +
           std::to_string(position) + ", '" + segment + "', '" + required + "', " + std::to_string(maxUse) +
           ", 0, '" + loop + "', " + std::to_string(loopRepeat) + ", 0, " + std::to_string(level);
}

// An empty text leaves the field as a new row has it, empty.
bool Set(CEDIObRow* row, int field, const std::string& text) {
    return text.empty() || row->SetValue(field, tcText, &text, FALSE, TRUE) != FALSE;
}

// Numbers are stored through the text overload. Zero becomes "0", which is not empty, so it is
// written to the row where an empty text would be skipped.
bool Set(CEDIObRow* row, int field, int number) {
    return Set(row, field, std::to_string(number));
}

// A new row of the header's part relation, its fields set in the order given.
template <class... Values>
bool AddRow(CEDIObRow* header, int relation, const std::vector<int>& fields, const Values&... values) {
    // The part is looked up from the header row, so the header has to exist and be filled in as
    // the parent before this is called.
    CEDIObject* part = header->GetChild(TRUE, relation, -1, FALSE, nullptr, nullptr);
    CEDIObRow* row = nullptr;
    if (part == nullptr || !part->CreateNewRow(row, TRUE))
        return false;
    // The fold over && runs from left to right, so the first value goes to fields[0], the second
    // to fields[1] and so on; fields needs at least as many entries as there are values. It stops
    // at the first failure, with the new row only partly filled, and SaveMap then returns before
    // it saves.
    std::size_t i = 0;
    return (Set(row, fields[i++], values) && ...);
}

// T05's usages in the dictionary: ST EL1 EL4 REF SE.
std::vector<std::string> FiveUsages(const char* dictionary) {
    return {Usage(dictionary, "T05", 1, 10, "ST", "M", 1), Usage(dictionary, "T05", 1, 20, "EL1", "O", 1),
            Usage(dictionary, "T05", 1, 30, "EL4", "O", 1), Usage(dictionary, "T05", 1, 40, "REF", "O", 5),
            Usage(dictionary, "T05", 1, 50, "SE", "M", 1)};
}

// Usage writes its values in this order, so a change to one needs the same change to the other.
constexpr const char* kUsageColumns = "STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, UNLIMMAXUSE, "
                                      "LOOPID, LOOPREP, UNLIMLOOPREP, LOOPLVL";

void WriteMapStandard(CDatabase& db, const std::string& q) {
    Insert(db, q, "EDISTDSTH", "STDID, STDVER, STDREL, ENVNAME, DESCRIPT, PURPOSE, LOGLOCK",
           {"'MS', '00', '10', '', 'Map standard', 'Maps', ''"});
    Insert(db, q, "EDISTDTXH", "STDID, TRNID, FNGRPID, DESCRIPT, LOGLOCK",
           {"'MS', 'T05', 'PO', 'Five', ''", "'MS', 'T15', 'PO', 'Fifteen', ''"});
    // T05 is the same in MS and MF apart from the dictionary name. The rows of T15 are appended to
    // the same list and go in with them.
    std::vector<std::string> usages = FiveUsages("MS");
    usages.push_back(Usage("MS", "T15", 1, 10, "ST", "M", 1));
    // Positions 20 to 90 in steps of ten give eight REF usages, the second to the ninth segment of
    // T15.
    for (int position = 20; position <= 90; position += 10)
        usages.push_back(Usage("MS", "T15", 1, position, "REF", "O", 5));
    // The LP row opens the loop and alone carries its repeat of 5; the N1, N3, N4 and PER rows
    // below name the same loop and level with a repeat of 0.
    usages.push_back(Usage("MS", "T15", 1, 100, "LP", "O", 1, "LP", 5, 1));
    for (const auto& [position, segment] :
         std::vector<std::pair<int, std::string>>{{110, "N1"}, {120, "N3"}, {130, "N4"}, {140, "PER"}})
        usages.push_back(Usage("MS", "T15", 1, position, segment, "O", 1, "LP", 0, 1));
    usages.push_back(Usage("MS", "T15", 1, 150, "SE", "M", 1));
    Insert(db, q, "EDISTDTXD", kUsageColumns, usages);
    // E3 may occur twice in EL1 but once in EL4, and C3 and C2 stand in the DEID column like
    // simple elements; their components come from EDISTDDED below.
    Insert(db, q, "EDISTDSGD", "STDID, SEGID, POSNO, DEID, REQUIRED, MAXUSE",
           {"'MS', 'EL1', 1, 'E1', 'M', 1", "'MS', 'EL1', 2, 'C3', 'O', 1", "'MS', 'EL1', 3, 'E3', 'O', 2",
            "'MS', 'EL1', 4, 'C2', 'O', 1", "'MS', 'EL4', 1, 'E1', 'M', 1", "'MS', 'EL4', 2, 'E2', 'O', 1",
            "'MS', 'EL4', 3, 'E3', 'O', 1", "'MS', 'EL4', 4, 'E4', '', 1", "'MS', 'REF', 1, 'E1', 'M', 1",
            "'MS', 'REF', 2, 'E2', 'O', 1"});
    Insert(db, q, "EDISTDDED", "STDID, COMPID, POSNO, DEID, REQUIRED, MAXUSE",
           {"'MS', 'C3', 1, 'K1', 'M', 1", "'MS', 'C3', 2, 'K2', 'O', 1", "'MS', 'C3', 3, 'K3', 'O', 1",
            "'MS', 'C2', 1, 'K4', 'M', 1", "'MS', 'C2', 2, 'K5', 'O', 1"});
    // Only the "N" notes count, paired with the elements by order whatever their own positions.
    Insert(db, q, "EDISTDSGN",
           "STDID, SEGID, POSNO, NOTETYPE, PARAGRAPHNO, RELCODE, RELN01, RELN02, RELN03, RELN04, RELN05",
           {"'MS', 'EL1', 3, 'N', 1, 'P', 1, 2, 3, 4, 0", "'MS', 'EL4', 2, 'C', 1, 'E', 1, 2, 0, 0, 0",
            "'MS', 'EL4', 3, 'N', 1, 'R', 3, 4, 0, 0, 0", "'MS', 'EL4', 4, 'N', 1, 'C', 1, 2, 0, 0, 0"});
    // The composites C3 and C2 have the type CD and lengths of 0, while the simple elements and
    // the components have real lengths. The K elements differ in type or maximum length, so a
    // mixed-up component shows in the record.
    Insert(db, q, "EDISTDDEH", "STDID, DEID, DATATYPE, MINLEN, MAXLEN, CODELIST, DESCRIPT, LOGLOCK",
           {"'MS', 'E1', 'ID', 2, 3, '', 'Qualifier', ''", "'MS', 'E2', 'AN', 1, 35, '', 'Name', ''",
            "'MS', 'E3', 'N0', 1, 9, '', 'Count', ''", "'MS', 'E4', 'DT', 8, 8, '', 'Date', ''",
            "'MS', 'C3', 'CD', 0, 0, '', 'Three', ''", "'MS', 'C2', 'CD', 0, 0, '', 'Two', ''",
            "'MS', 'K1', 'AN', 1, 10, '', 'K1', ''", "'MS', 'K2', 'AN', 1, 11, '', 'K2', ''",
            "'MS', 'K3', 'AN', 1, 12, '', 'K3', ''", "'MS', 'K4', 'ID', 2, 2, '', 'K4', ''",
            "'MS', 'K5', 'R', 1, 15, '', 'K5', ''"});
}

} // namespace

void WriteStandards(CDatabase& db, const std::string& q) {
    WriteMapStandard(db, q);
    WriteEnvelopeFStandard(db, q);
}

void WriteEnvelopeFStandard(CDatabase& db, const std::string& q) {
    // ORDERS and SAMPLE are also the texts SaveMap puts into ADFID and DICTIONARYNAME of a map
    // header.
    Insert(db, q, "EDISTDSTH", "STDID, STDVER, STDREL, ENVNAME, DESCRIPT, PURPOSE, LOGLOCK",
           {"'MF', '00', '10', 'F', 'ORDERS', 'SAMPLE', ''"});
    Insert(db, q, "EDISTDTXH", "STDID, TRNID, FNGRPID, DESCRIPT, LOGLOCK", {"'MF', 'T05', 'PO', 'Five', ''"});
    Insert(db, q, "EDISTDTXD", kUsageColumns, FiveUsages("MF"));
}

// These rows go only to tables that WriteEnvelopeFStandard leaves alone, so a test can have MF
// with or without them. The text of secondField lands inside a quoted SQL literal.
void WriteSecondFormatRows(CDatabase& db, const std::string& q, const std::string& secondField) {
    Insert(db, q, "EDISTDSGH", "STDID, SEGID, DESCRIPT, LOGLOCK",
           {"'MF', 'ST', 'ORDHDR', ''", "'MF', 'EL1', 'ORDHDR', ''", "'MF', 'EL4', 'ORDHDR', ''",
            "'MF', 'REF', 'ORDHDR', ''", "'MF', 'SE', 'ORDHDR', ''"});
    Insert(db, q, "EDISTDSGD", "STDID, SEGID, POSNO, DEID, REQUIRED, MAXUSE",
           {"'MF', 'EL4', 1, 'E1', 'M', 1", "'MF', 'EL4', 2, 'E2', 'O', 1"});
    Insert(db, q, "EDISTDDEH", "STDID, DEID, DATATYPE, MINLEN, MAXLEN, CODELIST, DESCRIPT, LOGLOCK",
           {"'MF', 'E1', 'N0', 1, 8, '', 'ORDNO', ''", "'MF', 'E2', 'DT', 1, 8, '', '" + secondField + "', ''"});
}

// The standard's header and the element K1 are not written here; they come from WriteMapStandard.
void WriteWideComposite(CDatabase& db, const std::string& q) {
    Insert(db, q, "EDISTDTXH", "STDID, TRNID, FNGRPID, DESCRIPT, LOGLOCK", {"'MS', 'TBG', 'PO', 'Wide', ''"});
    Insert(
        db, q, "EDISTDTXD",
        "STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, UNLIMMAXUSE, LOOPID, LOOPREP, UNLIMLOOPREP, "
        "LOOPLVL",
        {Usage("MS", "TBG", 1, 10, "ST", "M", 1), Usage("MS", "TBG", 1, 20, "BIG", "O", 2)});
    Insert(db, q, "EDISTDSGD", "STDID, SEGID, POSNO, DEID, REQUIRED, MAXUSE",
           {"'MS', 'BIG', 1, 'CBIG', 'M', 1"});
    Insert(db, q, "EDISTDDEH", "STDID, DEID, DATATYPE, MINLEN, MAXLEN, CODELIST, DESCRIPT, LOGLOCK",
           {"'MS', 'CBIG', 'CD', 0, 0, '', 'Wide', ''"});
    // One statement of many rows: the components are many.
    std::string rows;
    // Insert adds the first opening and the last closing parenthesis, so each row after the first
    // starts by closing the one before. All components name K1 and differ only in POSNO. With the
    // composite itself counted first, component 9,999 has the sequence 10,000, one past the four
    // digits that an element qualifier can hold.
    for (int k = 1; k <= 9999; ++k)
        rows += std::string(k == 1 ? "" : "), (") + "'MS', 'CBIG', " + std::to_string(k) + ", 'K1', 'O', 1";
    Insert(db, q, "EDISTDDED", "STDID, COMPID, POSNO, DEID, REQUIRED, MAXUSE", {rows});
}

bool SaveMap(CEDILogicalDB& system, const MapDefinition& map) {
    auto manager = std::make_unique<CEDIObManager>();
    // The unique_ptr deletes the manager on every return path, so the manager must not delete
    // itself as well.
    manager->m_bAutoDelete = FALSE;
    if (!manager->Init(&system, kMapKind, nullptr))
        return false;
    CEDIObject* object = manager->GetObject();
    object->SetOperation(CEDIObject::opNew);
    CEDIObRow* header = nullptr;
    if (!object->Reset() || !object->CreateNewRow(header, TRUE))
        return false;
    // The header row becomes the object's current row before its fields and parts are filled in.
    object->SetCurrentRow(header);
    // The map header object's fields: MAPID, STDID, TRNID, DICTIONARYNAME, ADFID, MAPTYPE, MAPBASE,
    // COMPREQD (a flag), DESCRIPT and CMPCHK (a flag).
    const std::vector<std::pair<int, std::string>> fields = {
        {0, map.name},    {1, map.standard}, {2, map.transaction}, {3, "SAMPLE"}, {4, "ORDERS"},
        {5, map.mapType}, {6, "S"},          {8, map.description}};
    for (const auto& [field, text] : fields)
        if (!Set(header, field, text))
            return false;
    // The two flags take a LONG with tcFlag rather than text, so fields 7 and 9 are set apart from
    // the list above.
    const LONG compileRequired = 1, fullCheck = 0;
    if (!header->SetValue(7, tcFlag, &compileRequired, FALSE, TRUE) ||
        !header->SetValue(9, tcFlag, &fullCheck, FALSE, TRUE))
        return false;
    int unique = 0;
    for (const ApplControl& control : map.applControls) {
        // The running number starts at 1 and fills both field 1 and field 2, so two controls with
        // the same path and field still get different rows.
        ++unique;
        if (!AddRow(header, kApplControlRelation, {0, 1, 2, 3, 4, 5}, map.name, unique, unique, control.path,
                    control.field, control.length))
            return false;
    }
    // The field numbers pair with the values by place, and the list skips 7 and 10. A value added
    // or removed must be matched in both lists, or all later values move to the wrong field.
    for (const SegmentMapping& s : map.segments)
        if (!AddRow(header, kSegmentRelation, {0, 1, 2, 3, 4, 5, 6, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19},
                    map.name, s.table, s.position, s.occurrence, s.parentTable, s.parentPosition,
                    s.parentOccurrence, s.qualifyingOccurrence, s.qualifyingPosition, s.qualifyingSubPosition,
                    s.path, s.qualifier, s.node, s.parentNode, s.hl03, s.parentHl03, s.hlField,
                    s.hlParentField))
            return false;
    // Elements are numbered from 1 again, apart from the controls. Here the number goes to field
    // 14, and the empty text before it leaves field 13 unset.
    unique = 0;
    for (const ElementMapping& e : map.elements) {
        ++unique;
        if (!AddRow(header, kElementRelation, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 30},
                    map.name, e.table, e.position, e.occurrence, e.elementPosition, 1, e.subPosition,
                    e.mappingOccurrence, e.path, e.field, e.qualifyingPosition, e.qualifyingSubPosition, "",
                    unique, e.qualifier, e.translationTable, e.snippet))
            return false;
    }
    return manager->SaveObject(FALSE, FALSE) != FALSE;
}

MapAnswer Ask(COldMap& loader, std::int16_t function, std::int32_t segmentSequence,
              std::int32_t elementSequence, const std::string& segment, const std::string& map) {
    csgen::ServiceEnvironment environment;
    csgen::ServiceTable table;
    csgen::CHostMsgLog log;
    csgen::InitCbs(environment, table, &loader.GetFirstAdf(), &loader, &loader.GetStandard(), nullptr, &log);
    csgen::RSCB control;
    // The blanks have to go in before the fields below are set, as they cover the whole block.
    std::memset(&control, ' ', sizeof control);
    control.length = sizeof control;
    control.recordGroup = csgen::kGroupMap;
    maprec::RequestKey key;
    std::memset(&key, ' ', sizeof key);
    // A name shorter than its field keeps the blanks behind it, and a longer one is cut at the
    // field's width.
    std::memcpy(key.map, map.data(), std::min<std::size_t>(map.size(), sizeof key.map));
    std::memcpy(key.segment, segment.data(), std::min<std::size_t>(segment.size(), sizeof key.segment));
    key.segmentSequence = segmentSequence;
    key.elementSequence = elementSequence;
    // The key is copied by value, so it must be complete by now.
    std::memcpy(control.key, &key, sizeof key);
    const bool list = function == 5 || function == 6;
    control.collectInWorkBuf = list ? 'Y' : ' ';
    csgen::WorkBuf buffer{};
    csgen::RSDBList listBlock{};
    // 16 bytes of head and 264 of record, the length of the map header record, the longest of
    // those in MapRecordPrinter.h. The fill of 0x55 makes bytes the service did not write stand
    // out from blanks and zeros.
    std::vector<char> area(16 + 264, '\x55');
    auto* head = list ? &listBlock.head : reinterpret_cast<csgen::RSDB*>(area.data());
    *head = csgen::RSDB{};
    // The length covers the head too, 280 bytes for a single record.
    head->length = list ? std::int16_t(sizeof listBlock) : std::int16_t(area.size());
    if (list) {
        csgen::WorkBufInit(environment, buffer, 0, '\0', ' ', 4096);
        listBlock.workBuf = &buffer;
    }
    const csgen::ServiceEntry entry = csgen::MakeServiceEntry("DATABASE", 5);
    csgen::fxxzc(entry, environment, csgen::MakeFunctionBlock(function),
                 csgen::DatabaseRequest{&control, head});
    MapAnswer answer;
    answer.returnCode = environment.returnCode;
    answer.reasonCode = environment.reasonCode;
    answer.count = head->recordCount;
    if (list) {
        std::int32_t bytes = 0;
        // The length of the collected records is read from the block's reserved bytes. A negative
        // value counts as 0, and then nothing is copied.
        std::memcpy(&bytes, listBlock.reserved, sizeof bytes);
        answer.records.resize(std::size_t(std::max(bytes, 0)));
        if (bytes > 0)
            csgen::WorkBufCopy(buffer, answer.records.data(), 0, bytes);
        // The records are already copied into the answer, so the buffer can go.
        csgen::WorkBufFree(buffer);
    } else {
        // All 264 bytes are returned whatever the return code, so a shorter record is followed by
        // the 0x55 fill.
        answer.records.assign(area.begin() + 16, area.end());
    }
    return answer;
}

} // namespace maploader
