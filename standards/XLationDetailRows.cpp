/*
 * Lays a join row over each entry row so that an entry grid can show and edit it. Load calls
 * AddEntry for one entry after another; AddEntry makes a row of the class given to the table's
 * constructor and has Bind tie the entry's value and text to the row's two items.
 */
#include "standards/XLationDetailRows.h"

#include "editor/JoinDataItem.h"
#include "editor/JoinSection.h"
#include "standards/StandardsKinds.h"

IMPLEMENT_DYNAMIC(CXLationDetailRow, CEDIJoinRow)
IMPLEMENT_DYNCREATE(CStdCLDetailRow, CXLationDetailRow)
IMPLEMENT_DYNCREATE(CStdTTFDetailRow, CXLationDetailRow)
IMPLEMENT_DYNCREATE(CStdTTRDetailRow, CXLationDetailRow)
IMPLEMENT_DYNAMIC(CXLationDetailTable, CEDIJoinTable)
IMPLEMENT_DYNCREATE(CStdCLDetailTable, CXLationDetailTable)
IMPLEMENT_DYNCREATE(CStdTTFDetailTable, CXLationDetailTable)
IMPLEMENT_DYNCREATE(CStdTTRDetailTable, CXLationDetailTable)

namespace {
constexpr int kEntrySection = 0;
} // namespace

CXLationDetailRow::CXLationDetailRow()
    : CEDIJoinRow(1, 2, RUNTIME_CLASS(CEDIJoinSection), RUNTIME_CLASS(CEDIJoinDataItem)) {}

void CXLationDetailRow::Bind(CEDIObRow* entry, BOOL editable) {
    AttachSectionRow(kEntrySection, entry, TRUE, editable, TRUE);
    BindItem(kValueItem, kEntrySection, stdkind::kEntryValueField, TRUE);
    BindItem(kTextItem, kEntrySection, stdkind::kEntryTextField, FALSE);
}

int CXLationDetailTable::AddEntry(CEDIObRow* entry, BOOL editable) {
    if (m_pRowClass == nullptr || !AddRow(m_pRowClass))
        return -1;
    // The row just added is the last one; the cast holds because the three tables pass row classes
    // derived from CXLationDetailRow.
    static_cast<CXLationDetailRow*>(CJoinTable::GetRowAt(GetLastIndex()))->Bind(entry, editable);
    return GetLastIndex();
}

BOOL CXLationDetailTable::Load(const std::vector<CEDIObRow*>& entries, BOOL editable) {
    for (CEDIObRow* entry : entries)
        if (AddEntry(entry, editable) < 0)
            return FALSE;
    return TRUE;
}

void CXLationDetailTable::DeleteAll() {
    // Going from the end, no remaining row changes its index.
    while (GetSize() > 0)
        RemoveRowAt(GetSize() - 1);
}
