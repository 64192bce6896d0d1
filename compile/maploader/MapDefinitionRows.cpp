/*
 * Loads the stored definition of one map into memory and then answers lookups from it without
 * going back to the database. Read takes the header first, then the control, segment and element
 * rows; each of these steps hands ReadAll a table kind, a column list and a function that turns
 * the current row into a stored one. Segment and element rows are grouped under composite keys,
 * which Segments and Elements use to find them. Numbers bound for 16-bit host fields are checked
 * while loading, and one that does not fit ends the whole read.
 */
#include "compile/maploader/MapDefinitionRows.h"

#include "compile/generator/HostNumber.h"
#include "compile/maploader/MapHostRecords.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObSet.h"
#include "core/TypedValueRep.h"
#include "platform/odbc/Recordset.h"

#include <functional>
#include <tuple>
#include <vector>

namespace {

// These kinds choose the record set in ReadAll and also name the table in messages about a number
// that does not fit.
constexpr int kHeaderKind = 500, kApplControlKind = 5501, kSegmentKind = 5502, kElementKind = 5503;

namespace head {
constexpr int kDescription = 4, kStandard = 5, kTransaction = 6, kDictionary = 7, kDataFormat = 8,
              kMapType = 9, kCompileRequired = 10, kFullCheck = 11;
}
namespace appl {
// Column numbers within the row of each kind. Column 0 is missing from these lists because ReadAll
// filters on it with the map name.
constexpr int kPath = 3, kField = 4, kLength = 5;
}
namespace seg {
constexpr int kTable = 1, kPosition = 2, kOccurrence = 3, kParentTable = 4, kParentPosition = 5,
              kParentOccurrence = 6, kQualifyingOccurrence = 8, kQualifyingPosition = 9,
              kQualifyingSubPosition = 11, kPath = 12, kQualifier = 13, kNode = 14, kParentNode = 15,
              kHl03 = 16, kParentHl03 = 17, kHlFieldHl03 = 18, kHlFieldParentHl03 = 19;
}
namespace ele {
// Accumulator columns are counted up from kFirstAccumulator, so they must end before kSnippet: 22
// to 29 leaves room for eight, and a ninth would read column 30.
constexpr int kTable = 1, kPosition = 2, kOccurrence = 3, kElementPosition = 4, kSubPosition = 6, kPath = 8,
              kField = 9, kQualifyingPosition = 10, kQualifyingSubPosition = 12, kQualifier = 15,
              kTranslationTable = 16, kUserExit = 17, kCodeList = 18, kDateEdit = 19, kSubstringPosition = 20,
              kSubstringLength = 21, kFirstAccumulator = 22, kSnippet = 30;
}

// ReadSegments may only use columns listed here, since no others are selected; a column added
// there has to be added here as well.
const std::vector<int> kSegmentColumns{seg::kTable,
                                       seg::kPosition,
                                       seg::kOccurrence,
                                       seg::kParentTable,
                                       seg::kParentPosition,
                                       seg::kParentOccurrence,
                                       seg::kQualifyingOccurrence,
                                       seg::kQualifyingPosition,
                                       seg::kQualifyingSubPosition,
                                       seg::kPath,
                                       seg::kQualifier,
                                       seg::kNode,
                                       seg::kParentNode,
                                       seg::kHl03,
                                       seg::kParentHl03,
                                       seg::kHlFieldHl03,
                                       seg::kHlFieldParentHl03};

// The accumulator columns follow the first one, as many as a row holds.
std::vector<int> ElementColumns() {
    std::vector<int> columns{ele::kTable,
                             ele::kPosition,
                             ele::kOccurrence,
                             ele::kElementPosition,
                             ele::kSubPosition,
                             ele::kPath,
                             ele::kField,
                             ele::kQualifyingPosition,
                             ele::kQualifyingSubPosition,
                             ele::kQualifier,
                             ele::kTranslationTable,
                             ele::kUserExit,
                             ele::kCodeList,
                             ele::kDateEdit,
                             ele::kSubstringPosition,
                             ele::kSubstringLength,
                             ele::kSnippet};
    // The count comes from the row type, the same one that bounds the loop in ReadElements, so the
    // selected and the read accumulator columns stay in step.
    for (std::size_t i = 0; i < std::tuple_size_v<decltype(MapElementRow::accumulators)>; ++i)
        columns.push_back(ele::kFirstAccumulator + int(i));
    return columns;
}
const std::vector<int> kElementColumns = ElementColumns();

// A column without a value becomes an empty string, so callers cannot tell the two apart. The text
// is copied and therefore outlives the move to the next row.
std::string Text(CEDIObSet& set, int column) {
    const std::string* text = set.GetColumnString(column, TRUE, TRUE);
    return text == nullptr ? std::string() : *text;
}

// `empty` stands in for a column without a value. Callers pass something other than 0 where 0
// could be a real value.
long Number(CEDIObSet& set, int column, long empty = 0) {
    const void* value = set.GetColumnValue(column);
    return value == nullptr ? empty : tv::Long(value);
}

// One statement over the kind's table for the map's rows, in the table's key order, bringing only the
// `columns` given (every column when none is): of a large map's segment and element rows, the comments and
// the columns the host records have no room for would be fetched and converted for every row. Stops at a row
// that is refused.
BOOL ReadAll(CEDILogicalDB& system, int kind, const std::string& map, const std::vector<int>& columns,
             const std::function<bool(CEDIObSet&)>& row) {
    CEDIObSet* set = system.GetSet(kind);
    // The chain stops at the first step that fails. Columns, filter and parameter value have to be
    // in place before the set is opened, because they shape the statement.
    BOOL ok = set != nullptr && set->SetSelectColumns(columns) && set->SetFilter({0}, {}, TRUE) &&
              set->SetParameterValues({&map}) &&
              set->OpenOrRequery(CRecordset::forwardOnly, CRecordset::readOnly);
    // The callback returns true to go on, also for a row it chose not to keep; false makes the
    // whole read fail. A map without rows of this kind never enters the loop and counts as
    // success.
    while (ok && !set->IsEOF())
        ok = row(*set) && set->MoveNext();
    // Reached after success and failure alike, so a set that was obtained is given back in both
    // cases.
    if (set != nullptr)
        system.ReleaseSet(set);
    return ok;
}

// The column's number (`empty` when it has none) into a 16-bit host field; false after a message naming the
// row of the kind by the key when the field cannot hold it.
bool PutNumber(std::int16_t& field, CEDIObSet& set, int kind, int column, const std::string& key,
               long empty = 0) {
    return csgen::PutHostNumber(field, Number(set, column, empty),
                                [&] { return csgen::StoredNumberPlace(kind, column, key); });
}

} // namespace

// Returns 0 when the map is loaded, 1 when it has no header row and 3 when a read failed or a
// number did not fit. The rows are to be used only after 0: a failure can leave some of them
// loaded, and m_header is replaced only when a header row is found.
int MapDefinitionRows::Read(CEDILogicalDB& system, const std::string& map) {
    m_map = map;
    // Clearing first lets one object be used for several maps without mixing their rows.
    m_applControls.clear();
    m_segments.clear();
    m_mappedOccurrences.clear();
    m_elements.clear();
    bool found = false;
    if (!ReadHeader(system, found))
        return 3;
    // Asked only after ReadHeader succeeded, so a failed read is not mistaken for a map that does
    // not exist. The other three tables are not queried for a missing map.
    if (!found)
        return 1;
    return ReadApplControls(system) && ReadSegments(system) && ReadElements(system) ? 0 : 3;
}

// The return value tells whether the read worked and `found` whether there was a row; TRUE with
// `found` still false is the unknown map.
BOOL MapDefinitionRows::ReadHeader(CEDILogicalDB& system, bool& found) {
    return ReadAll(system, kHeaderKind, m_map, {}, [this, &found](CEDIObSet& set) {
        // Further rows are passed over with true, because false would turn the read into a
        // failure.
        if (found)
            return true;
        found = true;
        // The values are assigned by place, so their order must match the order of the header's
        // members.
        m_header = {Text(set, head::kDescription),     Text(set, head::kStandard),
                    Text(set, head::kTransaction),     Text(set, head::kDictionary),
                    Text(set, head::kDataFormat),      Text(set, head::kMapType),
                    Text(set, head::kCompileRequired), Text(set, head::kFullCheck)};
        return true;
    });
}

BOOL MapDefinitionRows::ReadApplControls(CEDILogicalDB& system) {
    // Only the first entries fit the header record; the rows after them are not kept.
    return ReadAll(system, kApplControlKind, m_map, {}, [this](CEDIObSet& set) {
        // Returns true although the row is dropped, since a map with too many entries is still to
        // load. The length of a dropped row is not checked either.
        if (m_applControls.size() >= std::size_t(maprec::kApplControlEntries))
            return true;
        MapApplControlRow row{Text(set, appl::kPath), Text(set, appl::kField)};
        // A length of 40000 exceeds the 16-bit maximum of 32767, so the row is refused and Read
        // returns 3. The path is added to the map name so that the message can point to the row.
        if (!PutNumber(row.length, set, kApplControlKind, appl::kLength, m_map + " " + row.path))
            return false;
        m_applControls.push_back(std::move(row));
        return true;
    });
}

BOOL MapDefinitionRows::ReadSegments(CEDILogicalDB& system) {
    return ReadAll(system, kSegmentKind, m_map, kSegmentColumns, [this](CEDIObSet& set) {
        MapSegmentRow row;
        row.occurrence = Number(set, seg::kOccurrence);
        row.qualifyingPosition = Number(set, seg::kQualifyingPosition);
        row.qualifyingSubPosition = Number(set, seg::kQualifyingSubPosition);
        row.path = Text(set, seg::kPath);
        const long table = Number(set, seg::kTable), position = Number(set, seg::kPosition);
        // Serves only to name the row in a message: table 2, position 30, occurrence 1 of map M
        // gives "M 2 30 1".
        const std::string key = m_map + " " + std::to_string(table) + " " + std::to_string(position) + " " +
                                std::to_string(row.occurrence);
        // An HL node number is written in five characters, yet the host reads it back into 16 bits.
        if (!PutNumber(row.qualifyingOccurrence, set, kSegmentKind, seg::kQualifyingOccurrence, key) ||
            !PutNumber(row.node, set, kSegmentKind, seg::kNode, key, -1) ||
            !PutNumber(row.parentNode, set, kSegmentKind, seg::kParentNode, key, -1))
            return false;
        row.qualifier = Text(set, seg::kQualifier);
        row.hl03 = Text(set, seg::kHl03);
        row.parentHl03 = Text(set, seg::kParentHl03);
        row.hlFieldHl03 = Text(set, seg::kHlFieldHl03);
        row.hlFieldParentHl03 = Text(set, seg::kHlFieldParentHl03);
        // The segment's own occurrence is not part of the key, so all occurrences of a segment
        // under the same parent occurrence share one list, in the order they were read. The same
        // segment under another parent occurrence gets a list of its own.
        m_segments[{table, position, Number(set, seg::kParentTable), Number(set, seg::kParentPosition),
                    Number(set, seg::kParentOccurrence)}]
            .push_back(std::move(row));
        return true;
    });
}

BOOL MapDefinitionRows::ReadElements(CEDILogicalDB& system) {
    return ReadAll(system, kElementKind, m_map, kElementColumns, [this](CEDIObSet& set) {
        MapElementRow row;
        row.path = Text(set, ele::kPath);
        row.field = Text(set, ele::kField);
        row.qualifyingPosition = Number(set, ele::kQualifyingPosition);
        row.qualifyingSubPosition = Number(set, ele::kQualifyingSubPosition);
        row.qualifier = Text(set, ele::kQualifier);
        row.translationTable = Text(set, ele::kTranslationTable);
        row.userExit = Text(set, ele::kUserExit);
        row.codeList = Text(set, ele::kCodeList);
        // Relies on ElementColumns having selected the same run of columns.
        for (std::size_t i = 0; i < row.accumulators.size(); ++i)
            row.accumulators[i] = Text(set, ele::kFirstAccumulator + int(i));
        row.snippet = Text(set, ele::kSnippet);
        const long table = Number(set, ele::kTable), position = Number(set, ele::kPosition),
                   occurrence = Number(set, ele::kOccurrence);
        // The path is included because several elements can share one table, position and
        // occurrence, and the message has to single out one of them.
        const std::string key = m_map + " " + std::to_string(table) + " " + std::to_string(position) + " " +
                                std::to_string(occurrence) + " " + row.path;
        if (!PutNumber(row.dateEdit, set, kElementKind, ele::kDateEdit, key) ||
            !PutNumber(row.substringPosition, set, kElementKind, ele::kSubstringPosition, key) ||
            !PutNumber(row.substringLength, set, kElementKind, ele::kSubstringLength, key))
            return false;
        // Keeps the segment occurrence without the element position, which lets HasElements answer
        // with one lookup. Being a set, it holds an occurrence once however many of its elements
        // are mapped, and it is filled only by rows whose numbers fit.
        m_mappedOccurrences.insert({table, position, occurrence});
        // Within one element position and sub-position the key order is order the host reads them in.
        m_elements[{table, position, occurrence, Number(set, ele::kElementPosition),
                    Number(set, ele::kSubPosition)}]
            .push_back(std::move(row));
        return true;
    });
}

// The reference points into this object, or to a shared empty list when nothing matches, so it can
// be looped over without a test. A later Read clears the lists, so it must not be kept across one.
const std::vector<MapSegmentRow>& MapDefinitionRows::Segments(long table, long position, long parentTable,
                                                              long parentPosition,
                                                              long parentOccurrence) const {
    static const std::vector<MapSegmentRow> kNone;
    // All five parts are plain numbers, so the compiler would not notice two of them swapped; the
    // order must be the one ReadSegments stores under.
    const auto found = m_segments.find({table, position, parentTable, parentPosition, parentOccurrence});
    return found == m_segments.end() ? kNone : found->second;
}

// Tells whether a segment occurrence has mapped elements at any position, which Elements cannot
// answer without knowing the element position and sub-position.
bool MapDefinitionRows::HasElements(long table, long position, long occurrence) const {
    return m_mappedOccurrences.count({table, position, occurrence}) > 0;
}

// An element stored without a sub-position is found under 0, because Number turns the missing
// value into 0 when the key is built. Several rows can share one key, and they come back in
// reading order. The reference has the same lifetime as the one from Segments.
const std::vector<MapElementRow>& MapDefinitionRows::Elements(long table, long position, long occurrence,
                                                              long elementPosition, long subPosition) const {
    static const std::vector<MapElementRow> kNone;
    const auto found = m_elements.find({table, position, occurrence, elementPosition, subPosition});
    return found == m_elements.end() ? kNone : found->second;
}
