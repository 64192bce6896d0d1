#include "standards/StdTranObject.h"

#include "exchange/exportoptions/StdExportOptionsDlg.h"
#include "standards/StandardsKinds.h"

IMPLEMENT_DYNCREATE(CStdTranObject, CStdPartObject)

namespace {
// Rule usages, map syntax rows, map references (by the transaction and by dictionary and id) and receive
// usages.
constexpr int kNamingRelations[] = {9, 10, 11, 12, 13};
} // namespace

BOOL CStdTranObject::GetExportOptions(ExportOptions& options, CEIFile*, CEDIObRow*) {
    CStdExportOptionsDlg dialog(CStdExportOptionsDlg::kTransactionTemplateId);
    return dialog.DoModal() == IDOK && dialog.AddExportTypes(*this, options);
}

BOOL CStdTranObject::RenameRecord(CEDIObRow* oldRow, CEDIObRow* newRow) {
    return CStdPartObject::RenameRecord(oldRow, newRow) && RenameNamingRows(oldRow, newRow, kNamingRelations);
}

int CStdTranObject::GetNotesKind() const {
    return stdkind::kTransactionNotes;
}
