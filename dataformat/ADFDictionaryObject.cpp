#include "dataformat/ADFDictionaryObject.h"

#include "dataformat/ADFCascade.h"
#include "dataformat/ADFStoredRowsDelete.h"
#include "dataformat/DataFormatKinds.h"
#include "editor/CtlText.h"
#include "exchange/exportoptions/ExportOptionsDlg.h"

IMPLEMENT_DYNCREATE(CADFDictionaryObject, CEDIObject)

namespace {
// Map rule usages, map syntax rows and map references (by dictionary and by unique id).
constexpr int kNamingRelations[] = {11, 12, 13, 14};
// The kinds of the items a dictionary holds, each keyed by the dictionary's name: formats (as seen from the
// dictionary), loops, records, structures, fields and the four kinds of member rows.
constexpr int kItemKinds[] = {adf::kDictionaryFormatKind, adf::kLoopKind,         adf::kRecordKind,
                              adf::kStructureKind,        adf::kFieldKind,        adf::kFormatMemberKind,
                              adf::kLoopMemberKind,       adf::kRecordMemberKind, adf::kStructureMemberKind};
} // namespace

BOOL CADFDictionaryObject::GetExportOptions(ExportOptions& options, CEIFile*, CEDIObRow*) {
    CExportOptionsDlg dialog(CExportOptionsDlg::kDataFormatDictionaryTemplateId);
    return dialog.DoModal() == IDOK && dialog.AddExportTypes(*this, options);
}

BOOL CADFDictionaryObject::RenameRecord(CEDIObRow* oldRow, CEDIObRow* newRow) {
    return CEDIObject::RenameRecord(oldRow, newRow) &&
           RenameThroughRelations(*this, kNamingRelations, oldRow, newRow);
}

BOOL CADFDictionaryObject::DeleteRecord() {
    if (!CEDIObject::DeleteRecord())
        return FALSE;
    CEDIObRow* row = GetCurrentRow();
    if (GetAction() == opImport && row) {
        m_pReplacedRow = row;
        m_strReplacedName = CtlFieldText(row, adf::kDictionaryField);
    }
    return TRUE;
}

BOOL CADFDictionaryObject::Save(BOOL unlock) {
    if (m_beforeWrite && !m_beforeWrite())
        return FALSE;
    if (m_pReplacedRow && !ClearStoredItems())
        return FALSE;
    return CEDIObject::Save(unlock);
}

// A rolled-back save clears them again when it is repeated; only the commit settles it.
BOOL CADFDictionaryObject::CommitRows() {
    m_pReplacedRow = nullptr;
    return CEDIObject::CommitRows();
}

void CADFDictionaryObject::DetachRow(CEDIObRow* row) {
    if (row == m_pReplacedRow)
        m_pReplacedRow = nullptr;
    CEDIObject::DetachRow(row);
}

BOOL CADFDictionaryObject::ClearStoredItems() {
    for (int kind : kItemKinds)
        if (!DeleteStoredRows(*this, kind, {adf::kDictionaryField}, {&m_strReplacedName}))
            return FALSE;
    return TRUE;
}
