/*
 * Lets one class serve three dialogs by choosing the form from the template id.
 */
#include "exchange/exportoptions/ExportOptionsDlg.h"

#include <stdexcept>
#include <string>

IMPLEMENT_DYNAMIC(CExportOptionsDlg, CExportOptionDialog)

CExportOptionsDlg::CExportOptionsDlg(UINT dialogId, CWnd* parent)
    : CExportOptionDialog(FormOf(dialogId), parent) {}

// Static because it runs before the base class is constructed. The forms are static members, so
// the returned reference stays valid for the model that keeps it.
const ExportOptionForm& CExportOptionsDlg::FormOf(UINT dialogId) {
    for (const ExportOptionForm* form :
         {&kDataFormatDictionaryForm, &kDataFormatForm, &kEnvelopeStandardForm})
        if (form->dialogId == dialogId)
            return *form;
    throw std::invalid_argument("no single-option export dialog " + std::to_string(dialogId));
}
