#include "dataformat/ADFDictionaryObject.h"

#include "dataformat/ADFCascade.h"
#include "exchange/exportoptions/ExportOptionsDlg.h"

IMPLEMENT_DYNCREATE(CADFDictionaryObject, CEDIObject)

namespace {
// Map rule usages, map syntax rows and map references (by dictionary and by unique id).
constexpr int kNamingRelations[] = {11, 12, 13, 14};
} // namespace

BOOL CADFDictionaryObject::GetExportOptions(ExportOptions& options, CEIFile*, CEDIObRow*) {
    CExportOptionsDlg dialog(CExportOptionsDlg::kDataFormatDictionaryTemplateId);
    return dialog.DoModal() == IDOK && dialog.AddExportTypes(*this, options);
}

BOOL CADFDictionaryObject::RenameRecord(CEDIObRow* oldRow, CEDIObRow* newRow) {
    return CEDIObject::RenameRecord(oldRow, newRow) &&
           RenameThroughRelations(*this, kNamingRelations, oldRow, newRow);
}

BOOL CADFDictionaryObject::Save(BOOL unlock) {
    if (m_beforeWrite && !m_beforeWrite())
        return FALSE;
    return CEDIObject::Save(unlock);
}
