/*
 * Walks the stored nesting up and then down from an element about to be saved, with one recursive
 * method for each direction. The set of ancestors has to be complete before the downward walk
 * starts, because each nested name is tested against it. Both walks pass an Outcome up through the
 * recursion unchanged, so the first one other than Clear ends the check. CheckCircularReference
 * turns it into TRUE or FALSE and shows the message for LeadsBack itself, since only there is the
 * member row with its sequence number at hand.
 */
#include "dataformat/ADFCircularCheck.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/ObjectRegistry.h"
#include "dataformat/ADFStoredRows.h"
#include "dataformat/DataFormatKinds.h"
#include "editor/CtlText.h"
#include "objmgr/ActionQuery.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <set>
#include <string>

namespace {

constexpr const char* kSourceName = "Adfobj";
constexpr UINT kAdditionIsCircular = 16303;
constexpr UINT kPartOfCircle = 16304;
// Column of the parent's name in the where-used rows.
constexpr int kParentNameCell = 1;

using Names = std::set<std::string>;

// Keeps references to the object and the nesting, so both must outlive the walk.
class CCircularWalk {
public:
    // LeadsBack: the walk met the saved element or one of its ancestors; Reported: 16304 has been shown.
    enum class Outcome { Clear, LeadsBack, Reported, Failed };

    CCircularWalk(CEDIObject& object, const ADFNesting& nesting, std::string dictionary)
        : m_object(object), m_nesting(nesting), m_dictionary(std::move(dictionary)),
          m_label(GetObjectDisplayName(nesting.kind)) {}

    // Adds the elements that hold `name`, and theirs, to `names`; one met twice ends the walk with 16304.
    Outcome CollectAncestors(const std::string& name, Names& names) {
        std::unique_ptr<CActionQuery> query =
            QueryADFMemberUsage(m_nesting.parents, m_object.GetLogicalDB(), m_dictionary, name);
        if (!query || !query->CQuery::Execute(m_object.GetLogicalDB(), nullptr, FALSE))
            return Outcome::Failed;
        for (int r = 0; r < query->GetRowCount(); ++r) {
            // A name enters the set only once a holder of it is found, so a topmost ancestor stays
            // out. Adding that one as a member is still refused: the walk down from it meets the
            // saved element.
            names.insert(name);
            const std::string parent = query->GetCellText(r, kParentNameCell);
            // If S is held by P and P by S, the set is {S} when P is met and {S, P} when S comes
            // up again, which is reported. Without this test the recursion would not end.
            if (names.count(parent))
                return ReportPartOfCircle(parent);
            if (const Outcome outcome = CollectAncestors(parent, names); outcome != Outcome::Clear)
                return outcome;
        }
        return Outcome::Clear;
    }

    // Walks the stored nested members below `name`, collecting them in `below`.
    Outcome CheckDescendants(const std::string& name, const Names& ancestors, Names& below) {
        std::vector<std::string> nested;
        if (!ReadStoredRows(
                m_object.GetContext(), m_nesting.memberKind,
                {adf::kDictionaryField, adf::kOwnerNameField, adf::kMemberTypeField},
                {m_dictionary, name, m_nesting.nestedType}, {adf::kMemberNameField},
                [&](const CEDIObRow& row) { nested.push_back(CtlFieldText(&row, adf::kMemberNameField)); }))
            return Outcome::Failed;
        // The names were gathered first, so the read is over before the walk goes deeper.
        for (const std::string& member : nested) {
            // Added before the tests, so that an element listing itself directly is caught as
            // well.
            below.insert(name);
            // Tested before `below`, so that a path back to the saved element is reported for the
            // member row that opens it and not as 16304.
            if (ancestors.count(member))
                return Outcome::LeadsBack;
            if (below.count(member))
                return ReportPartOfCircle(member);
            if (const Outcome outcome = CheckDescendants(member, ancestors, below); outcome != Outcome::Clear)
                return outcome;
        }
        return Outcome::Clear;
    }

    void ReportAddition(const std::string& member, const std::string& sequence) {
        GetMessageLog().ReportMessage(kSourceName, __LINE__, kAdditionIsCircular, m_label, member, sequence);
    }

private:
    Outcome ReportPartOfCircle(const std::string& name) {
        GetMessageLog().ReportMessage(kSourceName, __LINE__, kPartOfCircle, m_label, name);
        return Outcome::Reported;
    }

    CEDIObject& m_object;
    const ADFNesting& m_nesting;
    std::string m_dictionary;
    std::string m_label;
};

} // namespace

// The ancestors start with the element's own name, so a row that lists the element itself is
// refused even when nothing holds it yet.
BOOL CheckCircularReference(CEDIObject& object, CEDIObRow* row, const ADFNesting& nesting) {
    using Outcome = CCircularWalk::Outcome;
    try {
        CCircularWalk walk(object, nesting, CtlFieldText(row, adf::kDictionaryField));
        const std::string name = CtlFieldText(row, nesting.nameField);
        Names ancestors{name};
        if (walk.CollectAncestors(name, ancestors) != Outcome::Clear)
            return FALSE;
        // The first level is the member rows being saved, as the editor holds them.
        const CEDIObject* members =
            row->GetChild(FALSE, nesting.membersRelation, -1, FALSE, nullptr, nullptr);
        for (int i = 0; members && i < members->GetRowCount(); ++i) {
            const CEDIObRow* memberRow = members->GetRow(i);
            // Rows that are gone or without data are passed over, and so are members of other
            // types, which cannot nest.
            if (memberRow->IsGone() || !memberRow->HasData() ||
                CtlFieldText(memberRow, adf::kMemberTypeField) != nesting.nestedType)
                continue;
            const std::string member = CtlFieldText(memberRow, adf::kMemberNameField);
            // A new set for each member: B and C may both contain D without D counting as met
            // twice.
            Names below;
            // CheckDescendants tests only the names below `member`, so the member itself is tested
            // here.
            const Outcome outcome = ancestors.count(member) ? Outcome::LeadsBack
                                                            : walk.CheckDescendants(member, ancestors, below);
            if (outcome == Outcome::LeadsBack)
                walk.ReportAddition(member, CtlFieldText(memberRow, adf::kSequenceField));
            if (outcome != Outcome::Clear)
                return FALSE;
        }
        return TRUE;
    } catch (...) {
        ReportCurrentException(kSourceName, __LINE__);
        return FALSE;
    }
}
