/*
 * Supplies what the segment and composite member grids do differently on top of the shared member
 * grid page. Each of the two pages hands the common class a constant description of its grid and a
 * new table. The page owns that table and the base class works on the same one, so loading and the
 * position check see the same rows.
 */
#include "standards/StdPartDetailTabPage.h"

#include "services/MessageLog.h"
#include "standards/StandardsKinds.h"
#include "standards/StdPartFields.h"

IMPLEMENT_DYNAMIC(CStdPartDetailTabPage, CStdMemberGridTabPage)
IMPLEMENT_DYNCREATE(CStdSegDetailTabPage, CStdPartDetailTabPage)
IMPLEMENT_DYNCREATE(CStdElemDetailTabPage, CStdPartDetailTabPage)

namespace {
constexpr const char* kModule = "stdpartdetailpage";
constexpr int kPositionColumn = 1;
using Row = CStdPartDetailRow;

// The last item is the element's description, which never takes text.
const CStdPartDetailTabPage::DetailKind kSegmentDetails{
    {stdpart::kMembersRelation, stdpart::kSegmentViewRelation, stdkind::kCompositeElement, Row::kElementItem,
     {kPositionColumn, -1, -1}, {4, -1, -1}, 5},
    15211,
    FALSE};
const CStdPartDetailTabPage::DetailKind kCompositeDetails{
    {stdpart::kMembersRelation, stdpart::kElementViewRelation, stdkind::kCompositeElement, Row::kElementItem,
     {kPositionColumn, -1, -1}, {3, -1, -1}, 4},
    15212,
    TRUE};
} // namespace

// The base class takes the table by reference before the pointer moves into m_table; the move
// leaves the table at its address, so the reference stays valid.
CStdPartDetailTabPage::CStdPartDetailTabPage(const DetailKind& kind, std::unique_ptr<CStdPartDetailTable> table)
    : CStdMemberGridTabPage(kind.grid, *table), m_kind(kind), m_table(std::move(table)) {}

CStdSegDetailTabPage::CStdSegDetailTabPage()
    : CStdPartDetailTabPage(kSegmentDetails, std::make_unique<CStdSGDetailTable>()) {}
CStdElemDetailTabPage::CStdElemDetailTabPage()
    : CStdPartDetailTabPage(kCompositeDetails, std::make_unique<CStdDEDetailTable>()) {}

BOOL CStdPartDetailTabPage::LoadTable(CEDIObject* members, const std::vector<CEDIObRow*>& memberRows,
                                      std::vector<CEDIObRow*> viewRows, BOOL editable) {
    return m_table->Load(m_pRow, members, memberRows, std::move(viewRows), editable);
}

// Must agree with the flag CStdDEDetailTable passes to its base: the list leaves out composites
// where the table refuses a typed one.
void CStdPartDetailTabPage::AddChoiceConditions(std::vector<ColumnCondition>& conditions) const {
    if (m_kind.simpleMembersOnly)
        conditions.push_back({stdpart::kDataTypeField, " <> ", "CD"});
}

// With positions 10, 20 and 10 the message names 10 and the answer is FALSE.
BOOL CStdPartDetailTabPage::CheckSortedRows() {
    if (const int repeated = m_table->FindRepeatedPosition(); repeated != 0) {
        GetMessageLog().ReportMessage(kModule, __LINE__, m_kind.repeatedPositionMessage, repeated);
        return FALSE;
    }
    return TRUE;
}
