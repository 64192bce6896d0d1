#include "compile/standard/StandardRowCache.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObSet.h"
#include "core/TypedValueRep.h"
#include "platform/odbc/Recordset.h"

#include <functional>

namespace {

// Column positions: members (EDISTDSGD, EDISTDDED), notes (EDISTDSGN, EDISTDCDN), elements (EDISTDDEH).
constexpr int kOwner = 1;
constexpr int kMemberPosition = 2, kMemberElement = 3, kMemberRequired = 4, kMemberMaxUse = 5;
constexpr int kNoteType = 3, kNoteRelation = 5, kNoteFirstPosition = 6;
constexpr int kDeId = 1, kDeDataType = 2, kDeMinimum = 3, kDeMaximum = 4, kDeCodeList = 5, kDeDescription = 6;

std::string Text(CEDIObSet& set, int column) {
    const std::string* text = set.GetColumnString(column, TRUE, TRUE);
    return text == nullptr ? std::string() : *text;
}

long Number(CEDIObSet& set, int column) {
    const void* value = set.GetColumnValue(column);
    return value == nullptr ? 0 : tv::Long(value);
}

char First(const std::string& text) {
    return text.empty() ? ' ' : text[0];
}

// Runs one statement over the table of the object type, filtered by the columns, and hands every row on.
BOOL ReadAll(CEDILogicalDB& system, int objectType, const std::vector<int>& filter,
             const std::vector<const void*>& parameters, const std::function<void(CEDIObSet&)>& row) {
    CEDIObSet* set = system.GetSet(objectType);
    BOOL ok = set != nullptr && set->SetFilter(filter, {}, TRUE) && set->SetParameterValues(parameters) &&
              set->OpenOrRequery(CRecordset::forwardOnly, CRecordset::readOnly);
    while (ok && !set->IsEOF()) {
        row(*set);
        ok = set->MoveNext();
    }
    system.ReleaseSet(set);
    return ok;
}

} // namespace

StandardMemberRow ReadMemberRow(CEDIObSet& set) {
    StandardMemberRow row;
    row.element = Text(set, kMemberElement);
    row.position = std::int16_t(Number(set, kMemberPosition));
    row.requirement = First(Text(set, kMemberRequired));
    row.maximumUse = std::int16_t(Number(set, kMemberMaxUse));
    return row;
}

StandardNoteRow ReadNoteRow(CEDIObSet& set) {
    StandardNoteRow note;
    note.relation = First(Text(set, kNoteRelation));
    for (int i = 0; i < 5; ++i)
        note.positions[i] = std::int16_t(Number(set, kNoteFirstPosition + i));
    return note;
}

StandardElementRow ReadElementRow(CEDIObSet& set) {
    StandardElementRow row;
    row.id = Text(set, kDeId);
    row.description = Text(set, kDeDescription);
    row.dataType = Text(set, kDeDataType);
    row.minimum = std::int16_t(Number(set, kDeMinimum));
    row.maximum = std::int16_t(Number(set, kDeMaximum));
    row.codeList = Text(set, kDeCodeList);
    return row;
}

BOOL CStandardRowCache::Load(CEDILogicalDB& system, const std::string& dictionary) {
    m_loaded = false;
    m_dictionary = dictionary;
    m_rows.Clear();
    m_loaded = ReadMembers(system, 5302, m_rows.segments) && ReadNotes(system, 5305, m_rows.segments) &&
               ReadMembers(system, 5303, m_rows.composites) && ReadNotes(system, 5306, m_rows.composites) &&
               ReadElements(system);
    if (!m_loaded)
        m_rows.Clear();
    return m_loaded;
}

BOOL CStandardRowCache::ReadMembers(CEDILogicalDB& system, int objectType, Lists& lists) {
    // The key order (owner, position) keeps each list in position order.
    return ReadAll(system, objectType, {0}, {&m_dictionary}, [&lists](CEDIObSet& set) {
        lists[Text(set, kOwner)].members.push_back(ReadMemberRow(set));
    });
}

BOOL CStandardRowCache::ReadNotes(CEDILogicalDB& system, int objectType, Lists& lists) {
    return ReadAll(system, objectType, {0, kNoteType}, {&m_dictionary, &m_noteType},
                   [&lists](CEDIObSet& set) { lists[Text(set, kOwner)].notes.push_back(ReadNoteRow(set)); });
}

BOOL CStandardRowCache::ReadElements(CEDILogicalDB& system) {
    return ReadAll(system, 303, {0}, {&m_dictionary}, [this](CEDIObSet& set) {
        StandardElementRow row = ReadElementRow(set);
        const std::string id = row.id;
        m_rows.elements[id] = std::move(row);
    });
}

const StandardMemberList& StandardRowLists::Members(bool composite, const std::string& owner) const {
    static const StandardMemberList kNone;
    const Lists& lists = composite ? composites : segments;
    const auto found = lists.find(owner);
    return found == lists.end() ? kNone : found->second;
}

const StandardElementRow* StandardRowLists::Element(const std::string& id) const {
    const auto found = elements.find(id);
    return found == elements.end() ? nullptr : &found->second;
}

void StandardRowLists::Clear() {
    segments.clear();
    composites.clear();
    elements.clear();
}
