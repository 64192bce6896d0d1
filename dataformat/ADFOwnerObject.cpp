/*
 * Extends the base object's delete, rename, check and save steps to the rows tied to an owner.
 * Delete and rename run base, naming rows and own members in that order and stop at the first
 * failure. Clearing for a replacing import is deferred: DeleteMemberRows only notes the row and
 * its key, CheckChildSave does the delete when that row is saved, and CommitRows or DetachRow
 * drops the request.
 */
#include "dataformat/ADFOwnerObject.h"

#include "core/EDIObRow.h"
#include "dataformat/ADFCascade.h"
#include "dataformat/ADFCircularCheck.h"
#include "dataformat/ADFNameInUse.h"
#include "dataformat/ADFStoredRowsDelete.h"
#include "dataformat/DataFormatKinds.h"
#include "editor/CtlText.h"

IMPLEMENT_DYNAMIC(CADFOwnerObject, CEDIObject)

BOOL CADFOwnerObject::DeleteRecord() {
    const int own[] = {m_kind.ownMembersRelation};
    return CEDIObject::DeleteRecord() && DeleteThroughRelations(*this, m_kind.namingRelations) &&
           DeleteThroughRelations(*this, own);
}

BOOL CADFOwnerObject::RenameRecord(CEDIObRow* oldRow, CEDIObRow* newRow) {
    const int own[] = {m_kind.ownMembersRelation};
    return CEDIObject::RenameRecord(oldRow, newRow) &&
           RenameThroughRelations(*this, m_kind.namingRelations, oldRow, newRow) &&
           RenameThroughRelations(*this, own, oldRow, newRow);
}

BOOL CADFOwnerObject::ValidateNestingRow(CEDIObRow* row, const ADFNesting& nesting) {
    if (GetAction() == opImport)
        return CEDIObject::ValidateRow(row);
    const BOOL nameFree = GetRoot()->GetExistingPolicy() != policyRefuse ||
                          CheckChangedADFName(row, nesting.nameField, GetLogicalDB());
    return nameFree && CheckCircularReference(*this, row, nesting) && CEDIObject::ValidateRow(row);
}

BOOL CADFOwnerObject::DeleteMemberRows(BOOL withSelf, BOOL&) {
    CEDIObRow* row = GetCurrentRow();
    if (!withSelf || !row)
        return TRUE;
    // The key is copied as text at once, so the later delete uses the dictionary and name of this
    // moment even if the row's fields change before the save.
    m_pClearedRow = row;
    m_strClearedDictionary = CtlFieldText(row, adf::kDictionaryField);
    m_strClearedName = CtlFieldText(row, m_kind.nameField);
    return TRUE;
}

BOOL CADFOwnerObject::CheckChildSave(CEDIObRow* row) {
    if (row == m_pClearedRow && !ClearStoredMembers())
        return FALSE;
    return CEDIObject::CheckChildSave(row);
}

// A rolled-back save clears them again when it is repeated; only the commit settles it.
BOOL CADFOwnerObject::CommitRows() {
    m_pClearedRow = nullptr;
    return CEDIObject::CommitRows();
}

void CADFOwnerObject::DetachRow(CEDIObRow* row) {
    // The request is matched by address, so the pointer must not outlive the row: another row
    // could later stand at the same place.
    if (row == m_pClearedRow)
        m_pClearedRow = nullptr;
    CEDIObject::DetachRow(row);
}

BOOL CADFOwnerObject::ClearStoredMembers() {
    // Fields and values pair up by position: dictionary, then owner name.
    return DeleteStoredRows(*this, m_kind.memberKind, {adf::kDictionaryField, adf::kOwnerNameField},
                            {&m_strClearedDictionary, &m_strClearedName});
}
