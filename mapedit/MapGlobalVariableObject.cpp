/*
 * Renames a global variable in two steps, the base record first and then its reference rows, and
 * asks for rename and copy names through one dialog run in different modes.
 */
#include "mapedit/MapGlobalVariableObject.h"

#include "core/EDIObRow.h"
#include "mapedit/MapGlbDlgRenCpy.h"

IMPLEMENT_DYNCREATE(CMapGlobalVariableObject, CEDIObject)

BOOL CMapGlobalVariableObject::RenameRecord(CEDIObRow* oldRow, CEDIObRow* newRow) {
    if (!CEDIObject::RenameRecord(oldRow, newRow))
        return FALSE;
    CEDIObRow* row = GetCurrentRow();
    // With no current row, or a relation that does not open, the rename returns FALSE even though
    // the base step has already succeeded.
    CEDIObject* references = row != nullptr
                                 ? row->OpenChild(kReferenceRelation, opRename, FALSE, nullptr, nullptr, TRUE)
                                 : nullptr;
    return references != nullptr && references->RenameAllRows(oldRow, newRow);
}

int CMapGlobalVariableObject::AskRenameName(CEDIObRow* newRow) {
    // A null row counts as Cancel, and no dialog opens.
    return newRow != nullptr ? CMapGlbDlgRenCpy::Ask(*this, *newRow, CMapGlbDlgRenCpy::modeRename) : IDCANCEL;
}

int CMapGlobalVariableObject::AskCopyName(CEDIObRow* newRow) {
    return newRow != nullptr ? CMapGlbDlgRenCpy::Ask(*this, *newRow, CMapGlbDlgRenCpy::modeCopy) : IDCANCEL;
}
