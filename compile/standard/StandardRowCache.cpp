/*
 * Reads a standard's members, notes and elements in bulk, one statement per table, and keeps them
 * in maps keyed by owner or element id. Load fills the maps through ReadAll, which hands each row
 * to a callback, and Members and Element then answer from memory. The row readers are shared with
 * COldStandard, which calls them on its own queries when the cache does not hold a dictionary. A
 * load either completes or leaves the maps empty.
 */
#include "compile/standard/StandardRowCache.h"

#include "compile/generator/HostNumber.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObSet.h"
#include "core/TypedValueRep.h"
#include "platform/odbc/Recordset.h"

#include <functional>

namespace {

// Column positions: members (EDISTDSGD, EDISTDDED), notes (EDISTDSGN, EDISTDCDN), elements (EDISTDDEH).
constexpr int kOwner = 1;
// Notes keep their position in column 2 as well, which is why PutNumber can use kMemberPosition
// for both.
constexpr int kMemberPosition = 2, kMemberElement = 3, kMemberRequired = 4, kMemberMaxUse = 5;
// The five related positions fill columns 6 to 10.
constexpr int kNoteType = 3, kNoteRelation = 5, kNoteFirstPosition = 6;
// The element id shares column 1 with kOwner, so PutNumber's message names the element without a
// case of its own.
constexpr int kDeId = 1, kDeDataType = 2, kDeMinimum = 3, kDeMaximum = 4, kDeCodeList = 5, kDeDescription = 6;

std::string Text(CEDIObSet& set, int column) {
    const std::string* text = set.GetColumnString(column, TRUE, TRUE);
    return text == nullptr ? std::string() : *text;
}

// A column without a value counts as 0.
long Number(CEDIObSet& set, int column) {
    const void* value = set.GetColumnValue(column);
    return value == nullptr ? 0 : tv::Long(value);
}

// The column's number into the host field; false after a message naming the row (its kind, dictionary, owner
// and, for a member or note, position) and the column when the field cannot hold it.
template <class Field> bool PutNumber(Field& field, CEDIObSet& set, int column, bool positioned) {
    return csgen::PutHostNumber(field, Number(set, column), [&] {
        std::string key = Text(set, 0) + " " + Text(set, kOwner);
        // In the element table column 2 is the data type, so only members and notes may add a
        // position to the key.
        if (positioned)
            key += " " + std::to_string(Number(set, kMemberPosition));
        return csgen::StoredNumberPlace(set.GetObjectType(), column, std::move(key));
    });
}

// An empty text gives a blank, matching the blank padding of the records.
char First(const std::string& text) {
    return text.empty() ? ' ' : text[0];
}

// Runs one statement over the table of the object type, filtered by the columns, and hands every row on
// until one is refused.
BOOL ReadAll(CEDILogicalDB& system, int objectType, const std::vector<int>& filter,
             const std::vector<const void*>& parameters, const std::function<bool(CEDIObSet&)>& row) {
    CEDIObSet* set = system.GetSet(objectType);
    // Parameters must be in the order of the filter columns. A table without matching rows still
    // counts as success.
    BOOL ok = set != nullptr && set->SetFilter(filter, {}, TRUE) && set->SetParameterValues(parameters) &&
              set->OpenOrRequery(CRecordset::forwardOnly, CRecordset::readOnly);
    while (ok && !set->IsEOF())
        ok = row(*set) && set->MoveNext();
    system.ReleaseSet(set);
    return ok;
}

} // namespace

// FALSE means that a number did not fit. The row may then be partly filled and should be dropped.
bool ReadMemberRow(CEDIObSet& set, StandardMemberRow& row) {
    row.element = Text(set, kMemberElement);
    row.requirement = First(Text(set, kMemberRequired));
    return PutNumber(row.position, set, kMemberPosition, true) &&
           PutNumber(row.maximumUse, set, kMemberMaxUse, true);
}

bool ReadNoteRow(CEDIObSet& set, StandardNoteRow& note) {
    note.relation = First(Text(set, kNoteRelation));
    for (int i = 0; i < 5; ++i)
        if (!PutNumber(note.positions[i], set, kNoteFirstPosition + i, true))
            return false;
    return true;
}

bool ReadElementRow(CEDIObSet& set, StandardElementRow& row) {
    row.id = Text(set, kDeId);
    row.description = Text(set, kDeDescription);
    row.dataType = Text(set, kDeDataType);
    row.codeList = Text(set, kDeCodeList);
    return PutNumber(row.minimum, set, kDeMinimum, false) && PutNumber(row.maximum, set, kDeMaximum, false);
}

BOOL CStandardRowCache::Load(CEDILogicalDB& system, const std::string& dictionary) {
    // Reset first, so that an exception during the reads cannot leave half-read rows marked as
    // loaded.
    m_loaded = false;
    // Set before the reads, which pass its address as their query parameter.
    m_dictionary = dictionary;
    m_rows.Clear();
    m_loaded = ReadMembers(system, 5302, m_rows.segments) && ReadNotes(system, 5305, m_rows.segments) &&
               ReadMembers(system, 5303, m_rows.composites) && ReadNotes(system, 5306, m_rows.composites) &&
               ReadElements(system);
    // Rows from the tables that did succeed are dropped too, as a partial set would make existing
    // elements look missing.
    if (!m_loaded)
        m_rows.Clear();
    return m_loaded;
}

BOOL CStandardRowCache::ReadMembers(CEDILogicalDB& system, int objectType, Lists& lists) {
    // The key order (owner, position) keeps each list in position order.
    return ReadAll(system, objectType, {0}, {&m_dictionary}, [&lists](CEDIObSet& set) {
        StandardMemberRow row;
        if (!ReadMemberRow(set, row))
            return false;
        // Indexing creates the owner's list at its first row.
        lists[Text(set, kOwner)].members.push_back(std::move(row));
        return true;
    });
}

BOOL CStandardRowCache::ReadNotes(CEDILogicalDB& system, int objectType, Lists& lists) {
    return ReadAll(system, objectType, {0, kNoteType}, {&m_dictionary, &m_noteType},
                   [&lists](CEDIObSet& set) {
                       StandardNoteRow note;
                       if (!ReadNoteRow(set, note))
                           return false;
                       // An owner met only here gets notes but no members, and so yields no member
                       // records.
                       lists[Text(set, kOwner)].notes.push_back(note);
                       return true;
                   });
}

BOOL CStandardRowCache::ReadElements(CEDILogicalDB& system) {
    return ReadAll(system, 303, {0}, {&m_dictionary}, [this](CEDIObSet& set) {
        StandardElementRow row;
        if (!ReadElementRow(set, row))
            return false;
        const std::string id = row.id;
        // A repeated id replaces the earlier row, so the last one read is the one found.
        m_rows.elements[id] = std::move(row);
        return true;
    });
}

const StandardMemberList& StandardRowLists::Members(bool composite, const std::string& owner) const {
    // Static, so the reference returned for an unknown owner stays valid after the call.
    static const StandardMemberList kNone;
    const Lists& lists = composite ? composites : segments;
    const auto found = lists.find(owner);
    return found == lists.end() ? kNone : found->second;
}

// Null for an unknown id. The pointer refers to the stored row, so it must not be used after
// Clear.
const StandardElementRow* StandardRowLists::Element(const std::string& id) const {
    const auto found = elements.find(id);
    return found == elements.end() ? nullptr : &found->second;
}

// Ends the life of all rows handed out by reference or pointer, so callers must be finished with
// them before the next load.
void StandardRowLists::Clear() {
    segments.clear();
    composites.clear();
    elements.clear();
}
