/*
 * Loads the standard rows for a list of segments in four dependent steps: segment members, segment
 * notes, components of the members, and the element rows of members and components. Each step runs
 * through one batched reader, which hands every row to a callback that files it under its owner's
 * ID. The IDs gathered by the member steps become the names of the later ones, so the order of the
 * reads is fixed. The first failure skips the remaining reads and empties the result.
 */
#include "compile/maploader/MapStandardRows.h"

#include "compile/maploader/MapRecordFill.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObSet.h"
#include "core/RowsByName.h"
#include "core/TypedValue.h"
#include "platform/odbc/Recordset.h"

#include <algorithm>
#include <functional>
#include <set>

namespace {

constexpr int kSegmentMembers = 5302, kSegmentNotes = 5305, kCompositeMembers = 5303, kElements = 303;
constexpr int kOwnerColumn = 1, kNoteTypeColumn = 3, kRequiredColumn = 4;

// A null column text becomes an empty string, so callers need no null check.
std::string Text(CEDIObSet& set, int column) {
    const std::string* text = set.GetColumnString(column, TRUE, TRUE);
    return text == nullptr ? std::string() : *text;
}

// The rows of the kind whose `equalColumns` hold the values and whose `nameColumn` holds one of the names,
// in the table's key order within each statement, until one is refused.
BOOL ReadByNames(CEDILogicalDB& system, int kind, const std::vector<int>& equalColumns,
                 const std::vector<const std::string*>& equalValues, const char* nameColumn,
                 const std::vector<std::string>& names, const std::function<bool(CEDIObSet&)>& row) {
    // With 1000 names per statement, 2500 names take three statements of 1000, 1000 and 500. An
    // empty name list sends none and counts as success.
    for (std::size_t first = 0; first < names.size(); first += kNamesPerStatement) {
        const std::size_t count = std::min(kNamesPerStatement, names.size() - first);
        // Parameters are bound by position: the values of the equal columns come first, then the
        // names, in the order in which the two filter calls add their markers. The vector holds
        // addresses, so the strings must stay alive and unchanged while the set is in use.
        std::vector<const void*> values(equalValues.begin(), equalValues.end());
        for (std::size_t i = first; i < first + count; ++i)
            values.push_back(&names[i]);
        CEDIObSet* set = system.GetSet(kind);
        BOOL ok = set != nullptr && set->SetFilter(equalColumns, {}, TRUE) &&
                  set->AddFilterText(std::string(nameColumn) + " IN (" + NameMarkers(count),
                                     std::vector<int>(count, tcText), FALSE) &&
                  set->SetParameterValues(values) &&
                  set->OpenOrRequery(CRecordset::forwardOnly, CRecordset::readOnly);
        // A row the callback refuses ends the loop before MoveNext and makes the whole read fail.
        while (ok && !set->IsEOF())
            ok = row(*set) && set->MoveNext();
        // Released on failure as well, once per statement.
        if (set != nullptr)
            system.ReleaseSet(set);
        if (!ok)
            return FALSE;
    }
    return TRUE;
}

// The requirement is assigned after ReadMemberRow so that this value is the one that stays.
bool ReadMapMemberRow(CEDIObSet& set, StandardMemberRow& member) {
    if (!ReadMemberRow(set, member))
        return false;
    // The host reads an empty requirement as a zero byte, as every flag taken from a column.
    member.requirement = maprec::Flag(Text(set, kRequiredColumn));
    return true;
}

} // namespace

BOOL MapStandardRows::Load(CEDILogicalDB& system, const std::string& dictionary,
                           const std::vector<std::string>& segments) {
    // Copied into a member first, because the reads below bind its address; m_noteType is a member
    // that is bound the same way.
    m_dictionary = dictionary;
    // The callbacks append to the lists, so rows of an earlier load would otherwise stay and be
    // doubled.
    m_rows.Clear();
    std::set<std::string> memberIds;
    BOOL ok = ReadByNames(system, kSegmentMembers, {0}, {&m_dictionary}, "SEGID", segments,
                          [this, &memberIds](CEDIObSet& set) {
                              StandardMemberRow member;
                              if (!ReadMapMemberRow(set, member))
                                  return false;
                              // Taken before the row is moved into its list. The set asks just
                              // once for an element that several segments share.
                              memberIds.insert(member.element);
                              m_rows.segments[Text(set, kOwnerColumn)].members.push_back(std::move(member));
                              return true;
                          }) &&
              ReadByNames(system, kSegmentNotes, {0, kNoteTypeColumn}, {&m_dictionary, &m_noteType}, "SEGID",
                          segments, [this](CEDIObSet& set) {
                              StandardNoteRow note;
                              if (!ReadNoteRow(set, note))
                                  return false;
                              m_rows.segments[Text(set, kOwnerColumn)].notes.push_back(note);
                              return true;
                          });
    // Which members are composites is only known from their element rows: the components are read for
    // every member, so that the element rows of members and components come in one statement.
    const std::vector<std::string> members(memberIds.begin(), memberIds.end());
    // Starts with the members and gains the components below, so one pass over the elements covers
    // both.
    std::set<std::string> elementIds = memberIds;
    ok = ok &&
         ReadByNames(system, kCompositeMembers, {0}, {&m_dictionary}, "COMPID", members,
                     [this, &elementIds](CEDIObSet& set) {
                         StandardMemberRow component;
                         if (!ReadMapMemberRow(set, component))
                             return false;
                         elementIds.insert(component.element);
                         // A member that is no composite has no component rows and so gets no
                         // entry here.
                         m_rows.composites[Text(set, kOwnerColumn)].members.push_back(std::move(component));
                         return true;
                     });
    ok = ok &&
         ReadByNames(system, kElements, {0}, {&m_dictionary}, "DEID",
                     std::vector<std::string>(elementIds.begin(), elementIds.end()), [this](CEDIObSet& set) {
                         StandardElementRow element;
                         if (!ReadElementRow(set, element))
                             return false;
                         // The key is copied before the row is moved. A second row with the same
                         // ID would replace the first.
                         const std::string id = element.id;
                         m_rows.elements[id] = std::move(element);
                         return true;
                     });
    if (!ok)
        m_rows.Clear();
    return ok;
}
