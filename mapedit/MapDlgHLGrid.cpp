/*
 * Builds the grid from the loop's mappings: each grid row joins one section, the mapping row
 * itself, whose shown fields are bound to the items in column order. Loading only appends, so
 * filling the grid afresh needs DeleteAll first.
 */
#include "mapedit/MapDlgHLGrid.h"

#include "editor/JoinDataItem.h"
#include "editor/JoinSection.h"
#include "mapedit/MapDetailsFields.h"

IMPLEMENT_DYNCREATE(CDlgMapHLGridRow, CEDIJoinRow)
IMPLEMENT_DYNCREATE(CDlgMapHLGridTable, CEDIJoinTable)

namespace {
constexpr int kMappingSection = 0;
// The position is the item index, so segHLParentNodeNo is item 0 and segPath item 4; the
// constructor takes its item count from here too.
constexpr int kShownFields[] = {detailfield::segHLParentNodeNo, detailfield::segHLNodeNo,
                                detailfield::segHL03Code, detailfield::segHLParentHL03, detailfield::segPath};
} // namespace

CDlgMapHLGridRow::CDlgMapHLGridRow()
    : CEDIJoinRow(1, int(std::size(kShownFields)), RUNTIME_CLASS(CEDIJoinSection),
                  RUNTIME_CLASS(CEDIJoinDataItem)) {}

void CDlgMapHLGridRow::AttachMapping(CEDIObRow* mapping) {
    AttachSectionRow(kMappingSection, mapping, FALSE, FALSE, FALSE);
    for (int item = 0; item < int(std::size(kShownFields)); ++item)
        BindItem(item, kMappingSection, kShownFields[item], TRUE);
}

BOOL CDlgMapHLGridTable::LoadRows(const std::vector<CEDIObRow*>& mappings) {
    for (CEDIObRow* mapping : mappings) {
        if (!AddRow(RUNTIME_CLASS(CDlgMapHLGridRow)))
            return FALSE;
        // The last row is the one AddRow has just made from the class named above, which is what
        // makes the cast valid.
        static_cast<CDlgMapHLGridRow*>(CJoinTable::GetRowAt(GetLastIndex()))->AttachMapping(mapping);
    }
    return TRUE;
}

void CDlgMapHLGridTable::DeleteAll() {
    while (GetSize() > 0)
        RemoveRowAt(GetSize() - 1);
}
