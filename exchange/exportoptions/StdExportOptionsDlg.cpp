/*
 * Picks one of two static forms by dialog id while the base class is being constructed, so an
 * unknown id throws before a dialog object exists.
 */
#include "exchange/exportoptions/StdExportOptionsDlg.h"

#include <stdexcept>
#include <string>

IMPLEMENT_DYNAMIC(CStdExportOptionsDlg, CExportOptionDialog)

CStdExportOptionsDlg::CStdExportOptionsDlg(UINT dialogId, CWnd* parent)
    : CExportOptionDialog(FormOf(dialogId), parent) {}

const ExportOptionForm& CStdExportOptionsDlg::FormOf(UINT dialogId) {
    for (const ExportOptionForm* form : {&kDictionaryForm, &kTransactionForm})
        if (form->dialogId == dialogId)
            return *form;
    throw std::invalid_argument("no standard export dialog " + std::to_string(dialogId));
}
