/*
 * Connects the usage table to the shared member grid page. The grid description tells the base
 * which relations, kind and columns to use, and the overrides pass its calls on to m_table.
 */
#include "standards/StdTranDetailTabPage.h"

#include "objmgr/EDIObManager.h"
#include "standards/StandardsKinds.h"
#include "standards/StdPartFields.h"

IMPLEMENT_DYNCREATE(CStdTranDetailTabPage, CStdMemberGridTabPage)

namespace {
using Row = CStdTXDetailRow;
// Columns count one higher than items: Table is item 0 but column 1.
constexpr int kTableColumn = 1;
constexpr int kPositionColumn = 2;
const CStdMemberGridTabPage::GridKind kTransactionGrid{
    stdpart::kTransactionUsagesRelation,
    stdpart::kTransactionUsageViewRelation,
    stdkind::kSegment,
    Row::kSegmentItem,
    {kTableColumn, kPositionColumn, -1},
    // Max Use and Loop Repeat are locked row by row (OnRowLoaded); the description never takes text.
    {Row::kMaxUseItem, Row::kLoopRepeatItem, Row::kDescriptionItem},
    Row::kItemCount};
} // namespace

// The base is constructed before m_table, so its constructor may keep this reference but not use
// the table.
CStdTranDetailTabPage::CStdTranDetailTabPage() : CStdMemberGridTabPage(kTransactionGrid, m_table) {}

BOOL CStdTranDetailTabPage::LoadTable(CEDIObject* usages, const std::vector<CEDIObRow*>& usageRows,
                                      std::vector<CEDIObRow*> viewRows, BOOL editable) {
    return m_table.Load(m_pRow, usages, usageRows, std::move(viewRows), editable);
}

void CStdTranDetailTabPage::OnRowLoaded(int index) {
    // Without a document the numbers are locked too.
    if (CStdTXDetailRow* row = m_table.GetUsageRow(index))
        row->ShowLocks(m_pDocument != nullptr && m_pDocument->IsEditable());
}
