/*
 * Builds the lines of the entries grid, each bound to one working row and showing four of its
 * fields. The table creates a line, finds it at its last index and has it bind itself, so a line
 * is ready for use as soon as it is handed back.
 */
#include "mapedit/MapDlgACFieldsGrid.h"

#include "editor/JoinDataItem.h"
#include "editor/JoinSection.h"

IMPLEMENT_DYNCREATE(CDlgMapACFieldsGridRow, CEDIJoinRow)
IMPLEMENT_DYNCREATE(CDlgMapACFieldsGridTable, CEDIJoinTable)

namespace {
constexpr int kEntrySection = 0;
// EDIMAPAPPLCNTL: SEQNO, PATH, FIELD, LENGTH.
constexpr int kItemFields[CDlgMapACFieldsGridRow::itemCount] = {3, 4, 5, 2};
} // namespace

CDlgMapACFieldsGridRow::CDlgMapACFieldsGridRow()
    : CEDIJoinRow(1, itemCount, RUNTIME_CLASS(CEDIJoinSection), RUNTIME_CLASS(CEDIJoinDataItem)) {
    m_bDropNewRows = FALSE;
}

void CDlgMapACFieldsGridRow::Bind(CEDIObRow* working, BOOL editable) {
    AttachSectionRow(kEntrySection, working, FALSE, editable, TRUE);
    // Items follow the grid's order, not the row's: item 0 (path) reads field 3, while item 3
    // (sequence number) reads field 2.
    for (int item = 0; item < itemCount; ++item)
        BindItem(item, kEntrySection, kItemFields[item], FALSE);
}

BOOL CDlgMapACFieldsGridRow::SetCellText(int item, const std::string& text, BOOL validate,
                                         BOOL markModified) {
    // The grid may hand over the text of a cell it goes on editing: the row keeps a copy of its own.
    return CEDIJoinRow::SetCellText(item, std::string(text), validate, markModified);
}

CDlgMapACFieldsGridRow* CDlgMapACFieldsGridTable::AddEntryRow(CEDIObRow* working, BOOL editable) {
    if (!AddRow(RUNTIME_CLASS(CDlgMapACFieldsGridRow)))
        return nullptr;
    // The cast holds because AddRow was given this very class.
    auto* line = static_cast<CDlgMapACFieldsGridRow*>(CJoinTable::GetRowAt(GetLastIndex()));
    line->Bind(working, editable);
    return line;
}

BOOL CDlgMapACFieldsGridTable::LoadRows(const std::vector<CEDIObRow*>& working, BOOL editable) {
    // A failure stops the loading at once and leaves the lines already added in place.
    for (CEDIObRow* row : working)
        if (AddEntryRow(row, editable) == nullptr)
            return FALSE;
    return TRUE;
}

void CDlgMapACFieldsGridTable::DeleteAll() {
    // Working from the end keeps the remaining indexes unchanged.
    while (GetSize() > 0)
        RemoveRowAt(GetSize() - 1);
}
