/*
 * Builds the grid's lines from link rows: Load calls AddLink for each link, and
 * CTpXRefCnDetRow::Bind attaches the row and reads its contact.
 */
#include "partner/TpXRefCnDetTable.h"

#include "partner/TpXRefCnDetRow.h"

IMPLEMENT_DYNCREATE(CTpXRefCnDetTable, CEDIJoinTable)

int CTpXRefCnDetTable::AddLink(CEDIObRow* link, BOOL editable) {
    if (!AddRow(RUNTIME_CLASS(CTpXRefCnDetRow)))
        return -1;
    auto* line = static_cast<CTpXRefCnDetRow*>(CJoinTable::GetRowAt(GetLastIndex()));
    return line->Bind(link, editable) ? GetLastIndex() : -1;
}

BOOL CTpXRefCnDetTable::Load(const std::vector<CEDIObRow*>& links, BOOL editable) {
    for (CEDIObRow* link : links)
        if (AddLink(link, editable) < 0)
            return FALSE;
    return TRUE;
}

void CTpXRefCnDetTable::DeleteAll() {
    // Removing from the end leaves the indexes of the remaining lines unchanged.
    while (GetSize() > 0)
        RemoveRowAt(GetSize() - 1);
}
