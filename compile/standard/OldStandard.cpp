/*
 * Answers the generators' requests for the parts of an EDI standard as fixed-width, blank-padded
 * records. LoadStd has to run first: it takes the query sets from the database and, depending on
 * the kind, loads the transaction tree and the row cache. A service then copies fields of the
 * request key into members such as m_segment, which the prepared queries take as parameters, and
 * writes its records into the caller's block behind the RSDB head. Because those members are
 * shared by the services, a value set by one request is still there for the next. Failures go
 * through Fail, which passes an error type on and returns FALSE.
 */
#include "compile/standard/OldStandard.h"

#include "compile/generator/HostMsgLog.h"
#include "compile/generator/HostNumber.h"
#include "compile/generator/TextFormat.h"
#include "compile/standard/StandardHostRecords.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObSet.h"
#include "core/TypedValueRep.h"
#include "platform/odbc/Recordset.h"
#include "services/MessageLog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string_view>

IMPLEMENT_DYNAMIC(COldStandard, CObject)

namespace {

// Reported by rscrasu when the walk stops early, whether the block ran out of room or a maximum
// use did not fit its field.
constexpr int kErrorTreeWalk = 4;
// The transaction's segment usages (EDISTDTXD) the tree is read from, and their MAXUSE column.
constexpr int kTransactionDetails = 5301, kTransactionDetailMaxUse = 6;

// Column positions in the tables the queries read.
namespace col {
constexpr int kStdVersion = 2, kStdRelease = 3, kStdEnvelopeName = 5, kStdDescription = 7, kStdPurpose = 11;
// kEnvFirstSegment is the first of six consecutive columns, 10 to 15, that rscrstd reads by adding
// an index.
constexpr int kEnvGroupOption = 1, kEnvElementDelimiter = 2, kEnvSubElementDelimiter = 3, kEnvTerminator = 4,
              kEnvDecimalNotation = 5, kEnvReleaseCharacter = 6, kEnvSegmentDelimiter = 7,
              kEnvDelimiterSegment = 9, kEnvFirstSegment = 10;
constexpr int kTrnId = 1, kTrnFunctionalGroup = 2, kTrnDescription = 3;
constexpr int kSegId = 1, kSegDescription = 2;
} // namespace col

// The view borrows the set's own string, so its text must be copied before the set moves to
// another row or is released. A column without a string gives an empty view.
std::string_view Text(CEDIObSet& set, int column) {
    const std::string* text = set.GetColumnString(column, TRUE, TRUE);
    return text == nullptr ? std::string_view() : std::string_view(*text);
}

// A delimiter: the binary column's byte as stored, 0x00 when empty.
char Byte(CEDIObSet& set, int column) {
    const void* value = set.GetColumnValue(column);
    if (value == nullptr)
        return '\0';
    const TypedBytes& bytes = tv::Bytes(value);
    return bytes.empty() ? '\0' : char(bytes[0]);
}

// A one-character field from a text column, 0x00 when empty.
char FirstCharacter(CEDIObSet& set, int column) {
    const std::string_view text = Text(set, column);
    return text.empty() ? '\0' : text[0];
}

// Every row from the query's current one on into the list; FALSE when a row is refused or a step fails.
template <class Row> BOOL ReadEach(CEDIObSet& set, std::vector<Row>& rows, bool (*read)(CEDIObSet&, Row&)) {
    // The end is tested before the first read, so a query without rows succeeds and leaves the
    // list as it was. After a failure the list still holds the rows read so far.
    while (!set.IsEOF()) {
        Row row;
        if (!read(set, row))
            return FALSE;
        rows.push_back(std::move(row));
        if (!set.MoveNext())
            return FALSE;
    }
    return TRUE;
}

// The field gets no terminator and a longer value loses its tail: "850" in an eight-byte field is
// followed by five blanks, while "0040" in a two-byte field becomes "00".
template <std::size_t N> void Put(char (&field)[N], std::string_view value) {
    std::memset(field, ' ', N);
    std::memcpy(field, value.data(), std::min(N, value.size()));
}

// A request key field without its trailing blanks (and what follows a zero byte).
std::string KeyText(const char* field, std::size_t width) {
    return std::string(field, csgen::TrimmedLengthZ(field, width));
}

// The key is viewed in place inside the caller's control block. Its fields are blank padded and
// unterminated, so they go through KeyText before they serve as query parameters.
const stdrec::RequestKey& KeyOf(const csgen::RSCB& control) {
    return *reinterpret_cast<const stdrec::RequestKey*>(control.key);
}

// The record area after the head, when the caller's block holds `bytes` there.
template <class Record> Record* RecordArea(csgen::RSDB& data, std::size_t index = 0) {
    // The whole record must fit, not just its start: for index 2 and a 40-byte record the block
    // has to hold the head plus 120 bytes.
    const std::size_t end = sizeof(csgen::RSDB) + (index + 1) * sizeof(Record);
    // The sign is tested before the cast, since a negative length turned into size_t would be huge
    // and pass the comparison.
    if (data.length < 0 || std::size_t(data.length) < end)
        return nullptr;
    return reinterpret_cast<Record*>(reinterpret_cast<char*>(&data) + sizeof(csgen::RSDB)) + index;
}

// The size test has to come first: for an empty name name[0] is the zero byte, and strchr would
// find it at the end of the letter list.
bool IsEnvelopeDictionary(const std::string& name) {
    return name.size() == 1 && std::strchr("EITUX", name[0]) != nullptr;
}

// Unlike Put this keeps a terminating zero, because the header getters return these arrays as C
// strings. An array of 81 therefore takes at most 80 characters.
template <std::size_t N> void CopyHeader(std::array<char, N>& target, std::string_view value) {
    target.fill('\0');
    std::memcpy(target.data(), value.data(), std::min(N - 1, value.size()));
}

// The values are copied into strings of their own, so they outlast the query's row and can answer
// a later request.
COldStandard::HeaderValues HeaderOf(CEDIObSet& header) {
    return {std::string(Text(header, col::kStdVersion)), std::string(Text(header, col::kStdRelease)),
            std::string(Text(header, col::kStdEnvelopeName)), std::string(Text(header, col::kStdDescription)),
            std::string(Text(header, col::kStdPurpose))};
}

} // namespace

// The sets go back to the database they came from, so that database must outlive this object.
COldStandard::~COldStandard() {
    ReleaseQueries();
}

// Runs before each load, after a failed one and on destruction. Slots are set to null as they are
// given back, so a repeated call finds nothing to release.
void COldStandard::ReleaseQueries() {
    m_heldHeader.reset();
    for (CEDIObSet*& set : m_queries) {
        if (set != nullptr && m_system != nullptr)
            m_system->ReleaseSet(set);
        set = nullptr;
    }
}

void COldStandard::UnloadTree() {
    CStdTreeNode* root = m_tree.GetRoot();
    m_tree.UnloadStdTree(&root);
}

// The filter columns of each query, in the order of the parameters it takes.
const std::array<std::vector<int>, COldStandard::kQueryCount>& COldStandard::Filters() {
    // Indexed by Query. A new enumerator needs its row at the same place here and a case in
    // Parameters that lists as many values in the same order.
    static const std::array<std::vector<int>, kQueryCount> kFilters{{
        {0},       // header: STDID
        {0, 1},    // segment: STDID, SEGID
        {0, 1},    // element: STDID, DEID
        {0, 1},    // transaction: STDID, TRNID
        {0},       // envelope values: STDID
        {0, 1},    // segment members: STDID, SEGID
        {0, 1, 3}, // segment notes: STDID, SEGID, NOTETYPE
        {0, 1},    // composite members: STDID, COMPID
        {0, 1, 3}, // composite notes: STDID, COMPID, NOTETYPE
    }};
    return kFilters;
}

BOOL COldStandard::Prepare(Query query, int objectType) {
    CEDIObSet* set = m_system->GetSet(objectType);
    // Stored before the filter is set, so that ReleaseQueries also gives back a set whose
    // SetFilter failed.
    m_queries[query] = set;
    return set != nullptr && set->SetFilter(Filters()[query], {}, TRUE);
}

// Returns the addresses of members, not copies, so a service must fill m_segment, m_owner and the
// like before it runs the query. The default case serves the two note queries, which also filter
// on the note type.
std::vector<const void*> COldStandard::Parameters(Query query) const {
    switch (query) {
    case qHeader:
    case qEnvelope:
        return {&m_dictionary};
    case qSegment:
        return {&m_dictionary, &m_segment};
    case qElement:
        return {&m_dictionary, &m_element};
    case qTransaction:
        return {&m_dictionary, &m_transaction};
    case qSegmentMembers:
    case qCompositeMembers:
        return {&m_dictionary, &m_owner};
    default:
        return {&m_dictionary, &m_owner, &m_noteType};
    }
}

BOOL COldStandard::LoadStd(CEDILogicalDB* system, const char* dictionary, const char* transaction, int kind,
                           const HeaderValues* header) {
    // Must precede the assignment of m_system: the old sets have to be returned to the database
    // that supplied them, not to the new one.
    ReleaseQueries();
    m_system = system;
    m_dictionary = dictionary == nullptr ? "" : dictionary;
    m_kind = kind;
    m_transaction = transaction == nullptr ? "" : transaction;
    // The kind decides what is prepared. The map loader gets the header, segment, element and
    // transaction queries, an envelope swaps the transaction query for the envelope and member
    // ones, and a standard transaction gets all nine.
    const bool withTransaction = kind == kMapLoader || kind == kStandardTransaction;
    const bool withMembers = kind == kStandardTransaction || kind == kEnvelope;
    try {
        // The chain stops at the first failure. An envelope's header comes from object type 305
        // and the others' from 300, yet HeaderOf reads both by the same column positions.
        BOOL ok = system != nullptr && Prepare(qHeader, kind == kEnvelope ? 305 : 300) &&
                  Prepare(qSegment, 302) && Prepare(qElement, 303) &&
                  (!withTransaction || Prepare(qTransaction, 301));
        ok = ok && (!withMembers || (Prepare(qEnvelope, 5307) && Prepare(qSegmentMembers, 5302) &&
                                     Prepare(qSegmentNotes, 5305) && Prepare(qCompositeMembers, 5303) &&
                                     Prepare(qCompositeNotes, 5306)));
        if (ok && withTransaction) {
            ok = m_tree.LoadTree(system, m_dictionary.c_str(), m_transaction.c_str());
            m_segmentCount = m_tree.GetSegmentCount();
        }
        // Only a standard transaction fills the cache here. An envelope waits for its first
        // element or member request, and the map loader goes on reading its elements one query at
        // a time.
        ok = ok && (kind != kStandardTransaction || m_cache.Load(*system, m_dictionary));
        int errorType = 0;
        // Values passed in replace only the reading of the header row. The queries must still have
        // been prepared, because later requests run them.
        if (ok && header != nullptr)
            m_header = *header;
        else if (ok && ReadRow(qHeader, errorType))
            m_header = HeaderOf(*m_queries[qHeader]);
        else
            ok = FALSE;
        if (ok) {
            CopyHeader(m_description, m_header.description);
            CopyHeader(m_purpose, m_header.purpose);
            CopyHeader(m_envelopeType, m_header.envelopeType);
            // Marks m_header as fresh for this dictionary, which lets the first rscrstd request
            // skip its query.
            if (kind == kEnvelope)
                m_heldHeader = m_dictionary;
            return TRUE;
        }
    } catch (const std::bad_alloc&) {
        CMessageLog::ReportOutOfMemory();
    }
    // Reached after a failed step and after running out of memory alike. The queries are given
    // back, but m_dictionary and m_transaction keep the names of the failed load.
    ReleaseQueries();
    return FALSE;
}

// Succeeds on an empty result too, which suits lists of members and notes. A query that was not
// prepared for the kind counts as a severe error, the same as a failed statement.
BOOL COldStandard::ReadRows(Query query, int& errorType) {
    CEDIObSet* set = m_queries[query];
    // The values are taken when set: the services change the key values between reads.
    if (set == nullptr || !set->SetParameterValues(Parameters(query)) ||
        !set->OpenOrRequery(CRecordset::forwardOnly, CRecordset::readOnly)) {
        errorType = csgen::kErrorSevere;
        return FALSE;
    }
    return TRUE;
}

BOOL COldStandard::ReadRow(Query query, int& errorType) {
    if (!ReadRows(query, errorType))
        return FALSE;
    // On success the set stays on its first row for the caller to read, and further rows are
    // ignored.
    if (m_queries[query]->IsEOF()) {
        errorType = csgen::kErrorNotFound;
        return FALSE;
    }
    return TRUE;
}

// The result is FALSE in every case, so a service can report and leave in one return statement.
BOOL COldStandard::Fail(csgen::ServiceEnvironment& environment, int errorType) {
    csgen::CHostMsgLog::edirser(environment, errorType);
    return FALSE;
}

// The header part is answered from m_header, which is either still held from LoadStd or read now.
// An envelope dictionary needs a second query for its delimiters and segment names. A block that
// is too small is refused before the held header is used up.
BOOL COldStandard::rscrstd(csgen::ServiceEnvironment& environment, csgen::RSCB& control, csgen::RSDB& data) {
    const stdrec::RequestKey& key = KeyOf(control);
    m_dictionary = KeyText(key.dictionary, sizeof key.dictionary);
    auto* record = RecordArea<stdrec::StandardRecord>(data);
    if (record == nullptr)
        return Fail(environment, csgen::kErrorRecord);
    // The envelope's compile runs its generator straight after the load, with nothing between them that
    // reads or writes, so its first request for the loaded standard takes the header values the load
    // holds. A transaction's standard is read again: its callers may do work of their own between the two.
    const bool held = m_heldHeader == m_dictionary;
    // Cleared whether or not the dictionary matched, so the held values serve one request at most
    // and the next one reads the row again.
    m_heldHeader.reset();
    int errorType = 0;
    if (!held) {
        if (!ReadRow(qHeader, errorType))
            return Fail(environment, errorType);
        m_header = HeaderOf(*m_queries[qHeader]);
    }
    // Blanks go in first so that fields without a value are still defined. The dictionary is then
    // copied from the key as it came, with its padding.
    std::memset(record, ' ', sizeof *record);
    std::memcpy(record->dictionary, key.dictionary, sizeof record->dictionary);
    Put(record->version, m_header.version);
    Put(record->release, m_header.release);
    // An empty envelope type is passed on as a zero byte, not as a blank.
    record->envelopeType = m_header.envelopeType.empty() ? '\0' : m_header.envelopeType[0];
    Put(record->description, m_header.description);
    // Other dictionaries end here, with the delimiter and envelope segment fields left blank.
    if (!IsEnvelopeDictionary(m_dictionary))
        return TRUE;
    // The map loader has no envelope query, so asking it for an envelope dictionary ends in the
    // severe error.
    if (!ReadRow(qEnvelope, errorType))
        return Fail(environment, errorType);
    CEDIObSet& values = *m_queries[qEnvelope];
    record->groupOptional = FirstCharacter(values, col::kEnvGroupOption);
    // Delimiters are taken as raw bytes, and a missing one becomes 0x00, which keeps it apart from
    // a delimiter that really is a blank.
    record->elementDelimiter = Byte(values, col::kEnvElementDelimiter);
    record->subElementDelimiter = Byte(values, col::kEnvSubElementDelimiter);
    record->segmentTerminator = Byte(values, col::kEnvTerminator);
    record->decimalNotation = FirstCharacter(values, col::kEnvDecimalNotation);
    record->releaseCharacter = Byte(values, col::kEnvReleaseCharacter);
    record->segmentIdDelimiter = Byte(values, col::kEnvSegmentDelimiter);
    Put(record->delimiterSegment, Text(values, col::kEnvDelimiterSegment));
    // Pointers to whole arrays keep the field width of 8 that Put deduces. The order must follow
    // the columns: index 2 reads column 12 into transactionHeader.
    char(*segments[])[8] = {&record->interchangeHeader,  &record->groupHeader,  &record->transactionHeader,
                            &record->transactionTrailer, &record->groupTrailer, &record->interchangeTrailer};
    for (int i = 0; i < 6; ++i)
        Put(*segments[i], Text(values, col::kEnvFirstSegment + i));
    return TRUE;
}

// Both key parts stay in members, and m_transaction is also what PutMaximumUse names in its
// message. The id in the answer comes from the row found, the dictionary from the key.
BOOL COldStandard::rscrtrd(csgen::ServiceEnvironment& environment, csgen::RSCB& control, csgen::RSDB& data) {
    const stdrec::RequestKey& key = KeyOf(control);
    m_dictionary = KeyText(key.dictionary, sizeof key.dictionary);
    m_transaction = KeyText(key.transaction, sizeof key.transaction);
    auto* record = RecordArea<stdrec::TransactionRecord>(data);
    if (record == nullptr)
        return Fail(environment, csgen::kErrorRecord);
    int errorType = 0;
    if (!ReadRow(qTransaction, errorType))
        return Fail(environment, errorType);
    CEDIObSet& row = *m_queries[qTransaction];
    std::memset(record, ' ', sizeof *record);
    std::memcpy(record->dictionary, key.dictionary, sizeof record->dictionary);
    Put(record->transaction, Text(row, col::kTrnId));
    Put(record->functionalGroup, Text(row, col::kTrnFunctionalGroup));
    Put(record->description, Text(row, col::kTrnDescription));
    return TRUE;
}

// Works for each of the three kinds, as LoadStd always prepares the segment query. It goes to the
// database each time, because the row cache holds no segment descriptions.
BOOL COldStandard::rscrsgd(csgen::ServiceEnvironment& environment, csgen::RSCB& control, csgen::RSDB& data) {
    const stdrec::RequestKey& key = KeyOf(control);
    m_dictionary = KeyText(key.dictionary, sizeof key.dictionary);
    m_segment = KeyText(key.segment, sizeof key.segment);
    auto* record = RecordArea<stdrec::SegmentRecord>(data);
    if (record == nullptr)
        return Fail(environment, csgen::kErrorRecord);
    int errorType = 0;
    if (!ReadRow(qSegment, errorType))
        return Fail(environment, errorType);
    CEDIObSet& row = *m_queries[qSegment];
    std::memset(record, ' ', sizeof *record);
    std::memcpy(record->dictionary, key.dictionary, sizeof record->dictionary);
    Put(record->segment, Text(row, col::kSegId));
    Put(record->description, Text(row, col::kSegDescription));
    return TRUE;
}

// Looks in the row cache when that holds the dictionary and runs the element query otherwise. Both
// ways fill the same row, so the record is built in one place.
BOOL COldStandard::rscrded(csgen::ServiceEnvironment& environment, csgen::RSCB& control, csgen::RSDB& data) {
    const stdrec::RequestKey& key = KeyOf(control);
    m_dictionary = KeyText(key.dictionary, sizeof key.dictionary);
    m_element = KeyText(key.element, sizeof key.element);
    auto* record = RecordArea<stdrec::ElementRecord>(data);
    if (record == nullptr)
        return Fail(environment, csgen::kErrorRecord);
    StandardElementRow row;
    if (!CacheEnvelopeRows())
        return Fail(environment, csgen::kErrorSevere);
    // A loaded cache is complete for its dictionary, so an id missing from it is reported as not
    // found without asking the database.
    if (m_cache.Holds(m_dictionary)) {
        const StandardElementRow* cached = m_cache.Element(m_element);
        if (cached == nullptr)
            return Fail(environment, csgen::kErrorNotFound);
        row = *cached;
    } else {
        int errorType = 0;
        if (!ReadRow(qElement, errorType))
            return Fail(environment, errorType);
        // Fails when a stored length does not fit its 16-bit field, which is reported as severe
        // and not as a missing element.
        if (!ReadElementRow(*m_queries[qElement], row))
            return Fail(environment, csgen::kErrorSevere);
    }
    std::memset(record, ' ', sizeof *record);
    std::memcpy(record->dictionary, key.dictionary, sizeof record->dictionary);
    Put(record->element, row.id);
    Put(record->description, row.description);
    Put(record->dataType, row.dataType);
    record->minimumLength = row.minimum;
    record->maximumLength = row.maximum;
    Put(record->codeList, row.codeList);
    return TRUE;
}

// Sets up the write position, remaining bytes and count that LoadRsgus advances through its
// recursion. The tree walked is the one LoadStd loaded.
BOOL COldStandard::rscrasu(csgen::ServiceEnvironment& environment, csgen::RSCB& control, csgen::RSDB& data) {
    const stdrec::RequestKey& key = KeyOf(control);
    m_dictionary = KeyText(key.dictionary, sizeof key.dictionary);
    m_transaction = KeyText(key.transaction, sizeof key.transaction);
    data.recordCount = 0;
    m_usageCount = 0;
    // May turn negative for a block smaller than the head. The count is signed, so the first room
    // check in LoadRsgus then fails as it should.
    m_usageBytesLeft = std::int32_t(data.length) - std::int32_t(sizeof(csgen::RSDB));
    m_usageWrite = reinterpret_cast<char*>(&data) + sizeof(csgen::RSDB);
    // Without a loaded tree (kind 305) there is nothing to walk.
    const CStdTreeNode* root = m_tree.GetRoot();
    if (root == nullptr)
        return Fail(environment, csgen::kErrorSevere);
    const BOOL walked = LoadRsgus(*root);
    // Set after a failed walk as well, so the count matches the records actually written.
    data.recordCount = m_usageCount;
    return walked ? TRUE : Fail(environment, kErrorTreeWalk);
}

BOOL COldStandard::PutMaximumUse(std::int16_t& field, std::int16_t unlimited,
                                 const CStdTreeNode& node) const {
    // Tested first, so the stored number of an unlimited node is never converted.
    if (node.IsMaxUseUnlimited()) {
        field = unlimited;
        return TRUE;
    }
    // The message's key lists dictionary, transaction, table and position, for example "D 850 1
    // 20".
    return csgen::PutHostNumber(field, node.GetMaxUse(), [&] {
        return csgen::StoredNumberPlace(kTransactionDetails, kTransactionDetailMaxUse,
                                        m_dictionary + " " + m_transaction + " " +
                                            std::to_string(node.GetTable()) + " " +
                                            std::to_string(node.GetPosition()));
    });
}

// Writes a record for each descendant of the node, but none for the node itself, so the root
// leaves no record. A FALSE from a deeper level ends the whole walk.
BOOL COldStandard::LoadRsgus(const CStdTreeNode& node) {
    for (int i = 0; i < node.GetChildCount(); ++i) {
        const CStdTreeNode& child = *node.GetChildAt(i);
        // Checked before anything is written: with 100 bytes left two 44-byte records fit, and the
        // third finds only 12.
        if (m_usageBytesLeft < std::int32_t(sizeof(stdrec::SegmentUsageRecord)))
            return FALSE;
        stdrec::SegmentUsageRecord record;
        std::memset(&record, ' ', sizeof record);
        Put(record.dictionary, m_dictionary);
        Put(record.transaction, m_transaction);
        Put(record.segment, child.GetSegmentId());
        // The field has three digits, so only the last three of the sequence are kept: 1234 is
        // written as 234.
        csgen::ToZonedDigits(child.GetSequence() % 1000, record.sequence, 3);
        record.requirement = child.GetRequirement();
        if (!PutMaximumUse(record.maximumUse, stdrec::kUnlimitedMaximumUse, child))
            return FALSE;
        char loopKey[32];
        // An ampersand, the loop level in hex and the loop id: level 1 with id N1 gives "&1N1",
        // level 10 gives "&aN1". Put then pads or cuts this to eight bytes, which leaves six for
        // the id at a one-digit level.
        std::snprintf(loopKey, sizeof loopKey, "&%x%s", unsigned(child.GetLoopLevel()), child.GetLoopId());
        Put(record.loopKey, loopKey);
        record.loopRepeat = child.IsLoopRepeatUnlimited() ? stdrec::kUnlimitedLoopRepeat
                                                          : std::int32_t(child.GetLoopRepeat());
        // The record is built in a local and copied when complete, so a maximum use that does not
        // fit leaves no half-filled record in the block.
        std::memcpy(m_usageWrite, &record, sizeof record);
        // Count, write position and bytes left must move together, since the next record at any
        // depth relies on all three.
        ++m_usageCount;
        m_usageWrite += sizeof record;
        m_usageBytesLeft -= std::int32_t(sizeof record);
        // Descending only after the child's own record is written puts a parent before its
        // children.
        if (child.GetChildCount() > 0 && !LoadRsgus(child))
            return FALSE;
    }
    return TRUE;
}

// Loads only for an envelope whose dictionary is not cached yet. A request for another dictionary
// replaces the cached rows, and for the other kinds this is simply TRUE.
BOOL COldStandard::CacheEnvelopeRows() {
    return m_kind != kEnvelope || m_cache.Holds(m_dictionary) || m_cache.Load(*m_system, m_dictionary);
}

BOOL COldStandard::ReadMembers(BOOL composite, StandardMemberList& list, int& errorType) {
    if (!CacheEnvelopeRows()) {
        errorType = csgen::kErrorSevere;
        return FALSE;
    }
    // The list stays empty in this case: the caller has to take the rows from the cache itself, as
    // AnswerMembers does.
    if (m_cache.Holds(m_dictionary))
        return TRUE;
    const Query memberQuery = composite ? qCompositeMembers : qSegmentMembers;
    const Query noteQuery = composite ? qCompositeNotes : qSegmentNotes;
    // Notes and members are read separately and joined only by their place in the two lists, so
    // neither may skip a row.
    if (!ReadRows(noteQuery, errorType))
        return FALSE;
    if (!ReadEach(*m_queries[noteQuery], list.notes, ReadNoteRow)) {
        errorType = csgen::kErrorSevere;
        return FALSE;
    }
    if (!ReadRows(memberQuery, errorType))
        return FALSE;
    if (!ReadEach(*m_queries[memberQuery], list.members, ReadMemberRow)) {
        errorType = csgen::kErrorSevere;
        return FALSE;
    }
    return TRUE;
}

BOOL COldStandard::rscradu(csgen::ServiceEnvironment& environment, csgen::RSCB& control, csgen::RSDB& data) {
    return AnswerMembers(environment, control, data, FALSE);
}

BOOL COldStandard::rscraduComposite(csgen::ServiceEnvironment& environment, csgen::RSCB& control,
                                    csgen::RSDB& data) {
    return AnswerMembers(environment, control, data, TRUE);
}

// Serves segments and composites alike: the flag selects the key field that names the owner and
// the tables that are read. An owner without members gets a count of zero and TRUE.
BOOL COldStandard::AnswerMembers(csgen::ServiceEnvironment& environment, csgen::RSCB& control,
                                 csgen::RSDB& data, BOOL composite) {
    const stdrec::RequestKey& key = KeyOf(control);
    m_owner = composite ? KeyText(key.element, sizeof key.element) : KeyText(key.segment, sizeof key.segment);
    data.recordCount = 0;
    int errorType = 0;
    StandardMemberList list;
    if (!ReadMembers(composite, list, errorType))
        return Fail(environment, errorType);
    // A reference to either the cached list or the local one, so cached rows are not copied.
    const StandardMemberList& answer =
        m_cache.Holds(m_dictionary) ? m_cache.Members(composite, m_owner) : list;
    std::int32_t count = 0;
    for (const StandardMemberRow& member : answer.members) {
        // Never past the caller's block: a member that has no room ends the answer as a record error.
        auto* record = RecordArea<stdrec::MemberUsageRecord>(data, std::size_t(count));
        if (record == nullptr) {
            // The members already written stay counted, although the request as a whole fails.
            data.recordCount = count;
            return Fail(environment, csgen::kErrorRecord);
        }
        std::memset(record, ' ', sizeof *record);
        std::memcpy(record->dictionary, key.dictionary, sizeof record->dictionary);
        Put(record->owner, m_owner);
        Put(record->element, member.element);
        record->position = member.position;
        record->requirement = member.requirement;
        // The host reads the notes in member order: the k-th note row belongs to the k-th member.
        const StandardNoteRow none;
        // With three members and two notes the third member gets the default note. The reference
        // may point to the local default, so it must not be kept beyond this pass.
        const StandardNoteRow& note =
            std::size_t(count) < answer.notes.size() ? answer.notes[std::size_t(count)] : none;
        record->relationCode = note.relation;
        std::copy(std::begin(note.positions), std::end(note.positions), record->relatedPositions);
        record->maximumUse = member.maximumUse;
        // The count is also the index of the next record and note, so it moves only once both have
        // been used.
        ++count;
    }
    data.recordCount = count;
    return TRUE;
}
