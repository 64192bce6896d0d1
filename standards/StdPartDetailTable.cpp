/*
 * Joins each member row of a segment or composite with a row that describes its data element, so
 * that one grid line shows both. Load pairs the members with view rows, while InsertRow starts
 * with an empty description. When an element id is typed, LookupDataElement replaces the
 * describing row with the element's header or clears the cell. FindRepeatedPosition checks the
 * rows as they stand in the grid, leaving out removed ones.
 */
#include "standards/StdPartDetailTable.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/CtlText.h"
#include "editor/JoinDataItem.h"
#include "editor/JoinSection.h"
#include "services/MessageLog.h"
#include "standards/StandardsKinds.h"
#include "standards/StdPartFields.h"

#include <cstdlib>
#include <map>
#include <set>

IMPLEMENT_DYNAMIC(CStdPartDetailRow, CEDIJoinRow)
IMPLEMENT_DYNCREATE(CStdSGDetailRow, CStdPartDetailRow)
IMPLEMENT_DYNCREATE(CStdDEDetailRow, CStdPartDetailRow)
IMPLEMENT_DYNAMIC(CStdPartDetailTable, CStdMemberJoinTable)
IMPLEMENT_DYNCREATE(CStdSGDetailTable, CStdPartDetailTable)
IMPLEMENT_DYNCREATE(CStdDEDetailTable, CStdPartDetailTable)

namespace {
constexpr const char* kModule = "stdpartdetail";
constexpr int kMemberSection = 0;
constexpr int kDescribingSection = 1;
constexpr UINT kElementLabel = 9549;
constexpr UINT kCompositeRefused = 15213;
constexpr const char* kCompositeType = "CD";
} // namespace

CStdPartDetailRow::CStdPartDetailRow(int itemCount)
    : CEDIJoinRow(2, itemCount, RUNTIME_CLASS(CEDIJoinSection), RUNTIME_CLASS(CEDIJoinDataItem)) {}

// Items and fields run in step: a segment's items 0 to 3 show fields 2 to 5, a composite's items 0
// to 2 show fields 2 to 4. A new item before the description therefore needs the next field
// number.
void CStdPartDetailRow::BindMember(CEDIObRow* member, BOOL editable) {
    AttachSectionRow(kMemberSection, member, TRUE, editable, TRUE);
    // Pos, Data Element, Req Des and (segments) Max Use are the member's fields 2 onward.
    for (int item = 0; item < GetDescriptionItem(); ++item)
        BindItem(item, kMemberSection, stdpart::kMemberPositionField + item, item == kPositionItem);
}

// The field differs by source: a view row holds the description in field 9, an element header in
// field 6. The caller must pass the one that fits the row.
void CStdPartDetailRow::BindDescription(CEDIObRow* describing, int field) {
    AttachSectionRow(kDescribingSection, describing, FALSE, FALSE, FALSE);
    BindItem(GetDescriptionItem(), kDescribingSection, field, FALSE);
    SetItemReadOnly(GetDescriptionItem(), TRUE);
}

CStdPartDetailTable::CStdPartDetailTable(const CRuntimeClass* rowClass, BOOL simpleMembersOnly)
    : CStdMemberJoinTable(kModule, stdkind::kCompositeElement, stdpart::kMemberElementField),
      m_pRowClass(rowClass), m_bSimpleMembersOnly(simpleMembersOnly) {}

// Answers nullptr for a row of another class, so callers that cannot rule this out test the
// result.
CStdPartDetailRow* CStdPartDetailTable::GetPartRow(int i) const {
    return dynamic_cast<CStdPartDetailRow*>(CJoinTable::GetRowAt(i));
}

CEDIObRow* CStdPartDetailTable::GetMemberAt(int i) const {
    const CStdPartDetailRow* row = GetPartRow(i);
    return row != nullptr ? row->GetMember() : nullptr;
}

BOOL CStdPartDetailTable::Load(CEDIObRow* root, CEDIObject* members, const std::vector<CEDIObRow*>& memberRows,
                               std::vector<CEDIObRow*> viewRows, BOOL editable) {
    StartLoad(root, members, std::move(viewRows));
    // A position appears once in a segment or composite: it pairs a member with its view row whatever
    // order either list came in.
    std::map<std::string, CEDIObRow*> viewByPosition;
    // If two view rows share a position, emplace keeps the first.
    for (CEDIObRow* view : GetViewRows())
        viewByPosition.emplace(CtlFieldText(view, stdpart::kMemberPositionField), view);
    for (CEDIObRow* member : memberRows) {
        if (!AddRow(m_pRowClass))
            return FALSE;
        CStdPartDetailRow* row = GetPartRow(GetLastIndex());
        row->BindMember(member, editable);
        const auto view = viewByPosition.find(CtlFieldText(member, stdpart::kMemberPositionField));
        // The position alone is not enough: if the member at position 20 names another element
        // than the view row there, the description stays empty instead of showing the wrong
        // element's text.
        const BOOL paired = view != viewByPosition.end() &&
                            CtlFieldText(view->second, stdpart::kViewElementField) ==
                                CtlFieldText(member, stdpart::kMemberElementField);
        row->BindDescription(paired ? view->second : nullptr, stdpart::kViewDescriptionField);
    }
    return TRUE;
}

// The new row is editable whatever the page's state, and its description stays empty until an
// element id is looked up.
int CStdPartDetailTable::InsertRow(const std::string& dictionary) {
    CEDIObRow* member = AppendNewMember(m_pRowClass);
    if (member == nullptr)
        return -1;
    CStdPartDetailRow* row = GetPartRow(GetLastIndex());
    row->BindMember(member, TRUE);
    row->BindDescription(nullptr, stdpart::kViewDescriptionField);
    // The member belongs to the dictionary the editor works in.
    member->SetValue(stdpart::kDictionaryField, tcText, &dictionary, TRUE, TRUE);
    return GetLastIndex();
}

BOOL CStdPartDetailTable::OnCellChanged(int row, int item) {
    if (item == CStdPartDetailRow::kElementItem)
        LookupDataElement(row);
    return TRUE;
}

// An empty id is accepted without a read. Otherwise the header is read through the member's
// relation, and its presence and type decide whether the id stays.
BOOL CStdPartDetailTable::LookupDataElement(int index) {
    CStdPartDetailRow* row = GetPartRow(index);
    CEDIObRow* member = row != nullptr ? row->GetMember() : nullptr;
    if (member == nullptr)
        return FALSE;
    const std::string id = TypedId(member);
    if (id.empty())
        return TRUE;
    CEDIObRow* header = nullptr;
    // A failed read ends here with the typed id left in place; only an id found missing or refused
    // is emptied.
    if (!ReadPartHeader(member, stdpart::kMemberHeaderRelation, -1, id, header))
        return FALSE;
    // Tested before the header is bound, so a refused composite never shows its description.
    // Segments skip this test and may hold composites.
    if (header != nullptr && m_bSimpleMembersOnly &&
        CtlFieldText(header, stdpart::kDataTypeField) == kCompositeType) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kCompositeRefused, id);
        const std::string empty;
        member->SetValue(stdpart::kMemberElementField, tcText, &empty, FALSE, TRUE);
        row->BindDescription(nullptr, stdpart::kElementDescriptionField);
        return FALSE;
    }
    // With no header this clears the description, so no text of an earlier element remains beside
    // the refused id.
    row->BindDescription(header, stdpart::kElementDescriptionField);
    // Stores the id in the form that was looked up, which can differ from what was typed.
    if (header != nullptr)
        return member->SetValue(stdpart::kMemberElementField, tcText, &id, TRUE, TRUE);
    RefuseMissingPart(member, kElementLabel, id);
    return FALSE;
}

// For positions 10, 30, 20, 30, 10 the answer is 30, since the fourth row is the first to meet a
// position already taken.
int CStdPartDetailTable::FindRepeatedPosition() const {
    std::set<int> seen;
    for (int i = 0; i < GetSize(); ++i) {
        const CStdPartDetailRow* row = GetPartRow(i);
        // A removed row does not count, so its position can be given to another row before the
        // save.
        if (row == nullptr || row->IsRemoved() || !row->IsVisible() || row->GetMember() == nullptr)
            continue;
        // Compared as numbers, so "010" and "10" are the same position.
        const int position = std::atoi(CtlFieldText(row->GetMember(), stdpart::kMemberPositionField).c_str());
        if (!seen.insert(position).second)
            return position;
    }
    return 0;
}
